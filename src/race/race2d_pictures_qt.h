// The pictures of the 2D race: the built-in track and cows, and the custom
// ones a player may put into the data directory (data/cow<look>.bmp, or
// data/<cow name>.bmp beside it, and data/track*.bmp).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>

#include "game/random.h"
#include "race/lane_cloths.h"
#include "race/race2d_frame_view.h"

namespace pastura {

// The window's own pictures: "backg" and "cow1".."cow10", black transparent.
RacePictures BuiltInRacePictures();

// Lays the cloth of `palette` for lane `lane` over a cow sprite (33 x 19):
// the lane's colour with its number on it. The standard palette is what the
// built-in pictures already carry, so with it the sprite stays as it is.
void DressLane(QPixmap& cow, LanePalette palette, int lane);
// The same for all ten cows.
void DressLanes(RacePictures& pictures, LanePalette palette);

// `cow` scaled by `scale` with its lane's tag over the cloth: the number in
// the theme's bold type on the cloth of `palette`, drawn at the scaled size,
// so that it stays sharp and large enough to read from a sofa (digits 16
// pixels high at twice the size, where the picture's own are 12).
QPixmap TaggedSprite(const QPixmap& cow, qreal scale, LanePalette palette, int lane);

// `image` as a sprite: every pixel of the colour `key` shows what is behind.
QPixmap KeyedPixmap(const QImage& image, QRgb key);

// The custom picture for lane `lane` whose cow has look `look` and name
// `cowName`, or nothing when data/cow<look>.bmp does not exist (the lane then
// keeps the picture it has). data/<cow name>.bmp takes the place of the
// numbered one when both exist. The lane number is drawn on in cyan and the
// colour at pixel (1,1) becomes transparent.
std::optional<QPixmap> LoadCustomCowPicture(const QString& dataDir, int lane, int look,
                                            const std::string& cowName);

// One of data/track*.bmp, chosen at random, or nothing when data/track.bmp
// does not exist.
std::optional<QPixmap> LoadCustomTrack(const QString& dataDir, RandomSource& source = Random());

}  // namespace pastura
