#include "shell/control_descriptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <utility>

#include "game/text_mark.h"

namespace pastura {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Sorted by key for the search below.
constexpr auto kDescriptions = std::to_array<Entry>({
    {"ColorButton1", ToTranslate("ControlDescription", "Runs the race")},
    {"ColorButton10", ToTranslate("ControlDescription", "Goes on to the high scores")},
    {"ColorButton11", ToTranslate("ControlDescription", "Runs the autoruns")},
    {"ColorButton2", ToTranslate("ControlDescription", "Back to the in-game menu")},
    {"ColorButton3", ToTranslate("ControlDescription", "Back to the in-game menu")},
    {"ColorButton4", ToTranslate("ControlDescription", "Back to the in-game menu")},
    {"ColorButton5",
     ToTranslate("ControlDescription", "Closes the market news and goes on to the in-game menu")},
    {"ColorButton9", ToTranslate("ControlDescription", "Leaves the results")},
    {"ListBox#", ToTranslate("ControlDescription", "Pick a player: Enter or a click chooses them")},
    {"Memo11", ToTranslate("ControlDescription", "Type the cow's number for the bet")},
    {"Memo15", ToTranslate("ControlDescription", "Type how many autoruns to run, up to 999")},
    {"Memo23", ToTranslate("ControlDescription", "Type the stake of the bet")},
    {"Memo24",
     ToTranslate("ControlDescription", "Type the number of the second cow of a one-two bet")},
    {"Viewplayerstatsbutton",
     ToTranslate("ControlDescription", "Shows a player's money, cows and season so far")},
    {"aboutbackbutton", ToTranslate("ControlDescription", "Back to the main menu")},
    {"aboutbutton", ToTranslate("ControlDescription", "Shows who made the game")},
    {"addressedit",
     ToTranslate("ControlDescription",
                 "Type the address of the game: host:port, or a ws:// or wss:// address")},
    {"autorunbutton",
     ToTranslate("ControlDescription", "Runs the autoruns, race after race, without showing them")},
    {"autorunsbutton", ToTranslate("ControlDescription",
                                   "Runs races without players to build up the cows' statistics")},
    {"backtomenubutton", ToTranslate("ControlDescription", "Back to the main menu")},
    {"betbuytipbutton",
     ToTranslate("ControlDescription", "Buys a tip on the heat for the price shown")},
    {"betcancelbutton", ToTranslate("ControlDescription", "Puts the bet away without placing it")},
    {"betdonebutton",
     ToTranslate("ControlDescription", "Ends your turn: the next player bets, or the race begins")},
    {"betokbutton", ToTranslate("ControlDescription", "Places the bet as typed")},
    {"betviewresultsbutton", ToTranslate("ControlDescription", "Shows the cows' last results")},
    {"betviewstatsbutton",
     ToTranslate("ControlDescription", "Shows the cows' statistics and odds")},
    {"buybutton", ToTranslate("ControlDescription", "Buys the chosen cow at its price")},
    {"buysellchangebutton",
     ToTranslate("ControlDescription", "Chooses another player to buy or sell for")},
    {"buyselldonebutton", ToTranslate("ControlDescription", "Leaves the cow market")},
    {"buysellstocksbutton",
     ToTranslate("ControlDescription", "Opens the cow market to buy and sell cows")},
    {"cgrid#",
     ToTranslate("ControlDescription", "The heat's runners: lane, cow, odds and form, a row each")},
    {"chatfield",
     ToTranslate("ControlDescription", "Type a line for everyone in the game and press Enter")},
    {"clearhighscorebutton",
     ToTranslate("ControlDescription", "Empties the high-score table, after asking")},
    {"clearsavegamesbutton",
     ToTranslate("ControlDescription", "Empties every save slot, after asking")},
    {"clearstatsbutton",
     ToTranslate("ControlDescription",
                 "Renames the cows and gives them fresh statistics and skills")},
    {"connectbutton",
     ToTranslate("ControlDescription", "Connects to the game at the address typed")},
    {"continuegamebutton",
     ToTranslate("ControlDescription", "Goes on with the game that was left last")},
    {"cownamegrid", ToTranslate("ControlDescription", "The cows' names: choose one to rename it")},
    {"cowstat#",
     ToTranslate("ControlDescription",
                 "Every cow, a row each: the chart beside shows the chosen cow's form")},
    {"done3dbutton", ToTranslate("ControlDescription", "Back to the results")},
    {"donebutton", ToTranslate("ControlDescription", "Back to the results")},
    {"editloadsavecownames", ToTranslate("ControlDescription", "Opens the cow-name editor")},
    {"effectsmutebox", ToTranslate("ControlDescription", "Silences the sound effects")},
    {"enterbutton", ToTranslate("ControlDescription", "Gives the answer typed")},
    {"enteredit", ToTranslate("ControlDescription", "Type your answer")},
    {"event#memo", ToTranslate("ControlDescription", "What the offer says")},
    {"event1no", ToTranslate("ControlDescription", "Turns the offer down")},
    {"event1yes", ToTranslate("ControlDescription", "Takes the offer")},
    {"event2but#", ToTranslate("ControlDescription", "Gives this answer to the offer")},
    {"eventsmemo", ToTranslate("ControlDescription", "The news")},
    {"eventspanel/ColorButton1", ToTranslate("ControlDescription", "Closes the news")},
    {"fgrid", ToTranslate("ControlDescription", "The final standings of the season")},
    {"firstrunokbutton", ToTranslate("ControlDescription", "Prepares the intro music and goes on")},
    {"foundlist",
     ToTranslate("ControlDescription", "Games found on your network: choose one to join it")},
    {"fullscreenbox",
     ToTranslate("ControlDescription", "Shows the game on the whole screen or in a window")},
    {"handoverbutton",
     ToTranslate("ControlDescription", "Lets the computer play this player's turn")},
    {"heatsbox", ToTranslate("ControlDescription", "How many heats the season has")},
    {"highscoremenubutton", ToTranslate("ControlDescription", "Back to the main menu")},
    {"hostgamebutton",
     ToTranslate("ControlDescription",
                 "Sets up a new season that players join from their own computers")},
    {"hostherebox",
     ToTranslate("ControlDescription",
                 "The game's room runs on this computer; others join at its address")},
    {"hostnextbutton",
     ToTranslate("ControlDescription", "Goes on to the game to host, held where you chose")},
    {"hostpasswordedit",
     ToTranslate("ControlDescription", "The password players who join must type; empty for none")},
    {"hostserverbox",
     ToTranslate("ControlDescription",
                 "The game's room is held on a Pastura server at the address typed below")},
    {"hoststartbutton",
     ToTranslate("ControlDescription", "Starts the game once every open seat is taken")},
    {"joingamebutton",
     ToTranslate("ControlDescription", "Joins a game hosted on another computer")},
    {"keepstatsbutton",
     ToTranslate("ControlDescription", "Renames the cows and keeps their statistics")},
    {"languagebutton#",
     ToTranslate("ControlDescription", "Shows every page and dialog in this language at once")},
    {"loadbutton#", ToTranslate("ControlDescription", "Loads the game in save slot #")},
    {"loadcancelbutton",
     ToTranslate("ControlDescription", "Back to the main menu without loading")},
    {"loadgamebutton", ToTranslate("ControlDescription", "Loads a saved game")},
    {"loadhostbox",
     ToTranslate("ControlDescription",
                 "Hosts the loaded game on the network: its other seats open again")},
    {"loadnamesbutton", ToTranslate("ControlDescription", "Loads cow names from a file")},
    {"mainmenubutton", ToTranslate("ControlDescription", "Back to the main menu")},
    {"menumenubutton", ToTranslate("ControlDescription", "Back to the main menu")},
    {"menustartbutton",
     ToTranslate("ControlDescription", "Starts the next heat: the bets come first")},
    {"musicmutebox", ToTranslate("ControlDescription", "Silences the music")},
    {"netbackbutton",
     ToTranslate("ControlDescription",
                 "Leaves the game across machines and goes back to the main menu")},
    {"newnamebox", ToTranslate("ControlDescription", "Type the new name of the chosen cow")},
    {"nobutton", ToTranslate("ControlDescription", "Answers no")},
    {"okbutton", ToTranslate("ControlDescription", "Closes the message")},
    {"optionsbutton",
     ToTranslate("ControlDescription", "Shows the options: autoruns, names, clearing the records")},
    {"passwordedit", ToTranslate("ControlDescription", "Type the game's password, if it has one")},
    {"pgrid", ToTranslate("ControlDescription", "The players' standings: money and cows")},
    {"photo#button", ToTranslate("ControlDescription", "Shows the photo finish of place #")},
    {"player#Computer", ToTranslate("ControlDescription", "Player # is played by the computer")},
    {"player#Human",
     ToTranslate("ControlDescription", "Player # is played by a person at this screen")},
    {"player#None", ToTranslate("ControlDescription", "Player # does not play")},
    {"playername#", ToTranslate("ControlDescription", "Type the name of player #")},
    {"playeropen#", ToTranslate("ControlDescription", "Player # joins from another computer")},
    {"portbox",
     ToTranslate("ControlDescription", "The port a game hosted at this computer listens on")},
    {"quitbutton", ToTranslate("ControlDescription", "Ends the program")},
    {"quitnosavebutton",
     ToTranslate("ControlDescription", "Ends the game without saving, after asking")},
    {"quitseasonbutton",
     ToTranslate("ControlDescription", "Ends the season and goes to the main menu, after asking")},
    {"randomcowbox", ToTranslate("ControlDescription",
                                 "Each player starts the season owning a cow drawn at random")},
    {"renamecowbutton", ToTranslate("ControlDescription", "Gives the chosen cow the name typed")},
    {"renamedonebutton",
     ToTranslate("ControlDescription", "Keeps the names and leaves the editor")},
    {"replayracebutton", ToTranslate("ControlDescription", "Shows the heat's race again")},
    {"resetcowstatsbutton",
     ToTranslate("ControlDescription",
                 "Clears every cow's statistics and draws new skills, after asking")},
    {"restorecownamesbutton",
     ToTranslate("ControlDescription", "Gives the cows their original names back, after asking")},
    {"resultmemo", ToTranslate("ControlDescription", "What came of your answer")},
    {"resultokbutton", ToTranslate("ControlDescription", "Closes the offer")},
    {"roomedit", ToTranslate("ControlDescription", "Type the game's room code of six letters")},
    {"rulesbackbutton", ToTranslate("ControlDescription", "Back to the menu")},
    {"rulesmemo", ToTranslate("ControlDescription", "The rules and hints of the game")},
    {"saveandexitbutton", ToTranslate("ControlDescription", "Saves the game and ends it")},
    {"savebutton#", ToTranslate("ControlDescription", "Saves the game in slot #")},
    {"savecancelbutton",
     ToTranslate("ControlDescription", "Back to the in-game menu without saving")},
    {"savecontinuebutton", ToTranslate("ControlDescription", "Saves the game and goes on playing")},
    {"savenamebox", ToTranslate("ControlDescription", "Type a name for the saved game")},
    {"savenamecancelbutton", ToTranslate("ControlDescription", "Back without saving")},
    {"savenameokbutton", ToTranslate("ControlDescription", "Saves the game under the name typed")},
    {"savenamesbutton", ToTranslate("ControlDescription", "Saves the cow names to a file")},
    {"seatlist",
     ToTranslate("ControlDescription", "The game's seats: choose an open one to take it")},
    {"sellbutton", ToTranslate("ControlDescription", "Sells the chosen cow")},
    {"serveredit",
     ToTranslate("ControlDescription",
                 "Type the server's address: host:port, or a ws:// or wss:// address")},
    {"settingsbackbutton", ToTranslate("ControlDescription", "Back to the menu")},
    {"settingsbutton", ToTranslate("ControlDescription", "Sound, screen and race settings")},
    {"skip3dbox",
     ToTranslate("ControlDescription", "Goes straight to the menu, without the 3D intro")},
    {"start3dbutton", ToTranslate("ControlDescription", "Starts the race")},
    {"startbutton", ToTranslate("ControlDescription", "Starts the race")},
    {"startgamebackbutton", ToTranslate("ControlDescription", "Back to the main menu")},
    {"startgamedonebutton",
     ToTranslate("ControlDescription", "Starts the season with these players")},
    {"startnewgamebutton", ToTranslate("ControlDescription", "Sets up a new season")},
    {"stealbutton", ToTranslate("ControlDescription", "Takes the cow chosen")},
    {"stealstringgrid", ToTranslate("ControlDescription", "The cows you may take: choose one")},
    {"stock", ToTranslate("ControlDescription", "The cows on the market and their prices")},
    {"stufftoknowbutton", ToTranslate("ControlDescription", "The rules and hints of the game")},
    {"takeseatbutton", ToTranslate("ControlDescription", "Takes the chosen seat")},
    {"thankstobutton", ToTranslate("ControlDescription", "Shows the credits")},
    {"use3dbox", ToTranslate("ControlDescription", "Shows the heats' races in 3D")},
    {"viewcowstatsbutton", ToTranslate("ControlDescription", "Shows every cow's statistics")},
    {"viewhighscoresbutton", ToTranslate("ControlDescription", "Shows the high-score table")},
    {"viewintrobutton", ToTranslate("ControlDescription", "Shows the 3D intro")},
    {"viewlastheatbutton", ToTranslate("ControlDescription", "Shows the results of the last heat")},
    {"viewlastresultsbutton", ToTranslate("ControlDescription", "Shows the cows' last results")},
    {"viewstatsbutton", ToTranslate("ControlDescription", "Shows every cow's statistics")},
    {"viewtoptenbutton", ToTranslate("ControlDescription", "Shows the ten best cows")},
    {"watchbutton", ToTranslate("ControlDescription", "Watches the game without a seat")},
    {"whowon", ToTranslate("ControlDescription", "What each player won in the heat")},
    {"yesbutton", ToTranslate("ControlDescription", "Answers yes")},
});

constexpr auto kNames = std::to_array<Entry>({
    {"addressedit", ToTranslate("ControlName", "Address")},
    {"betg", ToTranslate("ControlName", "Bets made")},
    {"betgrid", ToTranslate("ControlName", "Bets")},
    {"cgrid1", ToTranslate("ControlName", "Runners")},
    {"cgrid2", ToTranslate("ControlName", "Runners' form")},
    {"chatfield", ToTranslate("ControlName", "Chat")},
    {"condition", ToTranslate("ControlName", "Cow conditions")},
    {"cownamegrid", ToTranslate("ControlName", "Cow names")},
    {"cowstat#", ToTranslate("ControlName", "Cow statistics")},
    {"ejergrid", ToTranslate("ControlName", "The player's cows")},
    {"enteredit", ToTranslate("ControlName", "Your answer")},
    {"event#memo", ToTranslate("ControlName", "Offer")},
    {"eventsmemo", ToTranslate("ControlName", "News")},
    {"fgrid", ToTranslate("ControlName", "Final standings")},
    {"foundlist", ToTranslate("ControlName", "Games on your network")},
    {"highscoregrid", ToTranslate("ControlName", "High scores")},
    {"hostpasswordedit", ToTranslate("ControlName", "Password")},
    {"lastheat", ToTranslate("ControlName", "Last heat's results")},
    {"passwordedit", ToTranslate("ControlName", "Password")},
    {"pgrid", ToTranslate("ControlName", "Standings")},
    {"portbox", ToTranslate("ControlName", "Network port")},
    {"racefinish", ToTranslate("ControlName", "Who won")},
    {"resultmemo", ToTranslate("ControlName", "Outcome")},
    {"roomedit", ToTranslate("ControlName", "Room code")},
    {"seatlist", ToTranslate("ControlName", "Seats")},
    {"serveredit", ToTranslate("ControlName", "Server address")},
    {"stealstringgrid", ToTranslate("ControlName", "Cows to take")},
    {"stock", ToTranslate("ControlName", "Cows on the market")},
    {"topcow", ToTranslate("ControlName", "Top ten cows")},
    {"whowon", ToTranslate("ControlName", "Who won")},
});

constexpr bool Sorted(std::span<const Entry> table) {
  return std::is_sorted(table.begin(), table.end(),
                        [](const Entry& a, const Entry& b) { return a.first < b.first; });
}
static_assert(Sorted(kDescriptions) && Sorted(kNames));

std::string_view Find(std::span<const Entry> table, std::string_view key) {
  const auto at = std::lower_bound(table.begin(), table.end(), key,
                                   [](const Entry& e, std::string_view k) { return e.first < k; });
  return at != table.end() && at->first == key ? at->second : std::string_view();
}

std::string Lookup(std::span<const Entry> table, std::string_view name, const Shown& shown) {
  const auto inLanguage = [&shown](std::string_view english) {
    return shown && !english.empty() ? shown(english) : std::string(english);
  };
  if (const std::string_view exact = Find(table, name); !exact.empty()) return inLanguage(exact);
  // The number in the name's last part becomes "#".
  const std::size_t last = name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1;
  std::size_t digits = name.find_first_of("0123456789", last);
  if (digits == std::string_view::npos) return {};
  std::size_t end = digits;
  while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
  const std::string key = std::string(name.substr(0, digits)) + "#" + std::string(name.substr(end));
  std::string text = inLanguage(Find(table, key));
  const std::string_view number = name.substr(digits, end - digits);
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) {
    text.replace(at, 1, number);
    at += number.size();
  }
  return text;
}

}  // namespace

std::string ControlDescription(std::string_view name, const Shown& shown) {
  return Lookup(kDescriptions, name, shown);
}

std::string ControlName(std::string_view name, const Shown& shown) {
  return Lookup(kNames, name, shown);
}

}  // namespace pastura
