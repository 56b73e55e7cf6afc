// The one table of the main window's pages: every index of the notebook gets
// its page here, in one place, with the background its index has.
#pragma once

#include <functional>

namespace pastura {

class MainWindow;
using TForm1 = MainWindow;

// `openRace` is what "Ok" on the conditions page does: hand the screen to
// the race window for the heat.
void InstallPages(TForm1& form, std::function<void()> openRace);

}  // namespace pastura
