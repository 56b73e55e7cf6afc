// The game played from this computer in a meeting across machines, on the
// loopback: the room runs on the server's worker thread, the program on the
// test's thread follows it. Every wait is bounded.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTextDocument>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <deque>
#include <filesystem>
#include <functional>

#include "events/event_window.h"
#include "events/market_page.h"
#include "game/table_seats.h"
#include "meeting/bet_page.h"
#include "meeting/chat_panel.h"
#include "meeting/conditions_page.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/game_window_fixture.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/night_record.h"
#include "meeting/results_page.h"
#include "meeting/save_panel.h"
#include "net/lan_discovery_qt.h"
#include "net/server_qt.h"
#include "race/race_replay.h"
#include "shell/load_panel.h"
#include "shell/main_menu_page.h"
#include "shell/network_panel.h"
#include "shell/network_table_qt.h"
#include "shell/new_game_page.h"
#include "shell/scratch_dir.h"
#include "shell/settings_qt.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

using testing::Click;

constexpr const char* kRoom = "MEADOW";

// Counts the events of one kind a widget gets.
class EventCount : public QObject {
 public:
  EventCount(QObject* watched, QEvent::Type type) : type_(type) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }
  int count = 0;

 private:
  QEvent::Type type_;
};

// Runs the event loop for `ms`.
void RunFor(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the event loop until `done`, for at most 20 s.
bool RunUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(20000);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Two humans and a computer, no offers or news: the heat's own pages.
Action ThreePlayers(const std::string& first = "Zoe") {
  Action a = Act(ActionKind::NewGame);
  a.flag = true;
  for (int i = 0; i < 10; ++i) {
    a.names.push_back(i == 0 ? first : i == 1 ? "Ruth" : "Cpu" + std::to_string(i));
    a.choices.push_back(i < 2 ? 'H' : i == 2 ? 'C' : '-');
  }
  a.text = "5";
  return a;
}

// A player at another computer, speaking the protocol by hand.
class OtherComputer {
 public:
  explicit OtherComputer(quint16 port) {
    socket_.setMaxAllowedIncomingMessageSize(kMaxRoomMessageBytes);
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
      std::string error;
      std::optional<Message> m = ReadMessage(text.toStdString(), error, kMaxRoomMessageBytes);
      ASSERT_TRUE(m) << error;
      if (m->type == MessageType::Hello) greeted = true;
      if (m->type == MessageType::Applied) lastSeq = m->seq;
      received.push_back(std::move(*m));
    });
    socket_.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    Message hello;
    hello.type = MessageType::Hello;
    hello.version = kProtocolVersion;
    EXPECT_TRUE(RunUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }));
    Send(hello);
    EXPECT_TRUE(RunUntil([this] { return greeted; }));
  }

  void Send(const Message& m) { socket_.sendTextMessage(QString::fromStdString(WriteMessage(m))); }
  void Close() { socket_.close(); }
  void Take(const std::string& room, int seat, const std::string& password = "") {
    Message join;
    join.type = MessageType::Join;
    join.room = room;
    join.seat = seat;
    join.password = password;
    Send(join);
    EXPECT_TRUE(RunUntil([this, seat] {
      for (const Message& m : received)
        if (m.type == MessageType::Join && m.seat == seat) return true;
      return false;
    }));
  }
  void Act(const Action& a) {
    Message m;
    m.type = MessageType::Action;
    m.action = a;
    Send(m);
  }
  // The player's computer drops off the network.
  void Drop() { socket_.abort(); }

  bool greeted = false;
  int lastSeq = 0;
  std::deque<Message> received;

 private:
  QWebSocket socket_;
};

// The join page's search for games stays on the loopback.
const bool kNoBroadcast = qputenv("PASTURA_NO_BROADCAST", "1");

