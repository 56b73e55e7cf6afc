// The running program: the six windows, created in the game's order (main
// window, information dialog, yes/no dialog, 2D race window, event window, 3D
// window), the real dialogs installed for ShowMessage and Ask. main() makes
// one and runs the event loop; window tests make one in a scratch directory.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "game/actions.h"
#include "meeting/meeting_state.h"
#include "platform/command_line.h"

class QWidget;

namespace pastura {

class MainWindow;
using TForm1 = MainWindow;
class InformationDialog;
using TForm2 = InformationDialog;
class YesNoDialog;
using TForm4 = YesNoDialog;
class EventWindow;
using TForm5 = EventWindow;
class SceneWindow3d;
using TForm6 = SceneWindow3d;
class WaveList;
class GamepadInput;
class RaceWindow2d;
using TForm3 = RaceWindow2d;
class NetworkTable;
struct Outcome;
struct NewGameForm;
struct Message;
struct HostedRoom;

class Program : public ActionSink {
 public:
  explicit Program(const CommandLine& commandLine);
  ~Program() override;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; its activation brings up the menu or the first-run panel.
  void Start();

  TForm1& form1() const { return *form1_; }
  TForm2& form2() const { return *form2_; }
  TForm4& form4() const { return *form4_; }
  QWidget& form3() const { return *form3_; }
  TForm5& form5() const { return *form5_; }
  TForm6& form6() const { return *form6_; }
  GamepadInput& pads() const { return *pads_; }

  // What the pages and the event window send: the meeting applies it, and
  // this shows what comes of it (messages, news, the race, the offer, the
  // page of the meeting's next stage).
  // In a game across machines it goes to the room instead, and what the
  // room applied is shown as it arrives.
  void Send(const Action& action) override;
  // This computer's place in a game across machines.
  NetworkTable& network() const { return *network_; }
  // What the games played at this table do besides the rules (by default:
  // offers, news, recorded races and the game's files).
  void setPlayedMeeting(const MeetingOptions& options);
  // The games at this table without event offers and news (drivers and
  // tests of the heat's own pages, which no event window interrupts).
  void PlayWithoutEvents();

 private:
  // What came of an applied action: messages, news, the race, the offer,
  // the page of the meeting's next stage.
  void ShowOutcome(const Action& action, Stage before, const Outcome& out);
  // A game across machines taken whole from its host: the page its stage shows.
  void ShowFollowedGame();
  // Leaves a game across machines: the player's own registry comes back.
  void LeaveNetworkGame();
  // The player quits a game across machines (the question was answered).
  void QuitNetworkGame();
  // Hosts the new-game page's game with `here` played at this computer.
  void HostGame(const NewGameForm& form, const std::vector<int>& here);
  // Hosts the game saved in `slot`, its seats played here as when it was saved.
  void HostSavedGame(int slot);
  // Opens the room `create` asks for and shows its lobby.
  // A saved game hosted here again opens under its room's old code (`again`).
  void OpenRoom(Message create, const HostedRoom& again);
  // The room's seats or the connection changed.
  void ShowSeats();
  // Shows the last recorded race in the race window it is meant for.
  // `startNow`: the heat's race of a game across machines, which starts on
  // every screen as it arrives rather than when each player presses Start.
  void ShowRace(bool in3d, bool startNow = false);
  // "Result only": no race window; a short bell and the heat's results.
  void ShowResultOnly();
  // A race window handed back after showing a race.
  void RaceShown();
  // The pages' and dialogs' text at `percent` (the player's setting).
  void ScaleTexts(int percent);

  class FitOnShow : public QObject {
   protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
  };
  FitOnShow fitOnShow_;
  bool textScaled_ = false;

  // Gives the controls their screen-reader names and descriptions, and
  // remembers which it gave so that a change of language can say them again.
  void DescribeAll();
  // The names and descriptions given, in the language now in use.
  void DescribeAgain();
  struct Described {
    QPointer<QWidget> control;
    QString name;
    QString description;
  };
  std::vector<Described> described_;

  TForm1* form1_ = nullptr;  // owned by its host
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<WaveList> raceWaves_;
  QWidget* form3_ = nullptr;  // owned by its host, or by this when not hosted
  QWidget* form3Owner_ = nullptr;
  std::unique_ptr<TForm5> form5_;
  TForm6* form6_ = nullptr;  // owned by its host
  QWidget* form6Owner_ = nullptr;
  TForm3* race_ = nullptr;  // form3_ as the race window it is
  bool offerOpen_ = false;
  bool raceHeld_ = false;  // a network game's heat race on the screen holds the room's news
  MeetingOptions played_;
  std::unique_ptr<GamepadInput> pads_;
  std::unique_ptr<NetworkTable> network_;
};

}  // namespace pastura
