// The 3D window's flat pictures: the strip of running cows that slides in at
// the start of the intro, the "Pastura 3" title and the credits' twinkles.
// All sit on black, which the window shows as transparent.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "draw_kit.h"
#include "pictures.h"

namespace pictures {

namespace {

// Every picture here is drawn at four times its size on a black canvas and passed with its final
// size to KeyedSprite.
constexpr int kSuper = 4;

QImage CowStrip() {
  const QSize size(237, 24);
  QImage big = Canvas(size * kSuper);
  QPainter p(&big);
  Smooth(p);
  p.scale(kSuper, kSuper);
  const int lanes[] = {1, 3, 9, 5, 7};
  for (int i = 0; i < 5; ++i) {
    p.save();
    // Cows sit 46.5 units apart from x 3 and alternate stride 0.1 and 0.8, so neighbours show
    // different phases of the gallop.
    p.translate(3 + i * 46.5, 0.6);
    p.scale(1.22, 1.22);
    DrawRacingCow(p, LaneCoat(lanes[i]), (i % 2) ? 0.8 : 0.1, 0.6);
    p.restore();
  }
  p.end();
  return KeyedSprite(big, size, kKeyBlack);
}

// "Pastura" in a black-and-white cow print, "3" in gold, both inked.
QImage Logo() {
  const QSize size(299, 43);
  QImage big = Canvas(size * kSuper);
  QPainter p(&big);
  Smooth(p);
  p.scale(kSuper, kSuper);

  QPainterPath word, digit;
  const QFont font = Font(100, true);
  word.addText(0, 0, font, QStringLiteral("Pastura"));
  // The digit starts at the advance of "Pastura " so a space separates it from the word.
  const qreal gap = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Pastura "));
  digit.addText(gap, 0, font, QStringLiteral("3"));
  const QRectF box = (word | digit).boundingRect();
  const qreal scale =
      std::min((size.width() - 10) / box.width(), (size.height() - 7) / box.height());
  QTransform fit;
  fit.translate(size.width() / 2.0, size.height() / 2.0);
  fit.scale(scale, scale);
  // Read right to left: the united box's centre moves to the origin, is scaled, then moves to the
  // picture's centre, leaving margins of 5 and 3.5 units on the tighter axis.
  fit.translate(-box.center().x(), -box.center().y());
  word = fit.map(word);
  digit = fit.map(digit);

  // A lime rim first, then the ink outline inside it.
  for (auto [colour, width] : {std::pair{QColor(150, 230, 70), 5.0}, {kInk, 3.0}}) {
    // Stroking before filling leaves only the outer half of each pen visible: 1.5 units of ink
    // with 1 unit of lime beyond it.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    p.drawPath(digit);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 248, 240));
  p.drawPath(word);
  p.save();
  // Clipped to the letters so the cow spots land only inside them; the coordinates are in the
  // unscaled 299 x 43 space.
  p.setClipPath(word);
  p.setBrush(QColor(58, 50, 56));
  Rng rng(5);
  for (qreal x = 8; x < 230; x += rng.Real(16, 26)) {
    p.drawEllipse(QPointF(x, rng.Real(8, 36)), rng.Real(5, 9), rng.Real(4, 7));
  }
  p.restore();
  QLinearGradient gold(0, digit.boundingRect().top(), 0, digit.boundingRect().bottom());
  gold.setColorAt(0, QColor(255, 236, 120));
  gold.setColorAt(1, QColor(230, 150, 30));
  p.setBrush(gold);
  p.drawPath(digit);
  p.end();
  return KeyedSprite(big, size, kKeyBlack);
}

// Alternates outer and inner radius over 2 * points vertices, PI / points apart, measured
// clockwise from straight up since y grows downward; a 4-point star has its tips at 0, 90, 180 and
// 270 degrees.
QPainterPath Star(QPointF centre, int points, qreal outer, qreal inner, qreal turn) {
  QPainterPath star;
  for (int i = 0; i < points * 2; ++i) {
    const qreal r = (i % 2) ? inner : outer;
    const qreal a = turn + M_PI * i / points;
    const QPointF at = centre + QPointF(std::sin(a) * r, -std::cos(a) * r);
    if (i == 0)
      star.moveTo(at);
    else
      star.lineTo(at);
  }
  star.closeSubpath();
  return star;
}

QImage Twinkle(int n) {
  struct Look {
    int points;
    qreal inner;
    qreal turn;
    QColor colour;
    bool ring;
    bool second;  // a smaller star turned half a point behind the first
  };
  static const Look kLooks[5] = {
      {4, 4.0, 0.0, QColor(255, 226, 110), false, false},
      {8, 5.0, 0.2, QColor(120, 230, 255), false, false},
      {5, 8.0, 0.0, QColor(255, 150, 200), true, false},
      {6, 6.0, 0.3, QColor(170, 250, 110), false, false},
      {4, 4.0, 0.0, QColor(206, 176, 255), false, true},
  };
  // n runs from 1 to 5 and indexes kLooks from zero.
  const Look& look = kLooks[n - 1];
  const QSize size(50, 50);
  QImage big = Canvas(size * kSuper);
  QPainter p(&big);
  Smooth(p);
  p.scale(kSuper, kSuper);
  const QPointF c(25, 25);
  if (look.ring) {
    p.setPen(QPen(look.colour, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 12, 12);
  }
  if (look.second) {
    p.setPen(QPen(Darker(look.colour, 35), 1.0));
    p.setBrush(Mix(look.colour, Qt::white, 0.3));
    // Turning by PI / points puts this star's tips where the main star's inner corners are.
    p.drawPath(Star(c, look.points, 13, look.inner * 0.7, look.turn + M_PI / look.points));
  }
  // Drawn after the ring and the second star so it covers their centres.
  const QPainterPath star = Star(c, look.points, 23, look.inner, look.turn);
  QRadialGradient glow(c, 23);
  glow.setColorAt(0, Qt::white);
  glow.setColorAt(0.3, Mix(look.colour, Qt::white, 0.5));
  glow.setColorAt(1, look.colour);
  p.setPen(QPen(Darker(look.colour, 35), 1.0));
  p.setBrush(glow);
  p.drawPath(star);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // A white core on top keeps every twinkle's centre bright whatever the glow colour.
  p.drawEllipse(c, 3.5, 3.5);
  p.end();
  return KeyedSprite(big, size, kKeyBlack);
}

}  // namespace

std::vector<NamedPicture> DrawScenePictures() {
  std::vector<NamedPicture> out;
  out.push_back({QStringLiteral("assets/pictures/scene3d/cowsus.png"), CowStrip()});
  out.push_back({QStringLiteral("assets/pictures/scene3d/logo.png"), Logo()});
  for (int n = 1; n <= 5; ++n) {
    out.push_back({QStringLiteral("assets/pictures/scene3d/twinkle%1.png").arg(n), Twinkle(n)});
  }
  return out;
}

}  // namespace pictures
