// The game played with pads alone, through SDL's virtual pads: from the main
// menu into a new game, two pads in hot seat, and through one heat's bets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "game_window_fixture.h"
#include "meeting/bet_page.h"
#include "meeting/ingame_menu_page.h"
#include "shell/main_menu_page.h"
#include "shell/new_game_page.h"
#include "ui/gamepad_qt.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

// A pad plugged in while the game runs: SDL's virtual game controller.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    Unplug();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool plugged() const { return joystick_ != nullptr; }
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  void Set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void Tilt(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }

 private:
  bool started_ = false;
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class GamepadGame : public testing::GameWindow {
 protected:
  // The program reads the pads, then what they sent happens.
  void Settle() {
    program->pads().Poll();
    QApplication::processEvents();
  }
  void Press(VirtualPad& pad, SDL_GameControllerButton button) {
    pad.Set(button, true);
    Settle();
    pad.Set(button, false);
    Settle();
  }
  // Moves the focus with `button` until `control` has it.
  bool PadTo(VirtualPad& pad, QWidget* control,
             SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) {
    for (int presses = 0; FocusedControl() != control; ++presses) {
      if (presses == 80) {
        ADD_FAILURE() << "the pad never reaches " << control->objectName().toStdString()
                      << "; focus on "
                      << (FocusedControl() ? FocusedControl()->objectName().toStdString()
                                           : "nothing");
        return false;
      }
      Press(pad, button);
    }
    return true;
  }
  void PressTimes(VirtualPad& pad, SDL_GameControllerButton button, int times) {
    for (int i = 0; i < times; ++i) Press(pad, button);
  }
};

TEST_F(GamepadGame, TwoPadsStartAGameAndPlaceTheFirstHeatsBets) {
  VirtualPad first, second;
  ASSERT_TRUE(first.plugged() && second.plugged()) << SDL_GetError();
  Settle();
  EXPECT_EQ(program->pads().padCount(), 2) << "both pads taken up as they are plugged in";

  // The d-pad walks the main menu; A presses.
  ASSERT_TRUE(PadTo(first, menu().startnewgamebutton, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(page(), TForm1::NewGame);

  // The first player's name, turned letter by letter: "Bo".
  auto& setup = PageAt<NewGamePage>(TForm1::NewGame);
  ASSERT_TRUE(PadTo(first, setup.playername[0]));
  PressTimes(first, SDL_CONTROLLER_BUTTON_DPAD_UP, 2);
  Press(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  PressTimes(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 22);  // down from the blank: digits, "z".."o"
  EXPECT_EQ(setup.playername[0]->text(), "Bo");
  // The second player makes their seat a human one, left in the choice, and
  // keeps the name the seat had.
  ASSERT_TRUE(PadTo(second, setup.playerkind[1]->checkedButton()));
  EXPECT_EQ(setup.playerkind[1]->checkedId(), 1);  // "Computer"
  Press(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(setup.playerkind[1]->checkedId(), 0);  // "Human"
  ASSERT_TRUE(PadTo(second, setup.playername[1]));
  ASSERT_FALSE(setup.playername[1]->text().isEmpty());
  ASSERT_TRUE(PadTo(first, setup.startgamedonebutton));
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(page(), TForm1::InGameMenu)
      << (dialogs->messages.empty() ? "" : dialogs->messages.back());
  ASSERT_EQ(game.playerCount, 10);
  EXPECT_EQ(game.players[1].name.str(), "Bo");

  // Start brings the in-game menu back from a page it leads to.
  ASSERT_TRUE(PadTo(first, ingame().settingsbutton));
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(page(), TForm1::Settings);
  Press(second, SDL_CONTROLLER_BUTTON_START);
  ASSERT_EQ(page(), TForm1::InGameMenu);

  ASSERT_TRUE(PadTo(first, ingame().menustartbutton));
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(page(), TForm1::Bet);
  ASSERT_EQ(game.currentPlayer, 1);

  // A win bet of 100 on the cow in lane 3, set with the d-pad and the stick.
  auto& bet = PageAt<BetPage>(TForm1::Bet);
  ASSERT_TRUE(PadTo(first, bet.winbutton));
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(FocusedControl(), bet.Memo11);
  PressTimes(first, SDL_CONTROLLER_BUTTON_DPAD_UP, 3);
  EXPECT_EQ(bet.Memo11->text(), "3");
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(FocusedControl(), bet.Memo23);
  // The stick: up once, then right twice, back to rest each time.
  for (const auto& [axis, value] : {std::pair{SDL_CONTROLLER_AXIS_LEFTY, Sint16(-32000)},
                                    std::pair{SDL_CONTROLLER_AXIS_LEFTX, Sint16(32000)},
                                    std::pair{SDL_CONTROLLER_AXIS_LEFTX, Sint16(32000)}}) {
    first.Tilt(axis, value);
    Settle();
    first.Tilt(axis, 0);
    Settle();
  }
  EXPECT_EQ(bet.Memo23->text(), "100");
  Press(first, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(game.winBetCow[1], game.lineup[3]);
  EXPECT_EQ(game.winBetAmount[1], 100);

  // Done; the second human's turn is played on the second pad.
  ASSERT_TRUE(PadTo(first, bet.betdonebutton));
  Press(first, SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(game.currentPlayer, 2);
  ASSERT_EQ(page(), TForm1::Bet);
  ASSERT_TRUE(PadTo(second, bet.betdonebutton));
  Press(second, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(meeting.stage, Stage::Conditions) << "the bets are in: the heat's conditions";

  // A pad pulled out is let go; the other plays on.
  second.Unplug();
  Settle();
  EXPECT_EQ(program->pads().padCount(), 1);
}

// With no pad the game asks SDL about new ones at most once a second; a pad
// plugged in is read at the frame rate, and once it is pulled out the slow
// watch is back.
TEST_F(GamepadGame, PadsAreReadAtTheFrameRateOnlyWhileOneIsOpen) {
  Settle();
  ASSERT_EQ(program->pads().padCount(), 0);
  EXPECT_GE(program->pads().pollInterval(), 1000);
  {
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    Settle();
    ASSERT_EQ(program->pads().padCount(), 1);
    EXPECT_EQ(program->pads().pollInterval(), 16);
  }
  Settle();
  ASSERT_EQ(program->pads().padCount(), 0);
  EXPECT_GE(program->pads().pollInterval(), 1000);
}

}  // namespace
}  // namespace pastura