class NetworkGame : public testing::GameWindow {
 protected:
  BetPage& bet() const { return PageAt<BetPage>(TForm1::Bet); }
  NetworkPanel& panel() const { return *menu().networkpanel; }
  NetworkTable& table() const { return program->network(); }
  // The room's state hash, read on its own thread.
  std::uint64_t RoomHash(RoomServer& server, const QString& code) {
    std::uint64_t hash = 0;
    server.OnRoomThread(code, [&hash](Room& room) { hash = room.Hash(); });
    return hash;
  }
  // Room kRoom of three players on the loopback, by default without offers
  // and news.
  void OpenRoom(RoomServer& server, std::uint32_t seed, bool offers = false, bool news = false,
                const std::string& firstName = "Zoe") {
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    RoomSetup setup;
    setup.code = kRoom;
    setup.newGame = ThreePlayers(firstName);
    setup.options.offers = offers;
    setup.options.news = news;
    QString error;
    ASSERT_EQ(server.OpenRoom(setup, seed, error), QString::fromLatin1(kRoom))
        << error.toStdString();
  }
  // Joins kRoom at `server` from this screen and takes seat 2 (or watches).
  void TakeSeatTwo(RoomServer& server, bool watch = false) {
    ASSERT_TRUE(Click(menu().joingamebutton));
    Type(panel().addressedit, QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    Type(panel().roomedit, QString::fromLatin1(kRoom));
    ASSERT_TRUE(Click(panel().connectbutton));
    ASSERT_TRUE(RunUntil([&] { return panel().watchbutton->isEnabled(); }));
    panel().seatlist->setCurrentRow(1);
    ASSERT_TRUE(Click(watch ? panel().watchbutton : panel().takeseatbutton));
    ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
  }
  // Hosts a game here from the new-game page: seat 1 ("Zoe") here, seat 2
  // ("Rorid") open, seat 3 the computer's; returns once the lobby is up.
  void HostWithAnOpenSeat() {
    CurrentSettings().networkPort = 0;  // any free port: the lobby shows it
    ASSERT_TRUE(Click(menu().hostgamebutton));
    ASSERT_TRUE(Click(panel().hostnextbutton));
    ASSERT_EQ(page(), TForm1::NewGame);
    auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
    Type(setup.playername[0], QStringLiteral("Zoe"));
    setup.playerkind[1]->button(0)->click();  // slot 2: human
    setup.playerkind[2]->button(1)->click();  // slot 3: computer
    for (int i = 3; i < 10; ++i) setup.playerkind[static_cast<std::size_t>(i)]->button(2)->click();
    ASSERT_TRUE(Click(setup.playeropen[1]));
    ASSERT_TRUE(Click(setup.startgamedonebutton));
    ASSERT_TRUE(RunUntil([&] { return !table().room().empty() && table().following(); }))
        << (dialogs->messages.empty() ? "" : dialogs->messages.back());
  }
  // Answers every event offer of a seat played here with its first choice,
  // and every news item with OK, as they show; counts what it answered.
  // A window still up after 30 s is closed unanswered, so that a screen
  // that stopped reading the room fails the test instead of hanging it.
  void AnswerEventWindows(QTimer& timer) {
    answering_.start();
    QObject::connect(&timer, &QTimer::timeout, [this] {
      TForm5& offer = program->form5();
      if (!offer.isVisible()) return;
      if (answering_.hasExpired(30000)) {
        gaveUp = true;
        offer.done(0);
        return;
      }
      if (offer.Notebook->currentIndex() == TForm5::eventafter) {
        if (race->isVisible()) newsOverTheRace = true;
        if (Click(offer.ColorButton1)) ++newsRead;
        return;
      }
      if (offer.enteredit->isVisible()) offer.enteredit->setText(QStringLiteral("1"));
      if (offer.stealstringgrid->isVisible()) offer.stealstringgrid->setCurrentCell(0, 0);
      for (QPushButton* b : {offer.event1yes, offer.event2but1, offer.enterbutton,
                             offer.stealbutton, offer.resultokbutton}) {
        if (Click(b)) {
          ++offerClicks;
          return;
        }
      }
    });
    timer.start(20);
  }
  int newsRead = 0;
  int offerClicks = 0;
  bool newsOverTheRace = false;
  bool gaveUp = false;
  QElapsedTimer answering_;
  // The heat's race, from the moment the room set for its start to its end.
  void WatchTheRace() {
    ASSERT_TRUE(RunUntil([&] { return race->startSequencePending() || race->ticking(); }));
    FinishTheStartedRace();
  }
  bool Turn(int player) {
    return RunUntil([player] { return game.currentPlayer == player; });
  }
};

// A game on the local network answers the join page's search: its room is
// listed, and picking it fills in where and what to join.
TEST_F(NetworkGame, TheJoinPageListsTheGamesThatAnswerOnTheLocalNetwork) {
  ASSERT_TRUE(kNoBroadcast);
  LanBeacon beacon("meadowhost", 47999, [] {
    return std::vector<LanRoom>{{"MEADOW", "Zo\xeb", 3, 1, false}};
  });
  ASSERT_TRUE(beacon.Listen(QHostAddress::LocalHost, 0));
  panel().finder().SetTarget(QHostAddress::LocalHost);
  panel().finder().SetPort(beacon.Port());
  ASSERT_TRUE(Click(menu().joingamebutton));
  ASSERT_TRUE(RunUntil([&] { return panel().foundlist->count() == 1; }));
  EXPECT_TRUE(panel().foundlist->isVisible());
  const QString shown = panel().foundlist->item(0)->text();
  EXPECT_TRUE(shown.contains(QStringLiteral("MEADOW")) &&
              shown.contains(QStringLiteral("Zo\u00eb")))
      << shown.toStdString();
  panel().foundlist->setCurrentRow(0);
  EXPECT_EQ(panel().addressedit->text(), QStringLiteral("127.0.0.1:47999"));
  EXPECT_EQ(panel().roomedit->text(), QStringLiteral("MEADOW"));
  ASSERT_TRUE(Click(panel().netbackbutton));
  EXPECT_FALSE(panel().finder().Searching());
}

// Joining a room by its address and code: the player's own turn on its own
// screen, the other player's turn shown and not playable, a stake beyond the
// money refused with the rule's message on this screen, the race run from the
// host's draws and the heat ending in the host's very state.
TEST_F(NetworkGame, AJoinedSeatBetsOnItsOwnScreenAndFollowsTheHostsHeat) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_NO_FATAL_FAILURE(OpenRoom(server, 4242u));
  OtherComputer host(server.Port());
  host.Take(kRoom, 1);  // the table seat

