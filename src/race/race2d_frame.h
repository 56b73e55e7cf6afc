// The picture of the 2D race: the track with the ten cow sprites over it,
// drawn at 640 x 480. One pure function paints a frame so that the window, the
// tests and the benchmark all draw the same thing.
#pragma once

#include <QImage>
#include <QPixmap>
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

// The full-window drawing surface (`DXDraw`): paints the frame of the
// pictures and positions it is given; `update()` draws one frame.
class RaceView : public QWidget {
 public:
  RaceView(const RacePictures& pictures, const SpritePositions& positions, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const RacePictures& pictures_;
  const SpritePositions& positions_;
};

}  // namespace pastura
