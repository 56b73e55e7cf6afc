#include "shell/program_qt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "events/event_window.h"
#include "game/problem_report.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "game/scope_guard.h"
#include "game/services.h"
#include "game/table_seats.h"
#include "meeting/autorun.h"
#include "meeting/bet_page.h"
#include "meeting/chat_panel.h"
#include "meeting/game_session.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/meeting_engine.h"
#include "meeting/new_game.h"
#include "meeting/night_record.h"
#include "meeting/race_rows.h"
#include "meeting/results_page.h"
#include "net/protocol.h"
#include "platform/asset_catalog.h"
#include "platform/scaled_host_view.h"
#include "platform/sdl_sound_qt.h"
#include "platform/translation_qt.h"
#include "race/race2d_host_view.h"
#include "race/race2d_window.h"
#include "race/race3d_run.h"
#include "race/race3d_window.h"
#include "race/race_pace.h"
#include "race/race_replay.h"
#include "shell/control_descriptions.h"
#include "shell/main_menu_page.h"
#include "shell/main_window.h"
#include "shell/network_panel.h"
#include "shell/network_table_qt.h"
#include "shell/new_game_page.h"
#include "shell/page_table_qt.h"
#include "shell/settings_qt.h"
#include "shell/start_up.h"
#include "ui/accessibility_qt.h"
#include "ui/dialogs_qt.h"
#include "ui/error_report_qt.h"
#include "ui/gamepad_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/text_scale_qt.h"