  ASSERT_TRUE(Click(menu().joingamebutton));
  Type(panel().addressedit, QStringLiteral("127.0.0.1:%1").arg(server.Port()));
  Type(panel().roomedit, QStringLiteral("meadow"));
  ASSERT_TRUE(Click(panel().connectbutton));
  ASSERT_TRUE(RunUntil([&] { return panel().watchbutton->isEnabled(); }));
  // Seat 1 is taken, seat 3 is the computer's: only seat 2 can be taken.
  ASSERT_EQ(table().OpenSeats(), std::vector<int>{2});
  panel().seatlist->setCurrentRow(1);
  ASSERT_TRUE(Click(panel().takeseatbutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
  // Heats are started by the host's table, not from here.
  EXPECT_FALSE(ingame().menustartbutton->isEnabled());
  EXPECT_TRUE(PlaysHere(2));
  EXPECT_FALSE(PlaysHere(1));

  host.Act(Act(ActionKind::StartHeat));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Bet; }));
  ASSERT_TRUE(Turn(1));
  EXPECT_EQ(bet().wholab->text(), QStringLiteral("Zoe is placing bets…"));
  EXPECT_FALSE(Click(bet().betdonebutton));
  EXPECT_FALSE(Click(bet().winbutton));
  // No "Pass to" prompt between seats of different computers.
  EXPECT_TRUE(dialogs->messages.empty());

  host.Act(Act(ActionKind::Done, 1));
  ASSERT_TRUE(Turn(2));
  ASSERT_TRUE(RunUntil([&] { return bet().winbutton->isEnabled(); }));
  const std::int32_t money = game.players[2].money;
  ASSERT_TRUE(Click(bet().winbutton));
  Type(bet().Memo11, QStringLiteral("3"));
  Type(bet().Memo23, QStringLiteral("900000"));
  ASSERT_TRUE(Click(bet().betokbutton));
  ASSERT_TRUE(RunUntil([&] { return !dialogs->messages.empty(); }));
  EXPECT_EQ(game.players[2].money, money);
  EXPECT_TRUE(bet().betpanel->isVisible()) << "a refused stake stays to be corrected";
  bet().Memo23->clear();
  Type(bet().Memo23, QStringLiteral("500"));
  ASSERT_TRUE(Click(bet().betokbutton));
  ASSERT_TRUE(RunUntil([&] { return game.players[2].money == money - 500; }));
  EXPECT_FALSE(bet().betpanel->isVisible());
  ASSERT_TRUE(Click(bet().betdonebutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Conditions; }));
  EXPECT_FALSE(PageAt<ConditionsPage>(TForm1::Conditions).ColorButton1->isEnabled());

  host.Act(Act(ActionKind::RunRace));
  // The race starts as it arrives, on every screen at once.
  ASSERT_TRUE(RunUntil([&] { return race->isVisible(); }));
  EXPECT_FALSE(race->startbutton->isVisible());
  ASSERT_NO_FATAL_FAILURE(WatchTheRace());
  // Every step of it came from the host's draws.
  EXPECT_FALSE(ReplayDiverged());
  std::vector<int> hostDraws;
  server.OnRoomThread(QString::fromLatin1(kRoom),
                      [&hostDraws](Room&) { hostDraws = LastRace().draws; });
  EXPECT_EQ(LastRace().draws, hostDraws);
  ASSERT_TRUE(Click(race->donebutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Results; }));
  EXPECT_FALSE(PageAt<ResultsPage>(TForm1::Results).ColorButton9->isEnabled());
  host.Act(Act(ActionKind::Continue));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
  EXPECT_EQ(StateHash(), RoomHash(server, QString::fromLatin1(kRoom)));
  EXPECT_TRUE(errors.messages.empty());
}

