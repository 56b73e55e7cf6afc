/*
 * Draws random news that changes the game state at once and describes the change as a NewsItem, or
 * gives nothing when the draw hits no case or its conditions fail. Each player gets one personal
 * draw, which works on a reference to that player's record. One general draw follows, and it works
 * across all players. RunNewsItems marks the last heat as known, shows each personal item right
 * after its draw in player order, then the general item, and finally records the heat ranks.
 */
#include "events/news.h"

#include "events/event_state.h"
#include "game/numeric.h"
#include "game/random.h"
#include "game/state.h"

namespace pastura {

namespace {

std::string Num(std::int64_t v) {
  return std::to_string(v);
}

// The picture is looked up from the same id that names the item.
NewsItem Item(const std::string& id, std::vector<std::string> lines) {
  return NewsItem{EventPicture(id), id, std::move(lines)};
}

class Personal {
 public:
  // `p_` refers to the record in `game`, so every change below goes straight into the game state.
  explicit Personal(int player) : p_(game.players[player]), player_(player) {}

  // `k` comes from 1..63. Only 1..23 have cases, so numbers 24..63 give no news. Paired cases such
  // as 1 and 2 share one outcome at twice the chance.
  std::optional<NewsItem> Run(int k) {
    const std::string name = p_.name.str();
    switch (k) {
      case 1:
      case 2:
        // Only money above 300000 is halved; 400000 becomes 200000.
        if (p_.money <= 300000) return {};
        p_.money = RoundMoney(p_.money * 0.5);
        return Item("robbed",
                    {name + ", you have been robbed!! half of your money is missing!!", ""});
      case 3:
      case 4: {
        // Only players at or below 120000 can win, and they win 1..45000.
        if (p_.money > 120000) return {};
        const int a = Uniform(1, 45000);
        p_.money += a;
        return Item("lotto", {name +
                                  ", you have won the national lottery! you won the incredible "
                                  "amount of " +
                                  Num(a) + ".",
                              ""});
      }
      case 5:
      case 6: {
        // The search draws up to 50 random cows and takes the first one with no owner. If none
        // turns up, nothing changes and no news is given.
        if (p_.cowCount >= 6) return {};
        int found = 0;
        for (int tries = 0; tries < 50 && found == 0; ++tries) {
          const int c = Uniform(1, kCows);
          if (game.market[c].owner == 0) found = c;
        }
        if (found == 0) return {};
        AddCowToStable(player_, found);
        return Item("bingo", {name + ", your grandfather won the local bingo, " + Cow(found) +
                                  " is now in your stable.",
                              ""});
      }
      case 7:
      case 8: {
        // The name is read before removal, because removing the entry changes what `p_.cows[i]`
        // holds.
        if (p_.cowCount <= 3) return {};
        const int i = Uniform(1, p_.cowCount);
        const std::string cow = Cow(p_.cows[i]);
        RemoveCowFromStable(player_, i);
        return Item("missing", {name + ", one of your cows is missing! " + cow + ", is gone!", ""});
      }
      case 9:
      case 10: {
        const int c = RandomCow();
        // A cow at skill 6 or above is not raised, and 0 means a stable without cows.
        if (c == 0 || game.registry[c].skill >= 6) return {};
        RaiseSkill(c, 1);
        return Item("training", {name + ", the cow training camp have paid  off well, " + Cow(c) +
                                     " is now a better cow.",
                                 ""});
      }
      case 11: {
        const int c = RandomCow();
        if (c == 0) return {};
        p_.money += 25000;
        return Item("month", {name + ", your cow " + Cow(c) +
                                  ", is among the \"Best Cows Of The Month\" selected by Raz Uve "
                                  "Dazudize.",
                              "as a reward you receive 25000.", ""});
      }
      case 12: {
        const int c = RandomCow();
        if (c == 0) return {};
        p_.money += 15000;
        return Item("talkshow", {name + ", your cow " + Cow(c) +
                                 ", was in an interview by Raz Uve Dazudize. You get paid 15000 as "
                                 "a fee."});
      }
      case 13: {
        // The cow check comes first, so RandomCow cannot give 0 here. Money must be above 20000,
        // so after the 10000 cost more than 10000 is left.
        if (p_.cowCount == 0 || p_.money <= 20000) return {};
        const int c = RandomCow();
        p_.money -= 10000;
        return Item("cowtip", {name + ", some punks have tipped over your cow " + Cow(c) +
                               " during the night. You spend 10000 on cow therapy."});
      }
      case 14: {
        const int c = RandomCow();
        if (c == 0) return {};
        p_.money += 14000;
        return Item("zelvina", {name + ", your cow " + Cow(c) +
                                " was stand-in in a new Zelvina video, you get a fee of 14000 for "
                                "it."});
      }
      case 15: {
        const int c = RandomCow();
        if (c == 0 || game.registry[c].skill >= 6) return {};
        RaiseSkill(c, 1);
        return Item("date", {name + ", your cow " + Cow(c) +
                             " has started dating one from Dravelads. This has made it more happy "
                             "and improved it's racing form."});
      }
      case 16: {
        const int c = RandomCow();
        if (c == 0 || game.registry[c].skill <= 1) return {};
        LowerSkill(c, 1);
        return Item("catwalk", {name + ", your cow " + Cow(c) +
                                " fell of the catwalk during a fashion show. This has made it's "
                                "racing form worse."});
      }
      case 17:
        // This case needs cows and more than 25000, so more than 10000 remains after the 15000
        // cost.
        if (p_.cowCount == 0 || p_.money <= 25000) return {};
        p_.money -= 15000;
        return Item("drug",
                    {name + ", your cow trainer has been involved in a nasty drug scandal, you "
                            "spend 15000 on hiring a new one."});
      case 18: {
        const int c = RandomCow();
        if (c == 0 || game.registry[c].skill <= 1) return {};
        LowerSkill(c, 1);
        return Item("radaviru",
                    {name + ", Raravived Radaviru has struck again, this time your cow, " + Cow(c) +
                     " was the victim of his \"sexual needs\". This has made it's "
                     "racing form worse."});
      }
      case 19: {
        if (p_.cowCount == 0) return {};
        const int a = Uniform(5000, 40000);
        // The year appears only in the text.
        const int year = Uniform(1930, 1969);
        p_.money += a;
        return Item("milk", {name + ", you manage to sell your fine vintage milk from " +
                                 Num(year) + " at an auction. You earn " + Num(a) + ".",
                             ""});
      }
      case 20:
        return Rapstar(name);
      case 21: {
        const int c = RandomCow();
        if (c == 0 || game.registry[c].skill <= 1) return {};
        LowerSkill(c, 1);
        return Item("krobny", {name + ", your cow " + Cow(c) +
                               " have been to a party at Krobny's place and the hangovers has made "
                               "it's racing form worse."});
      }
      case 22: {
        const int c = RandomCow();
        if (c == 0) return {};
        const int a = Uniform(10000, 49999);
        p_.money += a;
        return Item("sex", {name + ", your cow " + Cow(c) +
                            " has been the victim of sexual harassment by an american singer. You "
                            "sue him in court and earn " +
                            Num(a) + "."});
      }
      case 23: {
        // Only players below 600000 can earn the 1..60000.
        if (p_.money >= 600000) return {};
        const int a = Uniform(1, 60000);
        p_.money += a;
        return Item(
            "tubby",
            {name + ", you hosted a Zoruv Oroz concert in your stable, and earned " + Num(a), ""});
      }
      default:
        return {};
    }
  }

