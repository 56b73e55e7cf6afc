/*
 * Implements the house drawing helpers. Darker and Mix feed Shaded, which fills a path with a
 * top-to-bottom gradient and can add an ink outline. DrawRacingCow builds the galloping cow from
 * Shaded shapes, inked Leg strokes and coat marks clipped to the body, painting back to front so
 * later parts cover earlier ones. Rng gives repeatable numbers, used here for the speckled coat.
 * KeyedSprite turns an antialiased drawing into a hard-edged image on a key colour, and Canvas,
 * Smooth, Font and LoadFonts prepare the images, painters and fonts the drawings use.
 */
#include "draw_kit.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pictures {

// Three shift-and-xor steps on the 32-bit state. A nonzero state stays nonzero, which is why the
// constructor replaces a zero seed.
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int Rng::Int(int lo, int hi) {
  // Maps the next value onto hi - lo + 1 buckets by remainder. For example, Int(1, 6) returns 1 +
  // Next() % 6.
  return lo + static_cast<int>(Next() % uint32_t(hi - lo + 1));
}

double Rng::Real(double lo, double hi) {
  // Dividing by 2^32 scales Next() into [0, 1), so the result never reaches hi.
  return lo + (hi - lo) * (Next() / 4294967296.0);
}

QColor Darker(const QColor& c, int percent) {
  // Scales each colour channel by 1 - percent/100 and keeps alpha unchanged. With percent 18 the
  // factor is 0.82, so a red of 200 becomes int(164.0) = 164.
  const double f = 1.0 - percent / 100.0;
  return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f), c.alpha());
}