namespace pastura {

namespace {
// A control's name or description in the language in use.
Shown InLanguage(const char* context) {
  return [context](std::string_view english) {
    return QCoreApplication::translate(context, std::string(english).c_str()).toStdString();
  };
}

// What a control does, for a screen reader: by the panel it is on and its
// name, or by its name alone.
QString DescriptionOf(const QWidget* control) {
  const std::string name = control->objectName().toStdString();
  const Shown shown = InLanguage("ControlDescription");
  if (const QWidget* panel = control->parentWidget()) {
    const std::string inPanel =
        ControlDescription(panel->objectName().toStdString() + "/" + name, shown);
    if (!inPanel.empty()) return QString::fromStdString(inPanel);
  }
  return QString::fromStdString(ControlDescription(name, shown));
}

QString NameOf(const QWidget* control) {
  return QString::fromStdString(
      ControlName(control->objectName().toStdString(), InLanguage("ControlName")));
}

LanePalette LanePaletteOf(const GameSettings& settings) {
  return settings.colourSafeLanes ? LanePalette::ColourSafe : LanePalette::Standard;
}

// "Use 3d race engine" on the settings page picks the 3D window for the heat.
bool Use3dRace() {
  return CurrentSettings().use3dRace;
}

// Gives the screen to another window, which `open` shows. When opening it
// throws, `back` hides what was opened and the main window takes the screen
// back before the failure goes on to be reported: the player is never left
// with nothing on the screen.
template <typename Open, typename Back>
void HandOver(TForm1& main, Open open, Back back) {
  main.ReleaseScreen();
  ScopeGuard guard([&] {
    back();
    main.TakeScreen();
  });
  open();
  guard.Dismiss();
}
}  // namespace

Program::Program(const CommandLine& commandLine) {
  // A game played at this table keeps its files and records its races.
  played_.recordRaces = true;
  played_.keepFiles = true;
  SetMeetingOptions(played_);
  InstallKeyboard();
  // The player's settings, before any window is made; "-window" asks for a
  // window this time without changing what is stored.
  std::string settingsProblem;
  CurrentSettings() = ReadGameSettings(&settingsProblem);
  if (!settingsProblem.empty()) ReportError(settingsProblem);
  if (commandLine.windowed) CurrentSettings().fullScreen = false;
  // The language before any window is made, so that each is made in it.
  SetLanguage(QString::fromStdString(CurrentSettings().language));
  SoundDevice::Instance().SetLevels(CurrentSettings().EffectsLevel(),
                                    CurrentSettings().MusicLevel());
  form1_ = new TForm1(commandLine);
  form2_ = std::make_unique<TForm2>();
  form4_ = std::make_unique<TForm4>();
  SetDialogPresenter(std::make_unique<WindowDialogPresenter>(*form2_, *form4_));
  // A mesh or picture the game goes on without is shown in the error box.
  SetProblemReport([](const std::string& message) { ReportError(message); });

  raceWaves_ = std::make_unique<SdlWaveList>(kRaceWaveFolder, RaceWaveList());
  TForm1* main = form1_;
  auto* race = new TForm3(*raceWaves_, [this, main](TForm3::HandBack to) {
    if (to == TForm3::HandBack::MainMenu) {
      // Back from autoruns the prompt is gone: put the menu up even when the
      // window system does not report the activation.
      main->TakeScreen();
      main->ShowPage(TForm1::MainMenu);
      main->FormActivate();
      return;
    }
    RaceShown();
  });
  race->setAutorunLoop(RunAutoruns);
  race->setBoardTexts(MeetingRaceBoard());
  ScaledHost* raceHost = HostRaceWindow(*race, commandLine);
  form3Owner_ = raceHost;
  form3_ = race;
  race_ = race;
  // Closing the race window in a game asks first; once closed, the program ends.
  raceHost->setCloseGuard([] { return LeaveGameAsked(kQuitGameQuestion); });
  QObject::connect(raceHost, &ScaledHost::closed, raceHost, [main] { main->Quit(); });
  if (!CurrentSettings().fullScreen) raceHost->SetMode(DisplayMode::Windowed);
  // The 3D window (races, intro, credits) on the same screen, shown and
  // hidden as it shows and hides itself.
  form6_ = new TForm6;
  auto* sceneHost = new ScaledHost(
      form6_, form6_->size(),
      CurrentSettings().fullScreen ? DisplayMode::FullScreen : DisplayMode::Windowed);
  sceneHost->setFollowContent(true);
  form6Owner_ = sceneHost;
  // A changed setting takes effect at once.
  auto applyMode = [main, raceHost, sceneHost](DisplayMode mode) {
    main->SetFullScreen(mode == DisplayMode::FullScreen);
    raceHost->SetMode(mode);
    sceneHost->SetMode(mode);
  };
  race->setLanePalette(LanePaletteOf(CurrentSettings()));
  form6_->setLanePalette(LanePaletteOf(CurrentSettings()));
  SetSettingsApplier([this, applyMode, race](const GameSettings& s) {
    SoundDevice::Instance().SetLevels(s.EffectsLevel(), s.MusicLevel());
    race->setLanePalette(LanePaletteOf(s));
    form6_->setLanePalette(LanePaletteOf(s));
    ScaleTexts(s.textPercent);
    applyMode(s.fullScreen ? DisplayMode::FullScreen : DisplayMode::Windowed);
    // Every open window's texts are made again in the language; the page on
    // the screen is the settings page, whose texts are all its own.
    SetLanguage(QString::fromStdString(s.language));
    DescribeAgain();
  });
  // F11 and Alt+Enter switch every window at once for this run; the settings
  // page shows the switch and stores it only when the player saves there.
  ScaledHost::SetModeSwitch([applyMode](DisplayMode mode) {
    CurrentSettings().fullScreen = mode == DisplayMode::FullScreen;
    applyMode(mode);
  });
  InstallPages(*form1_);
  form1_->setActionSink(this);
  // A game across machines: what the room applied is shown as this table
  // shows what it applies itself.
  NetworkTable::Shows shows;
  shows.outcome = [this](const Action& action, Stage before, const Outcome& out) {
    ShowOutcome(action, before, out);
  };
  shows.reloaded = [this] {
    if (network_->playing()) ShowFollowedGame();
    form1_->mainMenu().networkpanel->Redraw();
  };
  shows.lobby = [this] { ShowSeats(); };
  shows.chat = [](int seat, const std::string& text) {
    HearChat(seat, text);
    ChatPanel::RedrawAll();
  };
  shows.message = [](const std::string& text) { ShowMessage(text); };
  shows.leave = [this] { QuitNetworkGame(); };
  network_ = std::make_unique<NetworkTable>(std::move(shows));
  NetworkPanel* networkPanel = form1_->mainMenu().networkpanel;
  networkPanel->setTable(network_.get());
  networkPanel->setEnterGame([this] {
    network_->setPlaying(true);
    ShowFollowedGame();
  });
  form1_->mainMenu().loadpanel->setHostSlot([this, networkPanel](int slot) {
    networkPanel->OpenHost([this, slot] { HostSavedGame(slot); });
  });
  if (auto* newGame = dynamic_cast<NewGamePage*>(form1_->page(TForm1::NewGame))) {
    newGame->setHost(
        [this](const NewGameForm& form, const std::vector<int>& here) { HostGame(form, here); });
  }
  // "Replay race" on the results page: the race window the heat was shown in
  // runs it again from its recording, as it ran it the first time.
  if (auto* results = dynamic_cast<ResultsPage*>(form1_->page(TForm1::Results))) {
    results->setReplayRace([this] { ShowRace(LastRace().in3d); });
  }
  // The autorun prompt's "OK": the same hand-over, for a batch of autoruns.
  form1_->mainMenu().Panel23->setOpenRaceWindow([this, main, race](int count) {
    HandOver(
        *main,
        [race, count] {
          SoundDevice::Instance().Open();
          race->PrepareForAutoruns(count);
          race->Open();
        },
        [this, main] {
          form3Owner_->hide();
          main->FormActivate();
        });
  });

  form5_ = std::make_unique<TForm5>();
  form5_->setSend([this](const Action& action) { Send(action); });
  sceneHost->setCloseGuard([] { return LeaveGameAsked(kQuitGameQuestion); });
  QObject::connect(sceneHost, &ScaledHost::closed, sceneHost, [main] { main->Quit(); });
  form6_->setCloseGuard([] { return LeaveGameAsked(kQuitGameQuestion); },
                        [main = form1_] { main->Quit(); });
  form6_->setDataDirectory(QString::fromStdString(DataPath()));
  form6_->setBoardTexts(MeetingRaceBoard());
  form6_->setHandBack([this] { RaceShown(); });
  // "View intro", "Thanks to" and the first-run panel's OK: the 3D window
  // takes the screen in intro or credits mode and hands back to the menu.
  form6_->setIntroMusicFile(QString::fromUtf8(kIntroWaveFile));
  form6_->setIntroHandBack([main = form1_] {
    main->TakeScreen();
    main->ShowPage(TForm1::MainMenu);
    main->FormActivate();
  });
  form1_->mainMenu().setOpenSceneWindow([this, main = form1_](int mode) {
    HandOver(
        *main,
        [this, mode] {
          game.sceneMode = mode;
          form6_->Open();
        },
        [this, main] {
          form6_->hide();
          main->ShowPage(TForm1::MainMenu);
        });
  });
  // Game pads play as the keyboard does; Start opens the in-game menu
  // whenever the game is at it (from the pages it leads to).
  pads_ = std::make_unique<GamepadInput>();
  pads_->setMenuAction([main] {
    if (meeting.stage == Stage::Menu && main->isVisible()) main->ShowPage(TForm1::InGameMenu);
  });
  // Started once the menu is up: looking for pads is not worth a slower start.
  QTimer::singleShot(0, pads_.get(), [pads = pads_.get()] { pads->Start(); });
  ScaleTexts(CurrentSettings().textPercent);
  // A page's texts are filled as it is entered, a dialog's as it opens: each
  // is fitted again then.
  QObject::connect(form1_->Notebook, &QStackedWidget::currentChanged, form1_, [main] {
    QTimer::singleShot(0, main, [main] { FitTexts(main->Notebook->currentWidget()); });
  });
  for (QWidget* dialog : {static_cast<QWidget*>(form2_.get()), static_cast<QWidget*>(form4_.get()),
                          static_cast<QWidget*>(form5_.get())}) {
    dialog->installEventFilter(&fitOnShow_);
  }
  DescribeAll();
}

void Program::DescribeAll() {
  std::vector<Described> given;
  auto entry = [&given](const QWidget* control) -> Described& {
    for (Described& d : given) {
      if (d.control == control) return d;
    }
    return given.emplace_back(Described{const_cast<QWidget*>(control), {}, {}});
  };
  const auto name = [&entry](const QWidget* control) {
    QString called = NameOf(control);
    if (!called.isEmpty()) entry(control).name = called;
    return called;
  };
  const auto describe = [&entry](const QWidget* control) {
    QString what = DescriptionOf(control);
    if (!what.isEmpty()) entry(control).description = what;
    return what;
  };
  for (QWidget* window : {static_cast<QWidget*>(form1_), static_cast<QWidget*>(form2_.get()),
                          static_cast<QWidget*>(form4_.get()), form3_,
                          static_cast<QWidget*>(form5_.get()), static_cast<QWidget*>(form6_)}) {
    DescribeControls(window, name, describe);
  }
  // Only what the controls took is the game's to say again: a control named
  // by its caption keeps that.
  for (Described& d : given) {
    if (!d.control) continue;
    if (d.control->accessibleName() != d.name) d.name.clear();
    if (d.control->accessibleDescription() != d.description) d.description.clear();
    if (!d.name.isEmpty() || !d.description.isEmpty()) described_.push_back(d);
  }
}

void Program::DescribeAgain() {
  for (Described& d : described_) {
    if (!d.control) continue;
    if (!d.name.isEmpty() && d.control->accessibleName() == d.name) {
      d.name = NameOf(d.control);
      d.control->setAccessibleName(d.name);
    }
    if (!d.description.isEmpty() && d.control->accessibleDescription() == d.description) {
      d.description = DescriptionOf(d.control);
      d.control->setAccessibleDescription(d.description);
    }
  }
}

void Program::ScaleTexts(int percent) {
  // Text at the size it was made with needs nothing done until it was changed.
  if (percent == 100 && !textScaled_) return;
  textScaled_ = true;
  for (QWidget* window :
       {static_cast<QWidget*>(form1_), static_cast<QWidget*>(form2_.get()),
        static_cast<QWidget*>(form4_.get()), static_cast<QWidget*>(form5_.get())}) {
    if (window) ScaleText(window, percent);
  }
}

bool Program::FitOnShow::eventFilter(QObject* watched, QEvent* event) {
  // After the dialog's own show has put its text in.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* dialog = static_cast<QWidget*>(watched);
    QTimer::singleShot(0, dialog, [dialog] { FitTexts(dialog); });
  }
  return false;
}

