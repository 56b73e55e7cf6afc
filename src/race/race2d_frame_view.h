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
#include <utility>
#include <vector>

#include "game/state.h"
#include "race/lane_cloths.h"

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
// since the last one: the rectangles the sprites left and entered. The track
// and the cows are scaled to the view's scale once and kept, and a frame
// copies them to whole device pixels, so a frame costs copying the few
// sprites that moved. Of the track only the rows the cows run on are kept
// scaled; the rest is scaled when a repaint reaches it.
class RaceView : public QWidget {
 public:
  RaceView(const RacePictures& pictures, const SpritePositions& positions, QWidget* parent);

  // Repaints the rectangles the sprites left and entered since the last call.
  void UpdateChanged();
  // Repaints the whole frame (the pictures changed).
  void UpdateAll();
  // The cloths of the cows' lane tags (see TaggedSprite); repaints all.
  void setLanePalette(LanePalette palette);
  // Keeps the track scaled from row `y` down, not only the lanes' rows: a
  // widget over those rows that changes while the cows run (a board) is
  // then painted over track copied, not scaled anew.
  void keepTrackFrom(int y) { keptFrom_ = y; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The area to paint for `event`: only the sprites' rectangles when nothing
  // else can have changed (see the definition).
  QRegion AreaToPaint(const QPaintEvent& event);
  // Asks the views showing the window for `changed`, rectangle by
  // rectangle; false when the window is not shown in one.
  bool UpdateOnScreen(const QRegion& changed);

  // The track scaled by the view's scale: the rows from `top` the sprites
  // run on are kept (a frame copies from them), the rest is scaled when it
  // is painted. Both are the same pixels: one scaler makes them.
  struct TrackBand {
    QImage source;  // the track as 32-bit pixels
    QImage rows;    // scaled rows top .. top + rows.height() - 1
    qint64 key = 0;
    qreal scale = 0;
    QSize size;  // the whole track scaled
    int top = 0;
    // Keeps rows `top` to `bottom` - 1 of `track` scaled `by`.
    void Update(const QPixmap& track, qreal by, int rowsTop, int rowsBottom);
    // Paints `area` (device pixels) of the scaled track at its place.
    void Paint(QPainter& painter, QRect area) const;
  };

  // A cow scaled by the view's scale with its lane's tag, kept while the
  // picture, the scale and the cloths stay the same.
  struct Scaled {
    QPixmap pixmap;
    qint64 key = 0;
    qreal scale = 0;
    LanePalette palette = LanePalette::Standard;
    const QPixmap& Of(const QPixmap& source, qreal by, LanePalette cloths, int lane);
  };

  const RacePictures& pictures_;
  const SpritePositions& positions_;
  SpritePositions shown_{};  // the positions the last update asked for
  QRegion asked_;            // what UpdateChanged asked since the last paint
  bool wholeAsked_ = true;   // UpdateAll, or nothing painted yet
  std::vector<std::pair<const QWidget*, QRect>> siblings_;  // at the last paint
  TrackBand track_;
  LanePalette palette_ = LanePalette::Standard;
  int keptFrom_ = LaneY(1);
  std::array<Scaled, kLanes> cows_{};
};

}  // namespace pastura
