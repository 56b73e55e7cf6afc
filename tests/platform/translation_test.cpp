// The game in German and Spanish: the rules' texts as the windows show them,
// numbers as each language writes them, every text the rules make found in
// the catalog, and a language change carried into the open windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "events/answers.h"
#include "events/news.h"
#include "events/offer_table.h"
#include "game/damaged_file.h"
#include "game/file_io.h"
#include "game/grid_text.h"
#include "game/registry_file.h"
#include "game/state.h"
#include "meeting/awards.h"
#include "meeting/batch_season.h"
#include "meeting/bet.h"
#include "meeting/charts.h"
#include "meeting/help_texts.h"
#include "meeting/ingame_menu.h"
#include "meeting/meeting_state.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "race/race_commentary.h"
#include "race/race_model.h"
#include "support/recorders.h"

namespace pastura {
namespace {

// Puts English back after each test, as the other window tests expect it.
class Translation : public ::testing::Test {
 protected:
  ~Translation() override { SetLanguage(QStringLiteral("en")); }
};

TEST_F(Translation, RulesTextsReadInTheLanguageWithNamesKeptAndNumbersWrittenItsWay) {
  struct Case {
    const char* language;
    const char* english;
    const char* shown;
  };
  const Case cases[] = {
      {"de", "Double up heat!", "Doppellauf!"},
      {"es", "Double up heat!", "¡Manga doble!"},
      // A name stays as typed, even one that looks like a rules' word.
      {"de", "Pass to average", "Weiter an average"},
      {"de", "Pass to Mu\xe4h", "Weiter an Muäh"},
      // Money in thousands, grouped from four digits in every language.
      {"de", "Money: 5000", "Geld: 5.000"},
      {"es", "Money: 5000", "Dinero: 5.000"},
      {"es", "3150", "3.150"},
      {"es", "Money: -3150", "Dinero: -3.150"},
      {"es", "Money: 1250000", "Dinero: 1.250.000"},
      {"de", "Money: -25000", "Geld: -25.000"},
      {"es", "Player: Rorid   Money: 25000", "Jugador: Rorid   Dinero: 25.000"},
      // A year is a year; the sum beside it is money.
      {"de",
       "Viro, you manage to sell your fine vintage milk from 1954 at an auction. You earn 12345.",
       "Viro, du verkaufst deine edle Jahrgangsmilch von 1954 auf einer Auktion. Du verdienst "
       "12.345."},
      // The places may change order.
      {"de", "You stole 5000 from Roza.", "Du hast Roza 5.000 gestohlen."},
      // A condition inside a longer text is translated too.
      {"de", "nr. 4  looks sick", "Nr. 4  sieht krank aus"},
      {"de", "nr. 4  average", "Nr. 4  durchschnittlich"},
      {"es", "nr. 10  top form", "n.º 10  en plena forma"},
      {"de", "Heat 3 of 50", "Lauf 3 von 50"},
      // The form guide's headers, as the runner grids show them.
      {"es", "Form", "Forma"},
      {"de", "W/S", "S/L"},
      {"es", "Races won out of races run", "Carreras ganadas de las corridas"},
      // A sum alone, as a grid's cell shows it.
      {"de", "55000", "55.000"},
      {"es", "5000", "5.000"},
      {"es", "999", "999"},
      {"de", "007", "007"},
      {"de", "16.70", "16,70"},
      // A text the catalog does not hold (a name) shows as it is.
      {"de", "Rudodi", "Rudodi"},
      {"de", "(3,4) 200", "(3,4) 200"},
      // Each line of a memo on its own; empty lines stay.
      {"es", "- COW MARKET NEWS -\nViro sold the cow, Bella\n",
       "- NOTICIAS DEL MERCADO DE VACAS -\nViro vendió la vaca Bella\n"},
      // What the race says, with the line-up's names kept as they are.
      {"de", "They're off!", "Und los!"},
      {"es", "Half way: 3. Daisy leads, then 10. 5000, then 1. Mu\xe4h.",
       "Media carrera: 3. Daisy en cabeza, luego 10. 5000, luego 1. Muäh."},
      {"de", "Finishing order:\n1st 4. Cow4\n2nd 7. Cow7\n10th 1. Cow1",
       "Zieleinlauf:\n1. Platz: 4. Cow4\n2. Platz: 7. Cow7\n10. Platz: 1. Cow1"},
      {"es", "Finishing order:\n3rd 2. Cow2", "Orden de llegada:\n3.º 2. Cow2"},
      // A failed operation: the file as it is named (a year in its path is
      // no sum), the system's reason in the language too, also as a library
      // writes it, with a capital; a reason the catalog lacks as it came.
      {"de", "/home/ana/2024/pastura.sav: file not found",
       "/home/ana/2024/pastura.sav: Datei nicht gefunden"},
      {"es", "save: 2.sav: cannot be written: No space left on device",
       "save: 2.sav: no se puede escribir: No queda espacio en el dispositivo"},
      {"es", "save: 2.sav: cannot be written: Stale file handle",
       "save: 2.sav: no se puede escribir: Stale file handle"},
      {"de", "pastura.dat: is 12 bytes, expected at least 2048",
       "pastura.dat: hat 12 Bytes, erwartet wurden mindestens 2.048"},
      {"es", "An unknown error ended the operation.", "Un error desconocido terminó la operación."},
  };
  for (const Case& c : cases) {
    SetLanguage(QString::fromLatin1(c.language));
    EXPECT_EQ(ShownText(c.english).toStdString(), c.shown) << c.language << ": " << c.english;
  }
}

// Odds read the same in every grid and race window, whether the rules wrote
// them with one decimal or two.
TEST_F(Translation, OddsHaveOneFormatInEveryLanguage) {
  struct Case {
    const char* language;
    const char* written;
    const char* shown;
  };
  const Case cases[] = {
      {"en", "1.30", "1.3"},   {"en", "1.3", "1.3"},    {"de", "1.30", "1,3"},
      {"de", "1.3", "1,3"},    {"es", "12.20", "12,2"}, {"es", " 2.60", "2,6"},
      {"de", "44.10", "44,1"}, {"de", "", ""},          {"de", "Odds", "Quote"},
  };
  for (const Case& c : cases) {
    SetLanguage(QString::fromLatin1(c.language));
    EXPECT_EQ(ShownOdds(c.written).toStdString(), c.shown) << c.language << ": " << c.written;
  }
}

// The failures the game's file code really makes, each put together from
// the file, what went wrong and the system's reason, read whole in each
// language: nothing of the English is left inside a translated message.
TEST_F(Translation, FileFailuresReadWholeInTheLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  struct Failure {
    std::function<std::string()> make;  // the English message, from the failure itself
    const char* de;
    const char* es;
  };
  const auto failedWrite = [](std::optional<WriteStep> step, int error) {
    return [step, error] {
      InjectWriteFault(step, error);
      std::string message;
      try {
        WriteFileAtomically("pastura.sav", Bytes(16, 7));
      } catch (const FileError& e) {
        message = e.what();
      }
      InjectWriteFault(std::nullopt);
      return message;
    };
  };
  // A short registry, loaded, then moved aside as the game does.
  std::string aside;
  const auto damaged = [&aside](const char* name, bool present) {
    return [&aside, name, present] {
      if (present) WriteFileAtomically(name, Bytes(12, 1));
      try {
        (void)ReadWholeFile(name, 6200);
      } catch (const FileError& e) {
        const SetAside set = SetDamagedFileAside(name, e, 1700000000);
        aside = set.movedTo;
        return set.message;
      }
      return std::string();
    };
  };
  const Failure failures[] = {
      {failedWrite(WriteStep::Write, ENOSPC),
       "pastura.sav: Schreiben nicht möglich: kein Platz mehr auf dem Datenträger",
       "pastura.sav: no se puede escribir: no queda espacio en el dispositivo"},
      {failedWrite(WriteStep::Rename, EIO),
       "pastura.sav: kann nicht ersetzt werden: Ein-/Ausgabefehler",
       "pastura.sav: no se puede reemplazar: error de entrada/salida"},
      {failedWrite(WriteStep::Flush, EDQUOT),
       "pastura.sav: kann nicht auf die Platte geschrieben werden: Plattenkontingent überschritten",
       "pastura.sav: no se puede volcar al disco: cuota de disco excedida"},
      {failedWrite(WriteStep::FolderSync, EIO),
       "pastura.sav: wurde geschrieben, aber sein Ordner konnte nicht auf die Platte geschrieben "
       "werden (Ein-/Ausgabefehler); fällt jetzt der Strom aus, kann der neue Inhalt verloren "
       "gehen",
       "pastura.sav: se escribió, pero su carpeta no se pudo volcar al disco (error de "
       "entrada/salida); el contenido nuevo puede perderse si ahora se corta la luz"},
      {[&] {
         std::filesystem::permissions("pastura.sav", std::filesystem::perms::owner_read);
         return failedWrite(std::nullopt, 0)();
       },
       "pastura.sav: ist schreibgeschützt", "pastura.sav: está protegido contra escritura"},
      {damaged("pastura.dat", true),
       "pastura.dat: hat 12 Bytes, erwartet wurden mindestens 6.200. Die Datei wurde als %1 "
       "beiseitegelegt.",
       "pastura.dat: tiene 12 bytes, se esperaban al menos 6.200. Se apartó como %1."},
      // A link to nothing: nothing to move aside, the problem said as a
      // sentence.
      {[&] {
         std::filesystem::create_symlink("nowhere.dat", "link.dat");
         const std::string message = damaged("link.dat", false)();
         aside = ResolveLinks("link.dat");
         return message;
       },
       "link.dat: ist ein Link auf eine Datei, die es nicht gibt (%1).",
       "link.dat: es un enlace a un archivo que no existe (%1)."},
  };
  for (const Failure& f : failures) {
    aside.clear();
    const std::string english = f.make();
    ASSERT_FALSE(english.empty());
    EXPECT_TRUE(RuleTextKnown(QString::fromStdString(english))) << english;
    for (const auto& [language, expected] : {std::pair{"de", f.de}, std::pair{"es", f.es}}) {
      SetLanguage(QString::fromLatin1(language));
      QString shown = QString::fromUtf8(expected);
      if (shown.contains(QStringLiteral("%1"))) shown = shown.arg(QString::fromStdString(aside));
      EXPECT_EQ(ShownText(english).toStdString(), shown.toStdString())
          << language << ": " << english;
    }
    SetLanguage(QStringLiteral("en"));
    EXPECT_EQ(ShownText(english).toStdString(), english);
  }
  QDir::setCurrent(before);
}

TEST_F(Translation, EnglishShowsEveryTextExactlyAsTheRulesWroteIt) {
  SetLanguage(QStringLiteral("de"));
  SetLanguage(QStringLiteral("en"));
  for (const char* text : {"Double up heat!", "Money: 1250000", "nr. 4  looks sick",
                           "here is your tip, you wasted your money hahahaha  "}) {
    EXPECT_EQ(ShownText(text), QString::fromLatin1(text));
  }
  EXPECT_EQ(Tr("BetPage", "Done"), QStringLiteral("Done"));
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
}

TEST_F(Translation, AnUnknownLanguageIsTheSystemsAndEnglishWhenTheGameDoesNotSpeakIt) {
  // The tests run with LANGUAGE=en.
  SetLanguage(QStringLiteral("de"));
  SetLanguage(QStringLiteral("fr"));
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
  SetLanguage(QString());
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
}

TEST_F(Translation, AChangeOfLanguageRemakesTheTextsOfTheOpenWindows) {
  SetLanguage(QStringLiteral("en"));
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(Tr("MainMenuPage", "Quit"));
  auto* message = new QLabel(ShownText("Double up heat!"));
  auto* name = new QLabel(ShownName("Rorid"));
  auto* memo = new QPlainTextEdit;
  memo->setPlainText(ShownText("- COW MARKET NEWS -\nViro sold the cow, Bella"));
  button->setToolTip(Tr("SettingsPage", "The intro music and the tunes"));
  for (QWidget* w : std::initializer_list<QWidget*>{button, message, name, memo}) {
    layout->addWidget(w);
  }
  window.show();

  SetLanguage(QStringLiteral("de"));
  EXPECT_EQ(button->text(), QStringLiteral("Beenden"));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Die Intromusik und die Melodien"));
  EXPECT_EQ(message->text(), QStringLiteral("Doppellauf!"));
  EXPECT_EQ(name->text(), QStringLiteral("Rorid"));
  EXPECT_EQ(memo->toPlainText().toStdString(),
            "- NEUES VOM KUHMARKT -\nViro hat die Kuh Bella verkauft");

  // From one translation straight to another, and back to English.
  SetLanguage(QStringLiteral("es"));
  EXPECT_EQ(button->text(), QStringLiteral("Salir"));
  EXPECT_EQ(message->text(), QString::fromUtf8("¡Manga doble!"));
  EXPECT_EQ(memo->toPlainText(),
            QStringLiteral("- NOTICIAS DEL MERCADO DE VACAS -\nViro vendió la vaca Bella"));
  SetLanguage(QStringLiteral("en"));
  EXPECT_EQ(button->text(), QStringLiteral("Quit"));
  EXPECT_EQ(message->text(), QStringLiteral("Double up heat!"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("- COW MARKET NEWS -\nViro sold the cow, Bella"));
}

TEST_F(Translation, QtsOwnDialogsSpeakTheLanguageToo) {
  SetLanguage(QStringLiteral("de"));
  // A text of Qt's own file dialog, from Qt's German catalog.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Öffnen"));
  SetLanguage(QStringLiteral("en"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Open"));
}

// Every text the rules make, from seasons with news and markets, every offer
// and every answer to it, the grids and the help: each one is in the catalog,
// so none is left in English in another language.
class RulesTexts {
 public:
  void Add(const std::string& text) {
    if (text.empty()) return;
    const QString shown = ShownName(text);
    if (!RuleTextKnown(shown)) unknown_.insert(text);
    ++seen_;
  }
  void Add(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Add(line);
  }
  const std::set<std::string>& unknown() const { return unknown_; }
  int seen() const { return seen_; }

 private:
  std::set<std::string> unknown_;
  int seen_ = 0;
};

void AddSeasons(RulesTexts& texts) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    testing::World world;
    world.UseSeed(seed);
    ResetMeetingState();
    MakeFreshRegistry();
    MeetingOptions options = QuietSeason();
    options.news = true;
    SeasonShape shape;
    shape.heats = 10;
    shape.players = 6;
    shape.humans = 2;
    const SeasonResult result = PlaySeason(
        shape,
        [&] {
          DefaultHumanTurn();
          texts.Add(WhoLabel());
          texts.Add(MoneyLabel());
          texts.Add(MenuHeatLabel());
        },
        {}, options,
        [&](const Outcome& outcome) {
          for (const Notice& n : outcome.notices) texts.Add(n.text);
          for (const NewsItem& item : outcome.news) texts.Add(item.lines);
          texts.Add(outcome.marketNews);
        });
    EXPECT_EQ(result.violation, "") << seed;
    // The night's charts and awards as the end page shows them.
    for (const Award& award : NightAwards(meeting.night)) {
      texts.Add(award.title);
      texts.Add(award.text);
    }
    NightRecord loaded = meeting.night;
    loaded.firstHeat = 4;
    texts.Add(AwardsScope(loaded));
    for (const LineChart& chart :
         {MoneyChart(meeting.night), MoneyChart(NightRecord{}), CowPlacesChart(1)}) {
      texts.Add(chart.title);
      texts.Add(chart.xTitle);
      texts.Add(chart.empty);
    }
  }
}

void AddOffers(RulesTexts& texts) {
  for (const OfferRow& row : OfferTable()) {
    for (int choice = 1; choice <= 3; ++choice) {
      if (row.choices[static_cast<std::size_t>(choice - 1)].empty()) continue;
      texts.Add(std::string(row.choices[static_cast<std::size_t>(choice - 1)]));
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        testing::World world;
        world.UseSeed(seed);
        MakeFreshRegistry();
        game.playerCount = 3;
        game.currentPlayer = 1;
        for (int p = 1; p <= 3; ++p) {
          game.players[p].name.set(p == 2 ? "Viro" : "Roza");
          game.players[p].money = seed % 2 ? 900000 : 30000;
        }
        // An offer that stakes a cow is made only to a player with one.
        const int cows = static_cast<int>(seed % 3) + (row.stakesCow ? 1 : 0);
        for (int c = 1; c <= cows; ++c) AddCowToStable(1, c);
        game.eventKind = row.kind;
        game.eventAmount = row.stakesCow ? 1 : 20001;
        texts.Add(row.lines());
        EventAnswer answer;
        row.answer(choice, answer);
        texts.Add(answer.lines);
        texts.Add(answer.prompt);
      }
    }
  }
}

void AddNewsDraws(RulesTexts& texts) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    testing::World world;
    world.UseSeed(seed);
    MakeFreshRegistry();
    game.playerCount = 2;
    game.players[1].name.set("Rizu");
    game.players[1].money = seed % 3 == 0 ? 50000 : (seed % 3 == 1 ? 400000 : 2000000);
    const int cows = static_cast<int>(seed % 8);
    for (int c = 1; c <= cows; ++c) AddCowToStable(1, c);
    game.players[2].name.set("Viveri");
    if (auto item = DrawPersonalNews(1)) texts.Add(item->lines);
    if (auto item = DrawGeneralNews()) texts.Add(item->lines);
  }
}