Program::~Program() {
  network_.reset();
  pads_.reset();
  SetSettingsApplier({});
  SetDialogPresenter(nullptr);
  SetProblemReport(nullptr);
  ScaledHost::SetModeSwitch({});
  delete form6Owner_;
  form5_.reset();
  delete form3Owner_;
  raceWaves_.reset();
  form4_.reset();
  form2_.reset();
  delete form1_->host();
  SoundDevice::Instance().Close();
}

void Program::Start() {
  form1_->TakeScreen();
}

namespace {

// The page a stage of the meeting shows.
int PageOfStage(Stage stage, ActionKind after) {
  switch (stage) {
    case Stage::NoGame:
      return after == ActionKind::EndGame ? TForm1::HighScore : TForm1::MainMenu;
    case Stage::Menu:
      return TForm1::InGameMenu;
    case Stage::Betting:
    case Stage::Offer:
      return TForm1::Bet;
    case Stage::Conditions:
      return TForm1::Conditions;
    case Stage::Results:
      return TForm1::Results;
    case Stage::End:
      return TForm1::End;
  }
  return TForm1::MainMenu;
}

}  // namespace

void Program::setPlayedMeeting(const MeetingOptions& options) {
  played_ = options;
  SetMeetingOptions(options);
}

void Program::PlayWithoutEvents() {
  MeetingOptions options = played_;
  options.offers = false;
  options.news = false;
  setPlayedMeeting(options);
}

