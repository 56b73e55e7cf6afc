// The panels of a game across machines on page 0. Joining: the address, the
// room's code and password, the games found on the local network, then the
// room's seats to take one or to watch. Hosting: first where the room is
// held (this computer or a server) and its password; then, in the lobby,
// where others join, the room's code, who holds each seat, how many watch,
// the room's chat, and "Start" once every open seat is taken. The room's
// last error shows in the status line.
#pragma once

#include <QFrame>
#include <QUrl>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pastura {

class ChatPanel;
class LanFinder;
struct LanGame;
class MainMenuPage;
class NetworkTable;

// Where a game hosted here holds its room, and the password joining asks.
struct HostPlace {
  QUrl server;  // empty: a room server on this computer
  std::string password;
};

class NetworkPanel : public QFrame {
  Q_OBJECT

 public:
  explicit NetworkPanel(MainMenuPage& menu);

  QLabel* netcaption;
  QLabel* addresslabel;
  QLineEdit* addressedit;
  QLabel* roomlabel;
  QLineEdit* roomedit;
  QLabel* passwordlabel;
  QLineEdit* passwordedit;
  QLabel* foundlabel;
  QListWidget* foundlist;  // games found on the local network
  QLabel* joinaddresses;   // hosting: where others join, and the room's code
  QListWidget* seatlist;   // the room's seats
  QLabel* watcherslabel;   // the lobby: how many watch without a seat
  QWidget* lobbychatarea;  // the lobby: the room's chat
  ChatPanel* lobbychat;
  QRadioButton* hostherebox;    // "This computer holds the game"
  QRadioButton* hostserverbox;  // "A server holds it:"
  QLineEdit* serveredit;
  QLabel* hostpasswordlabel;
  QLineEdit* hostpasswordedit;
  QLabel* hosthint;
  QLabel* netstatus;
  QPushButton* connectbutton;
  QPushButton* takeseatbutton;
  QPushButton* watchbutton;
  QPushButton* hostnextbutton;
  QPushButton* hoststartbutton;
  QPushButton* netbackbutton;

  // Where the panel's game across machines is played, and what enters it.
  void setTable(NetworkTable* table) { table_ = table; }
  void setEnterGame(std::function<void()> enter) { enterGame_ = std::move(enter); }

  // "Join network game": the address form.
  void OpenJoin();
  // "Host network game" (or a saved game hosted): where the room is held
  // and its password; "Next" goes on with `next`, which hosts.
  void OpenHost(std::function<void()> next);
  // What the host form chose last.
  const HostPlace& hostPlace() const { return place_; }
  // A game hosted here: its room's lobby.
  void OpenLobby();
  // The room, its seats or the connection changed.
  void Redraw();
  // The search for games on the local network (tests aim it at the loopback).
  LanFinder& finder() { return *finder_; }
  // A game found on the local network: shown in the list to pick.
  void AddFoundGame(const QString& address, const QString& room, const QString& host,
                    int openSeats);

  void connectbuttonClick();
  void hostnextbuttonClick();
  void takeseatbuttonClick();
  void watchbuttonClick();
  void hoststartbuttonClick();
  void netbackbuttonClick();

 private:
  enum class Mode { Join, Seats, Host, Lobby };
  // Every control's visibility and state, from the mode and the room.
  void UpdateControls();
  int ChosenSeat() const;

  // Adds the rooms of a game that answered the search.
  void Found(const LanGame& found);

  MainMenuPage& menu_;
  QFrame* frame_ = nullptr;
  LanFinder* finder_ = nullptr;
  NetworkTable* table_ = nullptr;
  std::function<void()> enterGame_;
  std::function<void()> hostNext_;
  HostPlace place_;
  Mode mode_ = Mode::Join;
};

}  // namespace pastura
