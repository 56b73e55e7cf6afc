// What a page may ask of the window it lives in: turn the notebook to another
// page, end the program, read the command line. Pages take this instead of
// the main window, so a page never needs the window's class or another page's:
// it sets what the next page should show in the game or meeting state and
// turns to it, and that page draws itself from the state in Enter().
#pragma once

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
  virtual const CommandLine& commandLine() const = 0;
};

}  // namespace pastura