// A player whose game closed comes back to the same seat: the seat's token
// was kept in the settings under the room's code, and joining the room again
// takes the seat with it. Meanwhile the others see the seat away.
TEST_F(NetworkGame, AClosedGameTakesItsSeatAgainWithTheKeptToken) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_NO_FATAL_FAILURE(OpenRoom(server, 99u));
  OtherComputer host(server.Port());
  host.Take(kRoom, 1);
  auto join = [&] {
    ASSERT_TRUE(Click(menu().joingamebutton));
    Type(panel().addressedit, QStringLiteral("ws://127.0.0.1:%1").arg(server.Port()));
    Type(panel().roomedit, QString::fromLatin1(kRoom));
    ASSERT_TRUE(Click(panel().connectbutton));
  };
  auto seatState = [&host](int seat) {
    for (auto m = host.received.rbegin(); m != host.received.rend(); ++m) {
      if (m->type != MessageType::Seats) continue;
      for (const SeatInfo& s : m->seats)
        if (s.seat == seat) return s.state;
    }
    return std::string();
  };
  join();
  ASSERT_TRUE(RunUntil([&] { return panel().takeseatbutton->isVisible() && table().following(); }));
  panel().seatlist->setCurrentRow(1);
  ASSERT_TRUE(Click(panel().takeseatbutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
  ASSERT_TRUE(RunUntil([&] { return seatState(2) == "taken"; }));
  const std::string firstToken = StoredSeatTokens(kRoom).at(2);

  Restart();
  ASSERT_TRUE(RunUntil([&] { return seatState(2) == "away"; }));
  join();
  // No seat to choose: the kept token takes seat 2 at once.
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
  EXPECT_TRUE(PlaysHere(2));
  ASSERT_TRUE(RunUntil([&] { return seatState(2) == "taken"; }));
  // The seat has a new token; the old one opens nothing.
  EXPECT_NE(StoredSeatTokens(kRoom).at(2), firstToken);
  Message stale;
  stale.type = MessageType::Join;
  stale.room = kRoom;
  stale.seat = 2;
  stale.token = firstToken;
  host.Send(stale);
  EXPECT_TRUE(RunUntil(
      [&] { return !host.received.empty() && host.received.back().type == MessageType::Error; }));
  EXPECT_TRUE(PlaysHere(2));
}

// "Quit season" at a screen that follows a room, watching or holding a seat:
// the player is asked, the connection closes (the room sees it go), the
// main menu comes back, and the player's own autosave, log and night file
// (of a game at this table) are left as they were.
TEST_F(NetworkGame, QuittingTheSeasonLeavesTheRoomAndKeepsThePlayersOwnFiles) {
  const std::vector<std::string> ownFiles = {kAutosaveFileName, kGameLogFileName,
                                             kAutosaveNightFile};
  for (const bool watching : {true, false}) {
    SCOPED_TRACE(watching ? "watching" : "holding seat 2");
    for (const std::string& file : ownFiles) testing::WriteBytes(file, {'o', 'w', 'n'});
    RoomServer server(ServerLimits{}, LogLevel::Quiet);
    ASSERT_NO_FATAL_FAILURE(OpenRoom(server, 31u));
    OtherComputer host(server.Port());
    host.Take(kRoom, 1);
    panel().addressedit->clear();
    panel().roomedit->clear();
    if (watching) {
      ASSERT_TRUE(Click(menu().joingamebutton));
      Type(panel().addressedit, QStringLiteral("127.0.0.1:%1").arg(server.Port()));
      Type(panel().roomedit, QString::fromLatin1(kRoom));
      ASSERT_TRUE(Click(panel().connectbutton));
      ASSERT_TRUE(RunUntil([&] { return panel().watchbutton->isEnabled(); }));
      ASSERT_TRUE(Click(panel().watchbutton));
      ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
    } else {
      ASSERT_NO_FATAL_FAILURE(TakeSeatTwo(server));
    }
    auto clients = [&server] {
      int n = 0;
      server.OnRoomThread(QString::fromLatin1(kRoom), [&n](Room& room) { n = room.Clients(); });
      return n;
    };
    ASSERT_TRUE(RunUntil([&] { return clients() == 2; }));

    ASSERT_TRUE(Click(ingame().saveandexitbutton));
    dialogs->answers.push_back(true);
    ASSERT_TRUE(Click(ingame().savepanel->quitseasonbutton));
    EXPECT_EQ(dialogs->questions.size(), 1u);
    dialogs->questions.clear();
    EXPECT_TRUE(RunUntil([&] { return clients() == 1; })) << "the room still holds this screen";
    EXPECT_FALSE(table().connected());
    EXPECT_FALSE(Seats().network);
    EXPECT_EQ(page(), TForm1::MainMenu);
    EXPECT_TRUE(menu().mainmenupanel->isVisible());
    EXPECT_FALSE(panel().isVisible());
    for (const std::string& file : ownFiles)
      EXPECT_EQ(testing::ReadBytes(file), (std::vector<unsigned char>{'o', 'w', 'n'})) << file;
  }
  EXPECT_TRUE(errors.messages.empty());
}

// A game hosted here keeps the autosave, its log and the night file as a
// game at one table does, each as the room has the game: from its start and
// after every heat.
TEST_F(NetworkGame, TheHostKeepsTheGamesFilesAsAGameAtOneTableDoes) {
  CurrentSettings().networkPort = 0;
  ASSERT_TRUE(Click(menu().hostgamebutton));
  ASSERT_TRUE(Click(panel().hostnextbutton));
  ASSERT_EQ(page(), TForm1::NewGame);
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  Type(setup.playername[0], QStringLiteral("Zoe"));
  setup.playerkind[1]->button(1)->click();  // slot 2: computer
  for (int i = 2; i < 10; ++i) setup.playerkind[static_cast<std::size_t>(i)]->button(2)->click();
  ASSERT_TRUE(Click(setup.startgamedonebutton));
  ASSERT_TRUE(RunUntil([&] { return table().following() && panel().hoststartbutton->isEnabled(); }))
      << (dialogs->messages.empty() ? "" : dialogs->messages.back());
  const QString code = QString::fromStdString(table().room());
  auto keptAsTheRoomHasIt = [&] {
    Bytes slot;
    std::string log;
    table().server()->OnRoomThread(code, [&](Room& room) {
      slot = room.Slot();
      log = GameLogText();
    });
    EXPECT_TRUE(testing::ReadBytes(kAutosaveFileName) == slot);
    const std::vector<unsigned char> kept = testing::ReadBytes(kGameLogFileName);
    EXPECT_TRUE(std::string(kept.begin(), kept.end()) == log)
        << kept.size() << " bytes kept of the room's " << log.size();
    EXPECT_TRUE(std::filesystem::exists(kAutosaveNightFile));
  };
  {
    SCOPED_TRACE("at the start");
    keptAsTheRoomHasIt();
  }
  ASSERT_TRUE(Click(panel().hoststartbutton));
  ASSERT_TRUE(Click(ingame().menustartbutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Bet && bet().betdonebutton->isEnabled(); }));
  ASSERT_TRUE(Click(bet().betdonebutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Conditions; }));
  ASSERT_TRUE(Click(PageAt<ConditionsPage>(TForm1::Conditions).ColorButton1));
  ASSERT_TRUE(RunUntil([&] { return race->isVisible(); }));
  ASSERT_NO_FATAL_FAILURE(WatchTheRace());
  ASSERT_TRUE(Click(race->donebutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Results; }));
  ASSERT_TRUE(Click(PageAt<ResultsPage>(TForm1::Results).ColorButton9));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::InGameMenu; }));
  {
    SCOPED_TRACE("after the first heat");
    keptAsTheRoomHasIt();
  }
  EXPECT_TRUE(errors.messages.empty());
}

// A game hosted here, saved and hosted again, opens under its room's old
// code on the same port, and the other computer's kept token takes its seat
// again: its player is not stranded.
TEST_F(NetworkGame, AHostedGameOpenedAgainGivesItsPlayersTheirSeatsBack) {
  {
    QTcpServer probe;  // a free port, for both openings
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    CurrentSettings().networkPort = probe.serverPort();
  }
  const auto port = static_cast<quint16>(CurrentSettings().networkPort);
  ASSERT_TRUE(Click(menu().hostgamebutton));
  ASSERT_TRUE(Click(panel().hostnextbutton));
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  Type(setup.playername[0], QStringLiteral("Zoe"));
  setup.playerkind[1]->button(0)->click();  // slot 2: human, open
  for (int i = 2; i < 10; ++i) setup.playerkind[static_cast<std::size_t>(i)]->button(2)->click();
  ASSERT_TRUE(Click(setup.playeropen[1]));
  ASSERT_TRUE(Click(setup.startgamedonebutton));
  ASSERT_TRUE(RunUntil([&] { return table().following(); }));
  const std::string code = table().room();
  std::string token;
  {
    OtherComputer joiner(port);
    joiner.Take(code, 2);
    for (const Message& m : joiner.received)
      if (m.type == MessageType::Join && m.seat == 2) token = m.token;
    ASSERT_TRUE(RunUntil([&] { return panel().hoststartbutton->isEnabled(); }));
    ASSERT_TRUE(Click(panel().hoststartbutton));
    Action save = Act(ActionKind::SaveGame);
    save.number = 1;
    save.text = "Meadow";
    program->Send(save);
    EXPECT_EQ(table().server(), nullptr) << "the host left with its game saved";
  }
  ASSERT_FALSE(token.empty());

  ASSERT_TRUE(Click(menu().loadgamebutton));
  menu().loadpanel->loadhostbox->setChecked(true);
  ASSERT_TRUE(Click(menu().loadpanel->loadbutton[0]));
  ASSERT_TRUE(Click(panel().hostnextbutton));
  ASSERT_TRUE(RunUntil([&] { return table().following(); }))
      << (dialogs->messages.empty() ? "" : dialogs->messages.back());
  EXPECT_EQ(table().room(), code);
  EXPECT_EQ(table().port(), port);
  OtherComputer back(port);
  Message again;
  again.type = MessageType::Join;
  again.room = code;
  again.seat = 2;
  again.token = token;
  back.Send(again);
  EXPECT_TRUE(RunUntil([&] {
    for (const Message& m : back.received)
      if (m.type == MessageType::Join && m.seat == 2) return true;
    return false;
  })) << (back.received.empty() ? "" : back.received.back().text);
  EXPECT_TRUE(errors.messages.empty());
}

