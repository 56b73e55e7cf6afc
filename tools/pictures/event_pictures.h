// The event and news pictures: twelve offers (pimp .. weird) and twenty-four
// news items (robbed .. virus), each 366 x 234, named "data/<name>.jpg".
#pragma once

#include <vector>

#include "named_picture.h"

std::vector<NamedPicture> DrawEventPictures();