void Program::Send(const Action& sent) {
  Action action = sent;
  // Which race window shows the heat is the player's setting.
  if (action.kind == ActionKind::RunRace) action.flag = Use3dRace();
  if (Seats().network) {
    switch (action.kind) {
      case ActionKind::Abandon:
        LeaveNetworkGame();
        return;
      case ActionKind::SaveGame:
        // The host keeps the game in its own slot and leaves; the remote
        // seats open again when it is loaded to be hosted.
        if (!network_->hosting()) {
          ShowMessage("Only the host can save a game played across machines.");
          return;
        }
        SaveGame(action.number, action.text);
        // The night beside its slot, and the autosave set aside once the
        // slot holds the game, as at one table.
        if (meeting.options.keepFiles) WriteNightFile(SlotNightFile(action.number), meeting.night);
        StoreHostedSeats(action.number, {Seats().here.begin(), Seats().here.end()});
        StoreHostedRoom(action.number, network_->KeptRoom());
        if (action.flag) return;
        if (meeting.options.keepFiles) SetSavedGameAside();
        LeaveNetworkGame();
        return;
      default:
        network_->Send(action);
        return;
    }
  }
  if (meeting.stage == Stage::NoGame) SetMeetingOptions(played_);
  const Stage before = meeting.stage;
  const Outcome out = Apply(action);
  if (!out.refusal.empty()) return;  // nothing a page offers is refused; nothing changed
  // A game saved at one table leaves no seats of a game across machines behind.
  if (action.kind == ActionKind::SaveGame) {
    StoreHostedSeats(action.number, {});
    StoreHostedRoom(action.number, {});
  }
  ShowOutcome(action, before, out);
}