QColor Mix(const QColor& a, const QColor& b, qreal t) {
  // Rounds to the nearest integer rather than truncating. Mixing 100 with white (255) at t = 0.10
  // gives 115.5, which rounds to 116.
  auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

void Shaded(QPainter& p, const QPainterPath& path, const QColor& fill, qreal line) {
  // The gradient spans the path's bounding box from top to bottom, so the shading follows the
  // shape's own height wherever it sits.
  const QRectF box = path.boundingRect();
  QLinearGradient shade(box.topLeft(), box.bottomLeft());
  // The top is lifted 10% toward white, the colour is pure at 55% of the height, and the bottom is
  // darkened by 18%.
  shade.setColorAt(0.0, Mix(fill, Qt::white, 0.10));
  shade.setColorAt(0.55, fill);
  shade.setColorAt(1.0, Darker(fill, 18));
  // save/restore returns the painter's brush and pen to their earlier state, so callers need not
  // reset them.
  p.save();
  p.setBrush(shade);
  // A line of zero or less leaves the shape without an outline. DrawRacingCow uses this for the
  // body and neck, which get their ink elsewhere or none at all.
  if (line > 0) {
    p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
  p.restore();
}

namespace {

QPointF Lerp(QPointF a, QPointF b, qreal t) {
  return a + (b - a) * t;
}

// A leg: an inked stroke with a coloured core and a dark hoof at the end.
void Leg(QPainter& p, QPointF hip, QPointF knee, QPointF foot, const QColor& colour, qreal line) {
  // Two straight segments, hip to knee and knee to foot, form one path so the round join bends
  // smoothly at the knee.
  QPainterPath leg(hip);
  leg.lineTo(knee);
  leg.lineTo(foot);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.5 + 2 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(leg);
  p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(leg);
  // Unit vector from knee to foot, so the hoof lines up with the lower leg.
  const QPointF dir = (foot - knee) / std::hypot(foot.x() - knee.x(), foot.y() - knee.y());
  p.setPen(QPen(QColor(70, 56, 50), 1.6, Qt::SolidLine, Qt::FlatCap));
  // The hoof runs from 0.9 back up the shin to 0.2 past the foot. The flat cap keeps its ends
  // square.
  p.drawLine(foot - dir * 0.9, foot + dir * 0.2);
  p.restore();
}

// The three joints of one near leg in the cow's 33 x 19 box.
struct LegPath {
  QPointF hip, knee, foot;
};

// Blends each joint separately. At t 0.5, the front knee x is 25.5 + (22.0 - 25.5) * 0.5 = 23.75.
LegPath LegAt(LegPath stretched, LegPath gathered, qreal t) {
  return {Lerp(stretched.hip, gathered.hip, t), Lerp(stretched.knee, gathered.knee, t),
          Lerp(stretched.foot, gathered.foot, t)};
}

// Coordinates are in the cow's box, and the caller clips to the body path, so marks that overhang
// the body are cut off at its edge.
void Marks(QPainter& p, const Coat& coat) {
  p.setPen(Qt::NoPen);
  p.setBrush(coat.marks);
  switch (coat.pattern) {
    case Pattern::Plain:
    // WhiteFace puts nothing on the body. DrawRacingCow uses its marks colour for the head
    // instead.
    case Pattern::WhiteFace:
      break;
    case Pattern::Patches: {
      p.drawEllipse(QPointF(8.5, 7.0), 3.0, 2.4);
      p.drawEllipse(QPointF(17.5, 11.5), 3.6, 2.2);
      p.drawEllipse(QPointF(21.5, 6.2), 2.2, 1.6);
      p.drawEllipse(QPointF(12.5, 5.2), 1.6, 1.2);
      break;
    }
    case Pattern::Belt:
      p.drawRect(QRectF(7.5, 3, 4.5, 12));
      break;
    case Pattern::Spots: {
      const QPointF spots[] = {{7.5, 7.5}, {10.5, 11}, {14, 7}, {18, 9.5}, {21.5, 7}, {23, 11}};
      for (QPointF s : spots) p.drawEllipse(s, 1.1, 1.0);
      break;
    }
    case Pattern::Speckles: {
      // Seeding from the body colour makes every coat with the same body colour get the same
      // speckle layout each time it is drawn.
      Rng rng(coat.body.rgb());
      for (int i = 0; i < 40; ++i) {
        p.drawEllipse(QPointF(rng.Real(5, 25), rng.Real(5, 14)), 0.45, 0.45);
      }
      break;
    }
  }
}

}  // namespace

void DrawRacingCow(QPainter& p, const Coat& coat, qreal stride, qreal line) {
  // Far legs are 22% darker than the body so they read as lying in shadow behind it.
  const QColor far = Darker(coat.body, 22);
  // Far legs first, behind the body.
  Leg(p, {20.5, 11}, {23.5, 13.5}, {26.0, 17.6}, far, line);
  Leg(p, {9.5, 11}, {6.5, 14}, {4.0, 17.6}, far, line);
  const LegPath frontStretched{{22.5, 11}, {25.5, 13.5}, {28.5, 17.4}};
  const LegPath frontGathered{{22.5, 11}, {22.0, 14.5}, {20.0, 17.4}};
  const LegPath backStretched{{8.0, 11}, {5.0, 13.5}, {2.2, 17.4}};
  const LegPath backGathered{{8.0, 11}, {10.5, 14.0}, {11.5, 17.4}};

  // Tail streaming back in the gallop, with a darker tuft.
  QPainterPath tail(QPointF(5.6, 7.0));
  tail.cubicTo(QPointF(3.5, 5.8), QPointF(2.5, 6.2), QPointF(1.6, 4.6));
  p.save();
  p.setBrush(Qt::NoBrush);
  // As with Leg, the tail is inked wider and then re-stroked in the body colour on top.
  p.setPen(QPen(kInk, 0.9 + 2 * line, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(QPen(coat.body, 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.restore();
  QPainterPath tuft;
  tuft.addEllipse(QPointF(1.7, 4.1), 1.1, 1.4);
  Shaded(p, tuft, Darker(coat.body, 45), line * 0.8);

  // Udder under the belly.
  QPainterPath udder;
  udder.addEllipse(QPointF(14.0, 13.2), 2.0, 1.3);
  Shaded(p, udder, QColor(240, 160, 172), line);

  // Body with its coat pattern.
  QPainterPath body;
  body.addRoundedRect(QRectF(4.8, 4.8, 20.6, 8.8), 4.2, 4.2);
  // The body is filled without an outline. The marks are then clipped inside it, and the ink is
  // stroked afterwards, so the outline sits on top of the marks.
  Shaded(p, body, coat.body, 0);
  p.save();
  p.setClipPath(body);
  Marks(p, coat);
  p.restore();
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(body);
  p.restore();

  // Near legs over the body.
  const LegPath front = LegAt(frontStretched, frontGathered, stride);
  const LegPath back = LegAt(backStretched, backGathered, stride);
  Leg(p, front.hip, front.knee, front.foot, coat.body, line);
  Leg(p, back.hip, back.knee, back.foot, coat.body, line);

  // Neck and head, nose forward.
  QPainterPath neck;
  neck.moveTo(21.5, 5.2);
  neck.lineTo(26.0, 3.6);
  neck.lineTo(28.2, 8.2);
  neck.lineTo(23.5, 11.2);
  neck.closeSubpath();
  // The neck gets no outline, so it joins the body and head without a seam.
  Shaded(p, neck, coat.body, 0);

  const QColor headColour = coat.pattern == Pattern::WhiteFace ? coat.marks : coat.body;
  // Horns behind the ear.
  p.save();
  p.setBrush(Qt::NoBrush);
  QPainterPath horn(QPointF(26.4, 3.8));
  if (coat.longHorns) {
    horn.cubicTo(QPointF(25.0, 1.2), QPointF(27.5, 0.6), QPointF(29.6, 0.8));
  } else {
    horn.quadTo(QPointF(26.6, 1.6), QPointF(28.4, 1.4));
  }
  p.setPen(QPen(kInk, 1.0 + 2 * line, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(horn);
  p.setPen(QPen(QColor(244, 232, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(horn);
  p.restore();

  QPainterPath ear;
  ear.addEllipse(QPointF(24.6, 4.6), 1.7, 0.9);
  Shaded(p, ear, Darker(coat.body, 10), line);

  QPainterPath head;
  head.addEllipse(QPointF(27.8, 6.0), 3.2, 2.7);
  Shaded(p, head, headColour, line);
  QPainterPath muzzle;
  muzzle.addEllipse(QPointF(30.4, 8.0), 2.1, 1.8);
  Shaded(p, muzzle, QColor(242, 178, 170), line);

  // Eye and nostril.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 24, 28));
  p.drawEllipse(QPointF(28.6, 5.3), 0.8, 0.9);
  p.setBrush(QColor(120, 60, 70));
  p.drawEllipse(QPointF(31.4, 7.8), 0.45, 0.4);
  p.restore();

  if (coat.bell) {
    QPainterPath bell;
    bell.addEllipse(QPointF(25.2, 11.6), 1.3, 1.4);
    Shaded(p, bell, QColor(236, 190, 60), line * 0.8);
  }
}

const Coat& LaneCoat(int lane) {
  static const Coat kCoats[10] = {
      {{246, 244, 236}, {58, 50, 54}, Pattern::Patches},                // black and white
      {{156, 88, 48}, {156, 88, 48}, Pattern::Plain},                   // chestnut
      {{218, 164, 86}, {250, 240, 222}, Pattern::WhiteFace},            // golden, pale face
      {{62, 56, 60}, {244, 240, 232}, Pattern::Belt},                   // dark with a white belt
      {{204, 112, 52}, {168, 84, 38}, Pattern::Speckles, true},         // shaggy ginger, long horns
      {{238, 226, 196}, {238, 226, 196}, Pattern::Plain, false, true},  // cream with a bell
      {{246, 240, 230}, {178, 72, 44}, Pattern::Patches},               // red and white
      {{150, 158, 172}, {92, 98, 112}, Pattern::Speckles},              // blue roan
      {{140, 52, 38}, {250, 246, 236}, Pattern::WhiteFace},             // deep red, white face
      {{228, 198, 150}, {122, 80, 50}, Pattern::Spots},                 // dun with brown spots
  };
  // Out-of-range lanes are clamped. Lane 0 or below gets lane 1's coat, and lane 11 or above gets
  // lane 10's. The static table keeps the returned reference valid for the whole run.
  return kCoats[std::clamp(lane, 1, 10) - 1];
}

QFont Font(qreal pixels, bool bold, bool italic) {
  QFont font(QStringLiteral("Liberation Sans"));
  // Rounds to whole pixels but never below 1, so 0.3 becomes 1.
  font.setPixelSize(std::max(1, int(std::lround(pixels))));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

bool LoadFonts() {
  const QStringList files = {
      QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("LiberationSans-Bold.ttf"),
      QStringLiteral("LiberationSans-Italic.ttf"), QStringLiteral("LiberationSans-BoldItalic.ttf")};
  // Stops at the first file that fails to register, returning false. Files registered before it
  // stay registered.
  for (const QString& file : files) {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/liberation2/") + file;
    if (QFontDatabase::addApplicationFont(path) < 0) return false;
  }
  return true;
}

QImage KeyedSprite(const QImage& drawing, QSize size, const QColor& key) {
  // Scaling in premultiplied form blends the edge pixels correctly. Converting back to straight
  // ARGB lets the loop read the unmultiplied colour.
  const QImage small = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                           .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
  QImage out(size, QImage::Format_RGB32);
  out.fill(key);
  // A stand-in when an opaque pixel would come out as the key colour itself.
  const QRgb keyRgb = key.rgb() & 0xffffff;
  // Moves each channel 26 toward the middle of the range. A magenta key (255, 0, 255) gives (229,
  // 26, 229), and a black key gives (26, 26, 26).
  auto away = [](int v) { return v > 127 ? v - 26 : v + 26; };
  const QRgb nearKey = qRgb(away(key.red()), away(key.green()), away(key.blue()));
  for (int y = 0; y < size.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(small.constScanLine(y));
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // Pixels below half coverage stay as the key. Every other pixel is written fully opaque,
      // which removes the soft fringe.
      if (qAlpha(in[x]) < 128) continue;
      QRgb c = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
      const int distance = std::abs(qRed(c) - key.red()) + std::abs(qGreen(c) - key.green()) +
                           std::abs(qBlue(c) - key.blue());
      // Colours within a channel-sum distance of 24 from the key are also replaced. For example,
      // (250, 10, 250) against magenta is 5 + 10 + 5 = 20 away. The replacement itself is 78 away,
      // so it can never be mistaken for the key.
      if ((c & 0xffffff) == keyRgb || distance < 24) c = nearKey;
      line[x] = c;
    }
  }
  return out;
}

QImage Canvas(QSize size) {
  // Premultiplied ARGB is the format QPainter draws into fastest, and it is the format KeyedSprite
  // converts to before scaling.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Canvas(QSize size, const QColor& fill) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Smooth(QPainter& p) {
  // Covers shapes, scaled images and text. Set it on each new painter before drawing.
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
}

}  // namespace pictures
