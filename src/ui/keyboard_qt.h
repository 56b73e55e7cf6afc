// The keyboard, the same on every page, dialog and window of the game:
//
//   Enter, Return, Space  press the focused button (Space as Qt buttons always do);
//                         Enter or Return in a text field presses the default
//                         button of the innermost panel around it that has one
//   Escape                runs the way back (Cancel, No, Back) of the innermost
//                         panel, page or dialog around the focus that has one
//   Tab, Shift+Tab        walk the controls in the order they are laid out: top
//                         to bottom, then left to right, inside the panel that
//                         has a way back, or else the whole window
//   Arrows                move the check inside a choice of radio buttons; a
//                         list or grid with the keyboard always has a current row
//   F1                    the list of keys, over whatever is on the screen
//
// One application-wide event filter does all of it, so a page only says which
// button is its way back:
//
//   InstallKeyboard();                                   // once, by the program
//   SetEscapeButton(savenamepanel, savenamecancelbutton);
//   SetEscapeAction(Panel23, [this] { CloseAutorunPrompt(); });
//
// A panel with a way back takes the focus when it is shown, so a player who
// opened it by keyboard can go on by keyboard.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;

namespace pastura {

// Installs the filter on the application; calling it again does nothing.
void InstallKeyboard();

// Escape anywhere inside `scope` (while it is shown) clicks `button` if a
// player could click it: shown and enabled.
void SetEscapeButton(QWidget* scope, QAbstractButton* button);
// Escape anywhere inside `scope` (while it is shown) runs `action`.
void SetEscapeAction(QWidget* scope, std::function<void()> action);

// Enter or Return in a text field inside `scope` (while it is shown) clicks
// `button` if a player could click it. The key goes no further: a dialog
// around the field does not press a button of its own with it as well.
void SetDefaultButton(QWidget* scope, QAbstractButton* button);

// Tab inside `scope` visits `order` first, in that order (those of them a
// player could use), then the rest of its controls as they are laid out: a
// form whose buttons sit beside its first field is still filled field by
// field before its buttons.
void SetTabOrder(QWidget* scope, std::vector<QWidget*> order);

// `scope` takes the focus (its first control) each time it is shown, unless
// the focus already is inside it. A scope with a way back always does.
void FocusWhenShown(QWidget* scope);

// Hands the keyboard back to the window that had it when a modal window
// opened over it, once that one closes: the player goes on where they were,
// whether or not a window manager reactivates the window underneath.
class ReturnFocus {
 public:
  ReturnFocus();
  ~ReturnFocus();
  ReturnFocus(const ReturnFocus&) = delete;
  ReturnFocus& operator=(const ReturnFocus&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

// A key of the game, or a game pad's button, and what it does.
struct KeyHelp {
  QString keys;  // "Tab, Shift+Tab"
  QString does;  // "go to the next or the last control"
};

// Every key of the game and the pad's buttons, in the language in use: the
// table F1 shows anywhere, over the screen.
std::vector<KeyHelp> KeyList();
// The same, a line each ("Tab, Shift+Tab – go to the next or the last
// control"), as "Stuff to know" shows them.
QStringList KeyListLines();

// The control the keys go to: the focused widget or, where that is a view
// showing a window's content scaled (full screen), the content's focused control.
QWidget* FocusedControl();

// The controls Tab visits in `scope`, in the order it visits them.
std::vector<QWidget*> TabStops(QWidget* scope);
// Gives the focus to the first of them, unless the focus already is inside `scope`.
void FocusFirstControl(QWidget* scope);

}  // namespace pastura
