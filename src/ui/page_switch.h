// What a page may ask of the window it lives in: turn the notebook to another
// page, end the program, read the command line. Pages take this instead of
// the main window, so a page never needs the window's class or another page's:
// what changes the game goes to the meeting as an Action (Send), and a page
// draws itself from the state in Enter().
#pragma once

#include "game/actions.h"

namespace pastura {

struct CommandLine;

class PageSwitch {
 public:
  enum PageIndex {
    mainmenu = 0,
    highscore = 1,
    viewcowskills = 2,
    editloadsavenames = 3,
    startnewgame = 4,
    ingamemenu = 5,
    betpage = 6,
    cowconditions = 7,
    buysellcows = 8,
    viewplayer = 9,
    viewtoptencows = 10,
    lastheatresults = 11,
    cownewsprompter = 12,
    theend = 13,
    about = 14,
    stufftoknow = 15,
    settings = 16,  // the player's settings, from the main menu and the in-game menu
  };
  static constexpr int kPageCount = 17;

  virtual ~PageSwitch() = default;

  // Turns to `index`; the page's Enter() draws it.
  virtual void ShowPage(int index) = 0;
  // Closes the window, which ends the program.
  virtual void Quit() = 0;
  // What the player did, for the meeting to check and apply. The page draws
  // itself again from the state afterwards; turning to the page of the
  // meeting's next stage is not the page's work.
  virtual void Send(const Action& action) = 0;
  virtual const CommandLine& commandLine() const = 0;
};

}  // namespace pastura