TEST_F(Translation, EveryTextTheRulesMakeIsInTheCatalog) {
  RulesTexts texts;
  AddSeasons(texts);
  AddOffers(texts);
  AddNewsDraws(texts);
  {
    testing::World world;
    for (int code = 1; code <= kConditions; ++code) texts.Add(game.conditionTexts[code]);
    for (const BetKind kind : {BetKind::Place, BetKind::Win, BetKind::OneTwo}) {
      texts.Add(BetKindTip(kind));
      texts.Add(BetKindLabel(kind));
    }
    for (const char* header : {"Num.", "Owner",     "Cow",    "Races", "1st", "2nd", "3rd", "10th",
                               "Odds", "Condition", "Player", "Place", "Win", "1,2", "Won", "Pos.",
                               "Name", "Fortune",   "Cash",   "Price", "1",   "4"}) {
      texts.Add(GridHeaderTip(header));
    }
  }
  {
    // The race's commentary: the start, each quarter and every place.
    RaceCommentary commentary([](int lane) { return std::to_string(lane) + ". Daisy"; });
    texts.Add(commentary.Start());
    RaceState race;
    for (int lane = 1; lane <= kLanes; ++lane) race.lanePosition[lane] = kStartPosition;
    for (int position = kStartPosition; position <= kFinishLine; position += 5) {
      race.lanePosition[3] = position;
      texts.Add(commentary.AfterTick(race));
    }
    for (int lane = 1; lane <= kLanes; ++lane) commentary.Finished(lane, kLanes + 1 - lane);
    std::vector<std::string> lines;
    std::string line;
    for (std::istringstream said(commentary.FinishingOrder()); std::getline(said, line);)
      lines.push_back(line);
    EXPECT_EQ(lines.size(), std::size_t{kLanes + 1});
    texts.Add(lines);
  }
  EXPECT_GT(texts.seen(), 2000);
  for (const std::string& text : texts.unknown()) ADD_FAILURE() << "not in the catalog: " << text;
}

}  // namespace
}  // namespace pastura
