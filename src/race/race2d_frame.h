// The picture of the 2D race: the track with the ten cow sprites over it,
// drawn at 640 x 480. One pure function paints a frame so that the window, the
// tests and the benchmark all draw the same thing.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <array>

#include "game/state.h"

class QPainter;

namespace pastura {

constexpr int kRaceWidth = 640;
constexpr int kRaceHeight = 480;

// Row of lane `lane`'s sprite: 190, 210, ..., 370.
constexpr int LaneY(int lane) {
  return 190 + 20 * (lane - 1);
}

struct RacePictures {
  QPixmap backg;                       // the track, drawn at 0,0, not transparent
  std::array<QPixmap, kLanes> cows{};  // "cow1".."cow10"; index lane - 1
  const QPixmap& cow(int lane) const { return cows[static_cast<std::size_t>(lane - 1)]; }
  QPixmap& cow(int lane) { return cows[static_cast<std::size_t>(lane - 1)]; }
};

// Sprite x of every lane; index lane - 1.
using SpritePositions = std::array<int, kLanes>;

// Black, then the track, then the cows of lanes 1..10 at (x, LaneY(lane)).
void PaintRaceFrame(QPainter& painter, const RacePictures& pictures,
                    const SpritePositions& positions);
// The same into `target`, which must be kRaceWidth x kRaceHeight.
void RenderRaceFrame(QImage& target, const RacePictures& pictures,
                     const SpritePositions& positions);

// Where the sprite of `lane` stands at x: its picture's rectangle.
QRect SpriteRect(const RacePictures& pictures, int lane, int x);

// What changed between two frames: the old and the new rectangle of every
// sprite that moved. Empty when nothing moved.
QRegion ChangedRegion(const RacePictures& pictures, const SpritePositions& before,
                      const SpritePositions& after);

// The full-window drawing surface (`DXDraw`): paints the frame of the
// pictures and positions it is given. A frame repaints only what changed
// since the last one; when the window is shown scaled, the track is scaled
// once and kept, so that a frame costs the few sprites that moved.
class RaceView : public QWidget {
 public:
  RaceView(const RacePictures& pictures, const SpritePositions& positions, QWidget* parent);

  // Repaints the rectangles the sprites left and entered since the last call.
  void UpdateChanged();
  // Repaints the whole frame (the pictures changed).
  void UpdateAll();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QPixmap& ScaledTrack(qreal scale);

  const RacePictures& pictures_;
  const SpritePositions& positions_;
  SpritePositions shown_{};  // the positions the last update asked for
  QPixmap scaledTrack_;
  qint64 scaledTrackKey_ = 0;
  qreal scaledTrackScale_ = 0;
};

}  // namespace pastura