// Hosting from the new-game page: one seat here, one open. "Start" waits for
// the open seat to be taken; when its player drops off in its turn, the host
// hands the turn to the computer and the heat goes on. (A present player's
// turn is the player's own: the room's tests hold that case.)
TEST_F(NetworkGame, TheHostWaitsForTheOpenSeatAndHandsASilentTurnToTheComputer) {
  CurrentSettings().networkPort = 0;  // any free port: the lobby shows it
  ASSERT_TRUE(Click(menu().hostgamebutton));
  EXPECT_TRUE(panel().hostherebox->isChecked()) << "a game is held here unless a server is chosen";
  ASSERT_TRUE(Click(panel().hostnextbutton));
  ASSERT_EQ(page(), TForm1::NewGame);
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  Type(setup.playername[0], QStringLiteral("Zoe"));
  setup.playerkind[1]->button(0)->click();  // slot 2: human
  setup.playerkind[2]->button(1)->click();  // slot 3: computer
  for (int i = 3; i < 10; ++i) setup.playerkind[static_cast<std::size_t>(i)]->button(2)->click();
  ASSERT_TRUE(Click(setup.playeropen[1]));
  EXPECT_EQ(setup.SeatsHere(), std::vector<int>{1});
  ASSERT_TRUE(Click(setup.startgamedonebutton));
  ASSERT_TRUE(RunUntil([&] { return !table().room().empty() && table().following(); }))
      << (dialogs->messages.empty() ? "" : dialogs->messages.back());
  EXPECT_FALSE(panel().hoststartbutton->isEnabled()) << "seat 2 is still open";
  ASSERT_NE(table().port(), 0);

  OtherComputer joiner(table().port());
  joiner.Take(table().room(), 2);
  OtherComputer watcher(table().port());
  Message watch;
  watch.type = MessageType::Spectate;
  watch.room = table().room();
  watcher.Send(watch);
  ASSERT_TRUE(RunUntil([&] { return panel().hoststartbutton->isEnabled(); }));
  ASSERT_TRUE(Click(panel().hoststartbutton));
  ASSERT_EQ(page(), TForm1::InGameMenu);

  // The room draws from the clock: whose turn comes first, and any event
  // offer for the seat played here (answered with its first choice).
  QTimer answerOffers;
  AnswerEventWindows(answerOffers);
  ASSERT_TRUE(Click(ingame().menustartbutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Bet; }));
  bool handedOver = false;
  ASSERT_TRUE(RunUntil([&] {
    if (meeting.stage == Stage::Conditions) return true;
    const bool turn = meeting.stage == Stage::Betting || meeting.stage == Stage::Offer;
    if (!turn || page() != TForm1::Bet) return false;
    if (game.currentPlayer == 1 && meeting.stage == Stage::Betting &&
        bet().betdonebutton->isEnabled()) {
      EXPECT_FALSE(bet().handoverbutton->isVisible());
      Click(bet().betdonebutton);
    } else if (game.currentPlayer == 2 && !handedOver && bet().handoverbutton->isVisible()) {
      // Seat 2's player drops off, in its bets or in an event offer of its
      // own; once the room has it away, the host hands its turn over. The
      // seat's controls are not this computer's to press.
      joiner.Drop();
      bool away = false;
      table().server()->OnRoomThread(QString::fromStdString(table().room()),
                                     [&away](Room& room) { away = room.HolderOf(2) < 0; });
      if (!away) return false;
      EXPECT_FALSE(bet().betdonebutton->isEnabled());
      EXPECT_NE(FocusedControl(), bet().handoverbutton);
      // The host is asked first: "No" leaves the turn to its player.
      dialogs->answers = {false};
      EXPECT_TRUE(Click(bet().handoverbutton));
      EXPECT_EQ(
          dialogs->questions,
          std::vector<std::string>{"Are you sure you want to hand Rorid's turn to the computer?"});
      EXPECT_EQ(game.currentPlayer, 2);
      dialogs->answers = {true};
      handedOver = Click(bet().handoverbutton);
    }
    return false;
  })) << "stage "
      << static_cast<int>(meeting.stage) << " player " << game.currentPlayer;
  EXPECT_TRUE(handedOver);
  for (const std::string& shown : dialogs->messages)
    EXPECT_FALSE(shown.starts_with("Pass to")) << "the host's one seat needs no passing: " << shown;
  // Whoever watches was sent the computer's turn as an applied action, once:
  // the host's "No" handed nothing over.
  EXPECT_TRUE(RunUntil([&] {
    for (const Message& m : watcher.received)
      if (m.type == MessageType::Applied && m.action.kind == ActionKind::ComputerTurn &&
          m.action.seat == 2)
        return true;
    return false;
  }));
  int takeovers = 0;
  for (const Message& m : watcher.received)
    takeovers += m.type == MessageType::Applied && m.action.kind == ActionKind::ComputerTurn;
  EXPECT_EQ(takeovers, 1) << "the host's \"No\" handed nothing over";
  EXPECT_TRUE(errors.messages.empty());
}

