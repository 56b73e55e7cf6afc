// The generator's own pictures, one function per family. Each returns the
// pictures with the path (relative to the repository root) they are saved to.
#pragma once

#include <vector>

#include "named_picture.h"

namespace pictures {

// The 2D race: the ten lane sprites, the track, and the nine run-time cow looks.
std::vector<NamedPicture> DrawRacePictures();
// The 3D window's cow strip, title logo and twinkles.
std::vector<NamedPicture> DrawScenePictures();
// The about picture, the program icon and the event window's background.
std::vector<NamedPicture> DrawShellPictures();
// The two page backgrounds.
std::vector<NamedPicture> DrawLandscapes();
// The ground and grandstand textures of the 3D race.
std::vector<NamedPicture> DrawTextures();

}  // namespace pictures
