// Shared drawing helpers of the generator's own pictures: the ink and shading
// of the house style, a seeded random source, the side-on racing cow, text in
// Liberation Sans, and the step that turns a smooth drawing into a sprite on a
// key colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <cstdint>

namespace pictures {

inline const QColor kInk{38, 30, 36};  // the outline colour of every drawing
inline const QColor kKeyBlack{0, 0, 0};
inline const QColor kKeyMagenta{255, 0, 255};

// A small deterministic random source (xorshift); the same seed always gives
// the same drawing, whatever the platform.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next();
  // Uniform in [lo, hi] (inclusive).
  int Int(int lo, int hi);
  // Uniform in [lo, hi).
  double Real(double lo, double hi);

 private:
  uint32_t state_;
};

// Fills `path`, darkens its lower part a little for a simple round shading,
// and outlines it with the ink at `line` pixels of the current transform.
void Shaded(QPainter& p, const QPainterPath& path, const QColor& fill, qreal line);
QColor Darker(const QColor& c, int percent);
QColor Mix(const QColor& a, const QColor& b, qreal t);  // t = 0 gives a

enum class Pattern { Plain, Patches, Belt, Spots, Speckles, WhiteFace };

struct Coat {
  QColor body;
  QColor marks;  // patches, belt, spots or the white face
  Pattern pattern = Pattern::Plain;
  bool longHorns = false;
  bool bell = false;
};

// The coats of the ten racing lanes (1..10), each easy to tell from the others
// on the green track; the run-time cow looks use the first nine.
const Coat& LaneCoat(int lane);

// A side-on cow galloping to the right, drawn in a 33 x 19 box (the race
// sprite's own size); scale the painter to draw it bigger. `stride` 0..1 moves
// the legs from stretched out to gathered.
void DrawRacingCow(QPainter& p, const Coat& coat, qreal stride = 0.0, qreal line = 0.55);

// Liberation Sans of the given pixel size.
QFont Font(qreal pixels, bool bold = true, bool italic = false);
// Registers the Liberation fonts with the application; false when missing.
bool LoadFonts();

// Turns a smooth drawing on a transparent image into a sprite of `size` on a
// solid key colour: every pixel is either the key or fully opaque (no fringe
// blended towards the key), and no opaque pixel keeps the key colour itself.
QImage KeyedSprite(const QImage& drawing, QSize size, const QColor& key);

// A new transparent ARGB image ready for drawing, and one filled with a colour.
QImage Canvas(QSize size);
QImage Canvas(QSize size, const QColor& fill);
void Smooth(QPainter& p);  // antialiased shapes and smooth image scaling

}  // namespace pictures
