#include "ui/gamepad_qt.h"

#include <SDL.h>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <cstdio>

#include "ui/keyboard_qt.h"

namespace pastura {

namespace {

// Read at the frame rate while a pad is open. With none, SDL is asked about
// new pads once a second, and at once when a device appears under
// /dev/input: an idle page must not wake the machine sixty times a second
// for a pad that is not there.
constexpr int kPollMs = 16;
constexpr int kWatchMs = 1000;
constexpr const char* kInputDevices = "/dev/input";
constexpr const char* kDigitsProperty = "padDigits";

PadButton ButtonOf(std::uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    default:
      return PadButton::Other;
  }
}

// Where a key goes, as the window system would hand it over: an open
// drop-down's focused control, else the focused widget (the screen's view
// while the game is drawn scaled; it passes the key to its content), else
// the active window.
QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

ControlKind KindOf(const QWidget* control) {
  if (auto* field = qobject_cast<const QLineEdit*>(control); field && !field->isReadOnly())
    return ControlKind::Text;
  if (qobject_cast<const QAbstractItemView*>(control) ||
      qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control)) {
    return ControlKind::Vertical;
  }
  if (qobject_cast<const QAbstractSlider*>(control) || qobject_cast<const QRadioButton*>(control) ||
      qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control)) {
    return ControlKind::Horizontal;
  }
  return ControlKind::Button;
}

}  // namespace

void MarkDigitsField(QLineEdit* field) {
  field->setProperty(kDigitsProperty, true);
}

GamepadInput::GamepadInput(QObject* parent) : QObject(parent) {
  poll_.setInterval(kWatchMs);
  connect(&poll_, &QTimer::timeout, this, &GamepadInput::Poll);
  connect(&devices_, &QFileSystemWatcher::directoryChanged, this, &GamepadInput::Poll);
}

int GamepadInput::pollInterval() const {
  return poll_.isActive() ? poll_.interval() : 0;
}

void GamepadInput::PollAtPace() {
  const int interval = pads_.empty() ? kWatchMs : kPollMs;
  if (poll_.interval() != interval) poll_.setInterval(interval);
}

GamepadInput::~GamepadInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::Start() {
  if (started_) return true;
  // The game's own event loop handles quitting; SDL must not take SIGINT.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL has no window of its own here: pads are read whichever window is in front.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "pastura: no game pads (%s)\n", SDL_GetError());
    return false;
  }
  started_ = true;
  // The pads already plugged in arrive as "added" events on the first poll.
  clock_.start();
  if (QFileInfo(QString::fromLatin1(kInputDevices)).isDir()) {
    devices_.addPath(QString::fromLatin1(kInputDevices));
  }
  PollAtPace();
  poll_.start();
  QTimer::singleShot(0, this, &GamepadInput::Poll);
  return true;
}

void GamepadInput::Poll() {
  if (!started_) return;
  SDL_PumpEvents();
  SDL_Event events[32];
  int count = 0;
  while ((count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                 SDL_CONTROLLERDEVICEREMAPPED)) > 0) {
    for (int i = 0; i < count; ++i) Handle(events[i]);
  }
  // The joystick layer's own copies of the same presses are not wanted.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
  PollAtPace();
}

void GamepadInput::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (pads_.count(id)) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
    pads_[id].controller = controller;
  }
}

void GamepadInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto pad = pads_.find(event.cdevice.which);
      if (pad == pads_.end()) return;
      SDL_GameControllerClose(pad->second.controller);
      pads_.erase(pad);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      if (!pads_.count(event.cbutton.which)) return;
      const PadButton button = ButtonOf(event.cbutton.button);
      if (DirectionOf(button) != PadDirection::None) {
        Move(DirectionOf(button));
        return;
      }
      const QWidget* focus = FocusedControl();
      Send(KeyForButton(button, focus ? KindOf(focus) : ControlKind::Button));
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto pad = pads_.find(event.caxis.which);
      if (pad == pads_.end()) return;
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX &&
          event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
      }
      SDL_GameController* c = pad->second.controller;
      const PadDirection direction = pad->second.stick.Update(
          SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
          SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY), clock_.elapsed());
      Move(direction);
      return;
    }
    default:
      return;
  }
}

void GamepadInput::Move(PadDirection direction) {
  QWidget* focus = FocusedControl();
  const ControlKind kind = focus ? KindOf(focus) : ControlKind::Button;
  if (kind == ControlKind::Text) {
    auto* field = static_cast<QLineEdit*>(focus);
    const bool digits = field->property(kDigitsProperty).toBool();
    // The wheels hold plain ASCII; any other character of the text stands
    // in as a control byte no wheel holds, and is kept unless it is turned.
    const QString was = field->text();
    std::string plain;
    for (const QChar c : was) plain += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';
    const TextField set = StepCharacters({plain, field->cursorPosition()}, direction,
                                         field->maxLength(), digits ? kDigitWheel : kNameWheel);
    QString now;
    for (std::size_t i = 0; i < set.text.size(); ++i) {
      const bool kept = i < plain.size() && set.text[i] == plain[i];
      now += kept ? was[static_cast<qsizetype>(i)] : QChar::fromLatin1(set.text[i]);
    }
    field->setText(now);
    field->setCursorPosition(set.cursor);
    return;
  }
  Send(KeyForDirection(direction, kind));
}

void GamepadInput::Send(PadKey key) {
  if (key == PadKey::None) return;
  if (key == PadKey::Menu) {
    if (menu_ && !QApplication::activeModalWidget()) menu_();
    return;
  }
  int code = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  switch (key) {
    case PadKey::Up:
      code = Qt::Key_Up;
      break;
    case PadKey::Down:
      code = Qt::Key_Down;
      break;
    case PadKey::Left:
      code = Qt::Key_Left;
      break;
    case PadKey::Right:
      code = Qt::Key_Right;
      break;
    case PadKey::Tab:
      code = Qt::Key_Tab;
      break;
    case PadKey::BackTab:
      code = Qt::Key_Backtab;
      modifiers = Qt::ShiftModifier;
      break;
    case PadKey::Enter:
      code = Qt::Key_Return;
      break;
    case PadKey::Escape:
      code = Qt::Key_Escape;
      break;
    case PadKey::None:
    case PadKey::Menu:
      return;
  }
  QWidget* target = KeyTarget();
  if (!target) return;
  // Posted, not sent: a key that opens a dialog waits in it, and the pads
  // must go on being read meanwhile.
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, modifiers));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, modifiers));
}

}  // namespace pastura