void Program::ShowOutcome(const Action& action, Stage before, const Outcome& out) {
  TForm1& main = *form1_;
  const bool turnBegan =
      (action.kind == ActionKind::StartHeat || action.kind == ActionKind::Done ||
       action.kind == ActionKind::CloseOffer || action.kind == ActionKind::ComputerTurn) &&
      (meeting.stage == Stage::Betting || meeting.stage == Stage::Offer);
  if (turnBegan) {
    // Each player's page opens fresh for them, before the prompt to pass
    // the screen over: nothing of the last player's bets shows behind it.
    if (main.Notebook->currentIndex() == TForm1::Bet) {
      main.page(TForm1::Bet)->Enter();
    } else {
      main.ShowPage(TForm1::Bet);
    }
  }
  // What the room sends next waits while the player reads.
  if (Seats().network) network_->Hold();
  ScopeGuard read([this] {
    if (Seats().network) network_->Release();
  });
  for (const Notice& notice : out.notices) {
    // Hot seat: the next human is named before the turn, unless the players
    // turned it off. Across machines the screen is passed only to a seat
    // played here, and only when another seat shares this computer with it;
    // a rule's message goes to the seat it is for.
    if (notice.kind == Notice::Kind::PassTo && !CurrentSettings().passMessage) continue;
    if (notice.kind == Notice::Kind::PassTo && Seats().network &&
        !(PlaysHere(notice.seat) && Seats().here.size() > 1))
      continue;
    if (notice.kind == Notice::Kind::Message && !PlaysHere(notice.seat ? notice.seat : action.seat))
      continue;
    if (DialogPresenter* dialogs = CurrentDialogPresenter()) dialogs->PresentMessage(notice.text);
  }
  for (const NewsItem& item : out.news) {
    PlayWave(item.wave);
    form5_->PresentNews(item);
  }
  read.Dismiss();
  if (Seats().network) network_->Release();
  if (out.raceRun) {
    if (CurrentSettings().racePace == RacePace::ResultOnly) {
      ShowResultOnly();
    } else {
      ShowRace(action.flag, Seats().network);
    }
    return;
  }
  if (meeting.stage == Stage::Offer) {
    // The offer's answers come back through Send while it is open. Another
    // computer's offer is answered there; the bet page says whose turn it is.
    if (offerOpen_) return;
    if (!PlaysHere(game.currentPlayer)) {
      if (main.Notebook->currentIndex() == TForm1::Bet) main.page(TForm1::Bet)->Enter();
      return;
    }
    offerOpen_ = true;
    ScopeGuard closed([this] { offerOpen_ = false; });
    form5_->PresentOffer(*offerInPlay.offer);
    return;
  }
  if (action.kind == ActionKind::Continue && meeting.stage == Stage::Menu &&
      !out.marketNews.empty()) {
    if (auto* results = dynamic_cast<ResultsPage*>(main.page(TForm1::Results))) {
      results->ShowMarketNews(out.marketNews);
      return;
    }
  }
  if (meeting.stage != before) {
    main.ShowPage(PageOfStage(meeting.stage, action.kind));
  } else if (Seats().network && main.Notebook->currentIndex() == TForm1::Bet &&
             (action.kind == ActionKind::PlaceBet || action.kind == ActionKind::BuyTip)) {
    // A bet or tip applied for the seat whose turn it is: its money and kinds.
    if (auto* bet = dynamic_cast<BetPage*>(main.page(TForm1::Bet))) bet->ShowBooked();
  }
  if (Seats().network && meeting.stage == Stage::NoGame) LeaveNetworkGame();
}

void Program::ShowFollowedGame() {
  TForm1& main = *form1_;
  if (!main.isVisible()) return;  // a race is on the screen: it hands back to the results
  main.ShowPage(PageOfStage(meeting.stage, ActionKind::StartHeat));
}

void Program::HostGame(const NewGameForm& form, const std::vector<int>& here) {
  Message create;
  create.type = MessageType::Create;
  create.action = NewGameAction(form);
  create.held = here;
  OpenRoom(std::move(create), {});
}

void Program::HostSavedGame(int slot) {
  const std::optional<Bytes> bytes = ReadSlotBytes(slot);
  if (!bytes) return;
  Message create;
  create.type = MessageType::Create;
  create.slot = *bytes;
  create.held = StoredHostedSeats(slot);
  // A game saved at one table is hosted with its first seat here.
  if (create.held.empty()) create.held = {1};
  OpenRoom(std::move(create), StoredHostedRoom(slot));
}