// The offer of a seat played here opens as the room's message arrives and
// stays open while its answer goes to the room and comes back: the screen
// goes on reading the room while the offer is up, and the answer's outcome
// shows in the same window.
TEST_F(NetworkGame, ASeatsOwnOfferStaysOpenWhileTheRoomAnswersIt) {
  // A seed whose first turn is seat 2's, at an event offer.
  std::uint32_t seed = 0;
  for (std::uint32_t candidate = 1; candidate <= 60 && seed == 0; ++candidate) {
    RoomServer probe(ServerLimits{}, LogLevel::Quiet);
    ASSERT_NO_FATAL_FAILURE(OpenRoom(probe, candidate, true));
    OtherComputer host(probe.Port());
    host.Take(kRoom, 1);
    host.Act(Act(ActionKind::StartHeat));
    ASSERT_TRUE(RunUntil([&] { return host.lastSeq == 2; }));
    probe.OnRoomThread(QString::fromLatin1(kRoom), [&](Room&) {
      if (meeting.stage == Stage::Offer && game.currentPlayer == 2) seed = candidate;
    });
  }
  ASSERT_NE(seed, 0u) << "no seed gives seat 2 the heat's first turn at an offer";

  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_NO_FATAL_FAILURE(OpenRoom(server, seed, true));
  OtherComputer host(server.Port());
  host.Take(kRoom, 1);
  ASSERT_NO_FATAL_FAILURE(TakeSeatTwo(server));
  const EventCount shown(&program->form5(), QEvent::Show);
  QTimer answer;
  AnswerEventWindows(answer);
  host.Act(Act(ActionKind::StartHeat));
  ASSERT_TRUE(RunUntil([&] {
    return meeting.stage == Stage::Betting && game.currentPlayer == 2 &&
           bet().winbutton->isEnabled();
  })) << "stage "
      << static_cast<int>(meeting.stage) << " player " << game.currentPlayer;
  EXPECT_FALSE(gaveUp);
  EXPECT_GE(offerClicks, 2) << "an answer, then OK on its outcome";
  EXPECT_EQ(shown.count, 1) << "the outcome shows in the window the offer opened in";
  EXPECT_EQ(StateHash(), RoomHash(server, QString::fromLatin1(kRoom)));
  EXPECT_TRUE(errors.messages.empty());
}

// What the room sends while this screen shows the heat's race waits for the
// race to be watched: the host going on at once does not end the race here,
// and its news come after the race, over the results.
TEST_F(NetworkGame, TheRoomsNewsWaitUntilTheRaceIsWatched) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_NO_FATAL_FAILURE(OpenRoom(server, 7u, false, true));
  OtherComputer host(server.Port());
  host.Take(kRoom, 1);
  ASSERT_NO_FATAL_FAILURE(TakeSeatTwo(server));
  QTimer answer;
  AnswerEventWindows(answer);
  host.Act(Act(ActionKind::StartHeat));
  bool hostDone = false;
  ASSERT_TRUE(RunUntil([&] {
    if (meeting.stage == Stage::Conditions) return true;
    if (meeting.stage != Stage::Betting) return false;
    if (game.currentPlayer == 1 && !hostDone) {
      host.Act(Act(ActionKind::Done, 1));
      hostDone = true;
    }
    if (game.currentPlayer == 2) Click(bet().betdonebutton);
    return false;
  }));
  host.Act(Act(ActionKind::RunRace));
  ASSERT_TRUE(RunUntil([&] { return race->isVisible(); }));
  host.Act(Act(ActionKind::Continue));
  ASSERT_TRUE(RunUntil([&] {
    for (const Message& m : host.received)
      if (m.type == MessageType::Applied && m.action.kind == ActionKind::Continue) return true;
    return false;
  }));
  RunFor(300);  // the same message reached this screen meanwhile
  EXPECT_TRUE(race->isVisible());
  EXPECT_EQ(meeting.stage, Stage::Results) << "the host's going on waits for the race";
  EXPECT_EQ(newsRead, 0);
  ASSERT_NO_FATAL_FAILURE(WatchTheRace());
  ASSERT_TRUE(Click(race->donebutton));
  ASSERT_TRUE(
      RunUntil([&] { return meeting.stage == Stage::Menu && !program->form5().isVisible(); }));
  EXPECT_GT(newsRead, 0) << "no news came after this seed's heat: choose another seed";
  EXPECT_FALSE(newsOverTheRace);
  EXPECT_EQ(StateHash(), RoomHash(server, QString::fromLatin1(kRoom)));
  EXPECT_TRUE(errors.messages.empty());
}