 private:
  static std::string Cow(int cow) { return game.registry[cow].name.str(); }

  // A random cow of the stable (list index drawn 1..cowCount); 0 without cows.
  int RandomCow() {
    // An empty stable returns 0 before any draw, so Uniform is never given the empty range 1..0.
    if (p_.cowCount == 0) return 0;
    return p_.cows[Uniform(1, p_.cowCount)];
  }

  std::optional<NewsItem> Rapstar(const std::string& name) {
    if (p_.money >= 1000000) return {};
    // A coin flip: 1 costs money, and 0 raises the whole stable.
    if (Uniform(0, 1) == 1) {
      // The cost needs more than 25000, so more than 15000 remains after paying 10000.
      if (p_.money <= 25000) return {};
      p_.money -= 10000;
      return Item("rapstar",
                  {name + ", your stableboy have become a rapstar, it will cost you 10000 to "
                          "find and hire a new one."});
    }
    if (p_.cowCount == 0) return {};
    // Every cow in list entries 1..cowCount gains one skill point.
    for (int i = 1; i <= p_.cowCount; ++i) RaiseSkill(p_.cows[i], 1);
    return Item("rapstar", {name +
                            ", your stableboy tried to become a rapstar but failed, but the music "
                            "improved the mood of your " +
                            (p_.cowCount == 1 ? "cow" : "cows") + "."});
  }

