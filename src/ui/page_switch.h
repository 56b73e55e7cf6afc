// What a page may ask of the window it lives in: turn the notebook to another
// page, end the program, read the command line. Pages take this instead of
// the main window, so a page never needs the window's class or another page's:
// what changes the game goes to the meeting as an Action (Send), and a page
// draws itself from the state in Enter().
#pragma once

#include "game/actions.h"

namespace pastura {

struct CommandLine;

// How a page is opened: where its "Back" goes and whom it shows. This is the
// screen's way about, not the game's, so it travels with the turn of the page
// and is never kept in the game's state.
struct PageArgs {
  int returnTo = -1;     // the page "Back" turns to; -1: the page's own choice
  int player = 0;        // the player to show at once, 1..10; 0: the page lets the user choose
  bool network = false;  // the new-game page: a game hosted across machines
};

class PageSwitch {
 public:
  // The notebook's pages, named after their classes (Bet is BetPage). The
  // sheets' own names, which the page widgets carry as their object names,
  // follow each one.
  enum PageIndex {
    MainMenu = 0,      // mainmenu
    HighScore = 1,     // highscore
    CowStats = 2,      // viewcowskills
    NameEditor = 3,    // editloadsavenames
    NewGame = 4,       // startnewgame
    InGameMenu = 5,    // ingamemenu
    Bet = 6,           // betpage
    Conditions = 7,    // cowconditions
    Market = 8,        // buysellcows
    PlayerStats = 9,   // viewplayer
    TopTen = 10,       // viewtoptencows
    LastHeat = 11,     // lastheatresults
    Results = 12,      // cownewsprompter
    End = 13,          // theend
    About = 14,        // about
    StuffToKnow = 15,  // stufftoknow
    Settings = 16,     // settings: the player's, from the main menu and the in-game menu
  };
  static constexpr int kPageCount = 17;

  virtual ~PageSwitch() = default;

  // Turns to `index`, handing the page `args` (NotebookPage::Open) before its
  // Enter() draws it.
  virtual void ShowPage(int index, const PageArgs& args) = 0;
  void ShowPage(int index) { ShowPage(index, PageArgs{}); }
  // Closes the window, which ends the program.
  virtual void Quit() = 0;
  // What the player did, for the meeting to check and apply. The page draws
  // itself again from the state afterwards; turning to the page of the
  // meeting's next stage is not the page's work.
  virtual void Send(const Action& action) = 0;
  virtual const CommandLine& commandLine() const = 0;
};

}  // namespace pastura