// Hosting on a server: the host's form chooses it and a password, the room
// is created there and nothing listens here. The room plays without offers
// and news as this table does, the lobby names the server, a joiner needs
// the password, and the choice of server is kept for the next game.
TEST_F(NetworkGame, AHostHoldsItsRoomOnAServerBehindAPassword) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
  const QString where = QStringLiteral("127.0.0.1:%1").arg(server.Port());
  program->PlayWithoutEvents();

  ASSERT_TRUE(Click(menu().hostgamebutton));
  ASSERT_TRUE(panel().isVisible());
  EXPECT_FALSE(panel().serveredit->isEnabled()) << "no server is chosen yet";
  ASSERT_TRUE(Click(panel().hostserverbox));
  ASSERT_TRUE(panel().serveredit->isEnabled());
  Type(panel().serveredit, QStringLiteral("127.0.0.1:99999"));
  ASSERT_TRUE(Click(panel().hostnextbutton));
  ASSERT_EQ(dialogs->messages.size(), 1u) << "a port beyond 65535 is refused in words";
  EXPECT_TRUE(panel().isVisible());
  dialogs->messages.clear();
  panel().serveredit->clear();
  Type(panel().serveredit, where);
  Type(panel().hostpasswordedit, QStringLiteral("hay bales"));
  ASSERT_TRUE(Click(panel().hostnextbutton));
  ASSERT_EQ(page(), TForm1::NewGame);
  EXPECT_TRUE(ReadGameSettings().hostOnServer);
  EXPECT_EQ(ReadGameSettings().hostServer, where.toStdString());

  // Two seats here, one open, one computer.
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  Type(setup.playername[0], QStringLiteral("Zoe"));
  setup.playername[1]->clear();
  Type(setup.playername[1], QStringLiteral("Ruth"));
  setup.playerkind[1]->button(0)->click();
  setup.playerkind[2]->button(0)->click();
  setup.playerkind[3]->button(1)->click();
  for (int i = 4; i < 10; ++i) setup.playerkind[static_cast<std::size_t>(i)]->button(2)->click();
  ASSERT_TRUE(Click(setup.playeropen[2]));
  ASSERT_TRUE(Click(setup.startgamedonebutton));
  ASSERT_TRUE(RunUntil([&] { return !table().room().empty() && table().following(); }))
      << (dialogs->messages.empty() ? "" : dialogs->messages.back());
  EXPECT_EQ(server.Rooms(), 1);
  EXPECT_EQ(table().server(), nullptr) << "nothing is listening at this computer";
  EXPECT_TRUE(table().hosting());
  EXPECT_TRUE(panel().joinaddresses->text().contains(QStringLiteral("Others join at: ") + where))
      << panel().joinaddresses->text().toStdString();
  const QString code = QString::fromStdString(table().room());
  bool offers = true;
  bool news = true;
  server.OnRoomThread(code, [&](Room&) {
    offers = meeting.options.offers;
    news = meeting.options.news;
  });
  EXPECT_FALSE(offers);
  EXPECT_FALSE(news);

  // A join without the password is refused, and its connection closed.
  OtherComputer guesser(server.Port());
  Message noPassword;
  noPassword.type = MessageType::Join;
  noPassword.room = table().room();
  noPassword.seat = 3;
  guesser.Send(noPassword);
  ASSERT_TRUE(RunUntil([&] {
    return !guesser.received.empty() && guesser.received.back().type == MessageType::Error;
  }));
  EXPECT_FALSE(panel().hoststartbutton->isEnabled());
  OtherComputer joiner(server.Port());
  joiner.Take(table().room(), 3, "hay bales");
  ASSERT_TRUE(RunUntil([&] { return panel().hoststartbutton->isEnabled(); }));
  ASSERT_TRUE(Click(panel().hoststartbutton));
  ASSERT_EQ(page(), TForm1::InGameMenu);
  ASSERT_TRUE(Click(ingame().menustartbutton));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Bet && meeting.stage == Stage::Betting; }));
  EXPECT_EQ(StateHash(), RoomHash(server, code));
  // The two seats here share the screen: a turn of theirs is announced,
  // one at the other computer is not.
  std::vector<std::string> passTo;
  if (PlaysHere(game.currentPlayer))
    passTo.push_back("Pass to " + game.players[game.currentPlayer].name.str());
  std::vector<std::string> passesShown;  // besides what the heat itself says
  for (const std::string& shown : dialogs->messages)
    if (shown.starts_with("Pass to")) passesShown.push_back(shown);
  EXPECT_EQ(passesShown, passTo) << "turn of seat " << game.currentPlayer;
  EXPECT_TRUE(errors.messages.empty());
}

// A room that greets and then sends nothing but errors, `count` of them.
class ErrorRoom {
 public:
  explicit ErrorRoom(int count)
      : server_(QStringLiteral("errors"), QWebSocketServer::NonSecureMode) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this, count] {
      QWebSocket* socket = server_.nextPendingConnection();
      socket->setParent(&server_);
      ++connections;
      QObject::connect(socket, &QWebSocket::disconnected, [this] { ++closed; });
      QObject::connect(socket, &QWebSocket::textMessageReceived, [socket, count](const QString&) {
        if (socket->property("greeted").toBool()) return;
        socket->setProperty("greeted", true);
        Message hello;
        hello.type = MessageType::Hello;
        hello.version = kProtocolVersion;
        hello.room = kRoom;
        socket->sendTextMessage(QString::fromStdString(WriteMessage(hello)));
        for (int i = 1; i <= count; ++i) {
          Message error;
          error.type = MessageType::Error;
          error.text = "error " + std::to_string(i);
          socket->sendTextMessage(QString::fromStdString(WriteMessage(error)));
        }
      });
    });
  }
  quint16 Port() const { return server_.serverPort(); }
  int connections = 0;
  int closed = 0;

 private:
  QWebSocketServer server_;
};

// The room's errors show in the status line, each replacing the last, with
// no box to close; a stream of them closes the connection for good, and
// "Back" stays within reach.
TEST_F(NetworkGame, TheRoomsErrorsShowInOneLineAndAStreamOfThemEndsTheConnection) {
  struct Case {
    int errors;
    bool closes;
    QString shown;
  };
  const Case cases[] = {
      {2, false, QStringLiteral("error 2")},
      {40, true,
       QStringLiteral("The game stopped listening to the room: it sent one error after another.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors);
    ErrorRoom room(c.errors);
    ASSERT_TRUE(Click(menu().joingamebutton));
    panel().addressedit->clear();
    panel().roomedit->clear();
    Type(panel().addressedit, QStringLiteral("127.0.0.1:%1").arg(room.Port()));
    Type(panel().roomedit, QString::fromLatin1(kRoom));
    ASSERT_TRUE(Click(panel().connectbutton));
    ASSERT_TRUE(RunUntil([&] { return panel().netstatus->text() == c.shown; }))
        << panel().netstatus->text().toStdString();
    RunFor(200);
    EXPECT_EQ(panel().netstatus->text(), c.shown);
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.size() << " boxes";
    if (c.closes) {
      EXPECT_EQ(table().status(), QStringLiteral("closed"));
      // The connection let go is deleted once the event loop is back on top.
      EXPECT_TRUE(RunUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return room.closed == 1;
      }));
      RunFor(300);
      EXPECT_EQ(room.connections, 1) << "a room that only refuses is not tried again";
    } else {
      EXPECT_EQ(room.closed, 0);
    }
    ASSERT_TRUE(Click(panel().netbackbutton));
    EXPECT_TRUE(menu().mainmenupanel->isVisible());
  }
}