void Program::OpenRoom(Message create, const HostedRoom& again) {
  create.registry = EncodeRegistryFile();
  // The room plays what this table plays besides the rules.
  create.offers = played_.offers;
  create.news = played_.news;
  const HostPlace& place = form1_->mainMenu().networkpanel->hostPlace();
  create.password = place.password;
  std::string error;
  if (!network_->Host(create, static_cast<quint16>(CurrentSettings().networkPort), place.server,
                      error, again)) {
    ShowMessage(error);
    return;
  }
  form1_->ShowPage(TForm1::MainMenu);
  form1_->mainMenu().networkpanel->OpenLobby();
}

void Program::ShowSeats() {
  form1_->mainMenu().networkpanel->Redraw();
  // Who left or came back, and the room's last error, show in the chat.
  ChatPanel::RedrawAll();
  // Whose turn it is may have dropped or come back.
  TForm1& main = *form1_;
  if (main.Notebook->currentIndex() == TForm1::Bet && !PlaysHere(game.currentPlayer)) {
    if (auto* bet = dynamic_cast<BetPage*>(main.page(TForm1::Bet))) bet->ShowTurn();
  }
}

void Program::LeaveNetworkGame() {
  const bool ended = meeting.stage == Stage::NoGame;
  network_->Leave();
  form1_->mainMenu().networkpanel->hide();
  // The game across machines ran on the host's registry; the player's own
  // comes back, and nothing of the host's game is kept here.
  ResetMeetingState();
  SetMeetingOptions(played_);
  try {
    LoadRegistry();
  } catch (const FileError& error) {
    ReportError(error.what());
  }
  // The menu the join or host panel stood in for comes back.
  form1_->mainMenu().ShowMainMenu();
  if (!ended) form1_->ShowPage(TForm1::MainMenu);
}

void Program::QuitNetworkGame() {
  // The host gives its game up as a game at one table is given up: its
  // autosave goes. A joiner keeps no files of the host's game.
  if (meeting.options.keepFiles && meeting.gameInProgress) AbandonGame();
  LeaveNetworkGame();
}

void Program::ShowResultOnly() {
  PlayWave("finishbell");
  // No race is seen, so the order the cows came home in is said before the
  // payouts it explains.
  const std::string order = ResultOnlyOrder(LineupPanelText);
  if (DialogPresenter* dialogs = CurrentDialogPresenter(); dialogs && !order.empty())
    dialogs->PresentMessage(order);
  form1_->ShowPage(TForm1::Results);
}

void Program::ShowRace(bool in3d, bool startNow) {
  TForm1* main = form1_;
  // The pace the player chose; a race asked for again with "Replay race"
  // after "result only" is shown at the normal pace.
  const RacePace pace = CurrentSettings().racePace == RacePace::ResultOnly
                            ? RacePace::Normal
                            : CurrentSettings().racePace;
  race_->setPace(pace);
  form6_->setPace(pace);
  BeginRaceReplay();
  HandOver(
      *main,
      [this, in3d] {
        if (in3d) {
          game.sceneMode = kSceneRace;
          form6_->Open();
          return;
        }
        SoundDevice::Instance().Open();
        race_->setStartSequence(CurrentSettings().startSequence);
        race_->PrepareForRace();
        race_->Open();
      },
      [this] {
        EndRaceReplay();
        form6_->hide();
        form3Owner_->hide();
      });
  if (!startNow) return;
  // The game moves on here once the race has been watched to its end.
  network_->Hold();
  raceHeld_ = true;
  // Every screen starts it at the moment the room set.
  if (!in3d) {
    race_->startbutton->hide();
    network_->WhenRaceStarts([race = race_] {
      if (race->isVisible()) race->startbuttonClick();
    });
    return;
  }
  // The 3D scene is set up as its window first shows.
  network_->WhenRaceStarts([scene = form6_] {
    if (scene->start3dbutton->isVisible()) scene->start3dbuttonClick();
  });
}

// Both race windows hand back here, after the heat's race and after a replay:
// the game as the meeting left it, on its results.
void Program::RaceShown() {
  EndRaceReplay();
  if (raceHeld_) {
    raceHeld_ = false;
    network_->Release();
  }
  form1_->TakeScreen();
  if (meeting.stage == Stage::Results && form1_->Notebook->currentIndex() != TForm1::Results) {
    form1_->ShowPage(TForm1::Results);
  }
}

}  // namespace pastura
