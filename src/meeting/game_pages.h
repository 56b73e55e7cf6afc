// Puts the pages of a game into the main window: the new-game page, the
// in-game menu, the bet page, the conditions page, the player view, the top
// ten, the last heat, the results and the end page.
#pragma once

#include <functional>

namespace pastura {

class TForm1;

// `openRace` is what "Ok" on the conditions page does: hand the screen to
// the race window for the heat.
void InstallGamePages(TForm1& form, std::function<void()> openRace);

}  // namespace pastura
