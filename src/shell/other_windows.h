// Windows whose contents live in other parts of the game: the 3D window
// (race, intro and credits) is the race folder's `TForm6`.
#pragma once

#include "race/race3d_window.h"