// Whether a label shows its text as written, markup and all.
bool ShowsAsWritten(const QLabel* label) {
  return label->textFormat() == Qt::PlainText ||
         (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// Names come from other computers: every label and tip that shows one shows
// it as written. At a joined seat only its own player is offered in the
// market, and saving is said at once to be the host's.
TEST_F(NetworkGame, AJoinedScreenShowsNamesAsWrittenAndOffersOnlyWhatItMayDo) {
  const std::string name = "<u>Zoe</u>";
  const QString shown = QString::fromStdString(name);
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_NO_FATAL_FAILURE(OpenRoom(server, 4242u, false, false, name));
  OtherComputer host(server.Port());
  host.Take(kRoom, 1);
  ASSERT_NO_FATAL_FAILURE(TakeSeatTwo(server));
  // Saving: the host's, said before any slot is offered.
  ASSERT_TRUE(Click(ingame().saveandexitbutton));
  SavePanel& save = *ingame().savepanel;
  for (QPushButton* slot : save.savebutton) EXPECT_FALSE(slot->isVisible());
  EXPECT_TRUE(save.savenote->isVisible());
  EXPECT_EQ(save.savenote->text(),
            QStringLiteral("Only the host can save a game played across machines."));
  EXPECT_TRUE(save.quitseasonbutton->isVisible()) << "leaving stays this computer's to do";
  ASSERT_TRUE(Click(save.savecancelbutton));

  // The market: seat 2's player alone, who may buy.
  ASSERT_TRUE(Click(ingame().buysellstocksbutton));
  auto& market = PageAt<MarketPage>(TForm1::Market);
  ASSERT_EQ(market.ListBox1->count(), 1);
  EXPECT_EQ(market.ListBox1->item(0)->text(), QStringLiteral("2. Ruth"));
  EXPECT_FALSE(market.marketnote->isVisible());
  market.ListBox1Click(0);
  EXPECT_EQ(market.marketPlayer(), 2);
  EXPECT_TRUE(market.buybutton->isEnabled());
  ASSERT_TRUE(Click(market.buyselldonebutton));

  host.Act(Act(ActionKind::StartHeat));
  ASSERT_TRUE(RunUntil([&] { return page() == TForm1::Bet && game.currentPlayer == 1; }));
  EXPECT_EQ(bet().wholab->text(), shown + QStringLiteral(" is placing bets…"));
  for (QWidget* page : {form().page(TForm1::Bet), form().page(TForm1::InGameMenu)}) {
    for (const QLabel* label : page->findChildren<QLabel*>()) {
      if (label->text().contains(shown)) {
        EXPECT_TRUE(ShowsAsWritten(label)) << label->objectName().toStdString();
      }
    }
    for (const QTableWidget* grid : page->findChildren<QTableWidget*>()) {
      for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
          const QTableWidgetItem* item = grid->item(r, c);
          if (item && item->toolTip().contains(QStringLiteral("<u>"))) {
            EXPECT_FALSE(Qt::mightBeRichText(item->toolTip())) << item->toolTip().toStdString();
          }
        }
      }
    }
  }
  EXPECT_TRUE(errors.messages.empty());
}

// Watching, nobody at this computer trades: the market says why.
TEST_F(NetworkGame, AWatchersMarketSaysThatThePlayersTradeAtTheirOwnComputers) {
  RoomServer server(ServerLimits{}, LogLevel::Quiet);
  ASSERT_NO_FATAL_FAILURE(OpenRoom(server, 4242u));
  OtherComputer host(server.Port());
  host.Take(kRoom, 1);
  ASSERT_NO_FATAL_FAILURE(TakeSeatTwo(server, true));
  ASSERT_TRUE(Click(ingame().buysellstocksbutton));
  auto& market = PageAt<MarketPage>(TForm1::Market);
  EXPECT_EQ(market.ListBox1->count(), 0);
  EXPECT_TRUE(market.marketnote->isVisible());
  EXPECT_EQ(market.marketnote->text(), QStringLiteral("The players trade at their own computers."));
}

// The host's lobby shows the room's chat, how many watch, and who of the
// other computers' players left and came back.
TEST_F(NetworkGame, TheHostsLobbyShowsTheChatTheWatchersAndWhoLeftAndCameBack) {
  ASSERT_NO_FATAL_FAILURE(HostWithAnOpenSeat());
  ChatPanel& chat = *panel().lobbychat;
  EXPECT_TRUE(chat.isVisible());
  auto lines = [&] { return chat.chatlines->toPlainText(); };

  auto joiner = std::make_unique<OtherComputer>(table().port());
  joiner->Take(table().room(), 2);
  std::string token;
  for (const Message& m : joiner->received)
    if (m.type == MessageType::Join && m.seat == 2) token = m.token;
  Message hi;
  hi.type = MessageType::Chat;
  hi.text = "hi <b>all</b>";
  joiner->Send(hi);
  ASSERT_TRUE(RunUntil([&] { return lines().contains(QStringLiteral("Rorid: hi <b>all</b>")); }))
      << lines().toStdString();

  OtherComputer watcher(table().port());
  Message watch;
  watch.type = MessageType::Spectate;
  watch.room = table().room();
  watcher.Send(watch);
  ASSERT_TRUE(RunUntil([&] {
    return panel().watcherslabel->text() == QStringLiteral("Watching without a seat: 1");
  })) << panel().watcherslabel->text().toStdString();
  EXPECT_TRUE(panel().watcherslabel->isVisible());

  joiner.reset();
  ASSERT_TRUE(RunUntil([&] { return lines().endsWith(QStringLiteral("Rorid left.\n")); }))
      << lines().toStdString();
  OtherComputer back(table().port());
  Message again;
  again.type = MessageType::Join;
  again.room = table().room();
  again.seat = 2;
  again.token = token;
  back.Send(again);
  ASSERT_TRUE(RunUntil([&] { return lines().endsWith(QStringLiteral("Rorid is back.\n")); }))
      << lines().toStdString();
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace pastura