  TPlayerRecord& p_;
  int player_;
};

}  // namespace

std::optional<NewsItem> DrawPersonalNews(int player) {
  const int k = Uniform(1, 63);
  return Personal(player).Run(k);
}

std::optional<NewsItem> DrawGeneralNews() {
  // `g` comes from 1..24, and only 1..5 have cases, so general news appears on 5 draws in 24, with
  // cases 2 and 3 sharing one outcome.
  const int g = Uniform(1, 24);
  const int count = game.playerCount;
  switch (g) {
    case 1:
      for (int p = 1; p <= count; ++p) {
        std::int32_t& money = game.players[p].money;
        // Only money above 100000 is cut to 73 percent; 200000 becomes 146000.
        if (money > 100000) money = RoundMoney(money * 0.73);
      }
      return Item("taxtime", {"it is tax time!! all players, with more then 100000 pays 27 percent "
                              "to the authorities.",
                              ""});
    case 2:
    case 3: {
      int poorest = 1;
      // A strict comparison means that among players with equal money the lowest-numbered one
      // counts as poorest.
      for (int p = 2; p <= count; ++p) {
        if (game.players[p].money < game.players[poorest].money) poorest = p;
      }
      game.players[poorest].money += 30000;
      return Item("oldppl", {game.players[poorest].name.str() +
                                 ", since you seem to be the poorest player, some kind old people "
                                 "have donated 30000 to you.",
                             ""});
    }
    case 4:
      for (int p = 1; p <= count; ++p) {
        // Only money below 25000 gains 6000; 24000 becomes 30000.
        if (game.players[p].money < 25000) game.players[p].money += 6000;
      }
      return Item(
          "welfare",
          {"the authorities give all players who are kinda broke 6000 in social welfare.", ""});
    case 5:
      for (int p = 1; p <= count; ++p) {
        TPlayerRecord& pl = game.players[p];
        const std::int32_t fee = pl.cowCount * 4000;
        // The fee is taken only when it is strictly less than the player's money. With 3 cows the
        // fee is 12000: a player with 12000 pays nothing, and one with 12001 is left with 1.
        if (pl.cowCount > 0 && fee < pl.money) pl.money -= fee;
      }
      return Item("virus",
                  {"nasty cow virus!! every player pays 4000 per cow unless they are broke."});
    default:
      return {};
  }
}

void RunNewsItems(const std::function<void(const NewsItem&)>& show) {
  // The flag is set before any draw, so it already holds while the items are shown.
  game.lastHeatKnown = true;
  for (int p = 1; p <= game.playerCount; ++p) {
    // Each item reaches `show` after its change to the state and before the next player's draw.
    if (auto item = DrawPersonalNews(p)) show(*item);
  }
  if (auto item = DrawGeneralNews()) show(*item);
  // Ranks are recorded only after all news has changed the state.
  RecordHeatRanks();
}

}  // namespace pastura
