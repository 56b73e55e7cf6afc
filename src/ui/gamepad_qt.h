// Game pads through SDL2's GameController API, played as the keyboard is:
// each press becomes the key it stands for (ui/gamepad_map.h), sent to the
// control with the focus. Every pad plugged in plays, so the players of a
// hot-seat game can each hold one; pads plugged in or out while the game runs
// are taken up or let go. SDL is polled from a Qt timer on the user-interface
// thread.
#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "ui/gamepad_map.h"

class QLineEdit;
class QWidget;
union SDL_Event;
struct _SDL_GameController;

namespace pastura {

// `field` takes digits only (a cow's number, a stake, a count): a pad turns
// its characters through the digits, where other fields turn through letters.
void MarkDigitsField(QLineEdit* field);

class GamepadInput : public QObject {
 public:
  explicit GamepadInput(QObject* parent = nullptr);
  ~GamepadInput() override;
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // Starts SDL's game controllers and takes up the pads plugged in. SDL is
  // polled every 16 ms while a pad is open; with none, once a second and
  // whenever /dev/input changes. False (and said on stderr) when SDL cannot;
  // the game then plays without pads.
  bool Start();
  // How often SDL is polled now, in ms; 0 before Start.
  int pollInterval() const;
  // What Start does: the program opens the in-game menu when a game is at it.
  void setMenuAction(std::function<void()> open) { menu_ = std::move(open); }

  // The pads taken up.
  int padCount() const { return static_cast<int>(pads_.size()); }
  // Handles what the pads did since the last poll (the timer calls it).
  void Poll();

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    StickDirections stick;
  };
  void Handle(const SDL_Event& event);
  void Open(int deviceIndex);
  void Send(PadKey key);
  // Moves the focus, or sets the focused text field.
  void Move(PadDirection direction);
  // The poll's pace for the pads open now.
  void PollAtPace();

  bool started_ = false;
  std::map<int, Pad> pads_;  // by SDL's instance id
  std::function<void()> menu_;
  QTimer poll_;
  QFileSystemWatcher devices_;  // /dev/input, for pads plugged in
  QElapsedTimer clock_;
};

}  // namespace pastura
