// Backdrops and scenery of the cartoon kit.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "cartoon_kit.h"
#include "cartoon_props.h"

namespace cartoon {
namespace {

// A small fixed-seed generator so that scattered things land in the same
// places on every run.
struct Scatter {
  // The current value, seeded directly; the same seed always yields the same sequence.
  unsigned state;
  qreal Next() {
    // A linear congruential step. Unsigned arithmetic wraps modulo 2^32, which the step relies on.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give a value in [0, 1) that never reaches 1.
    return (state >> 8) / qreal(1 << 24);
  }
};

void Sky(QPainter& p, QRectF area, qreal horizon, QColor top, QColor bottom) {
  // The gradient runs from the area's top to the horizon, and only the part above the horizon is
  // filled.
  QLinearGradient g(0, area.top(), 0, horizon);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(area.left(), area.top(), area.width(), horizon - area.top()), g);
}

void Hills(QPainter& p, QRectF area, qreal horizon, QColor far, QColor near) {
  // The far ridge has two humps at fixed offsets from the left edge, then runs to the right edge.
  // It starts and ends 2 pixels below the horizon, so the ground overlaps it with no gap.
  QPainterPath back(QPointF(area.left(), horizon + 2));
  back.cubicTo(area.left() + 70, horizon - 40, area.left() + 150, horizon - 30, area.left() + 200,
               horizon - 12);
  back.cubicTo(area.left() + 260, horizon - 44, area.right() - 40, horizon - 36, area.right(),
               horizon - 8);
  back.lineTo(area.right(), horizon + 2);
  back.closeSubpath();
  Shape(p, back, far, false, 1.5);
  // The near ground bulges to about 6.5 above the horizon at the centre and fills down to the
  // area's bottom. It is drawn after the ridge, so it covers the ridge's base.
  QPainterPath ground(QPointF(area.left(), horizon));
  ground.quadTo(area.center().x(), horizon - 14, area.right(), horizon + 2);
  ground.lineTo(area.bottomRight());
  ground.lineTo(area.bottomLeft());
  ground.closeSubpath();
  Shape(p, ground, near, false, 1.5);
}

}  // namespace

void Meadow(QPainter& p, QRectF area, qreal horizon) {
  // Order matters: sky first, then sun and clouds, then hills, so the hills cover anything drawn
  // low in the sky.
  Sky(p, area, horizon, QColor(120, 190, 240), QColor(200, 232, 250));
  Sun(p, QPointF(area.right() - 46, area.top() + 38), 20);
  Cloud(p, QPointF(area.left() + 70, area.top() + 36), 1.0);
  Cloud(p, QPointF(area.left() + 210, area.top() + 24), 0.75);
  Hills(p, area, horizon, QColor(150, 200, 110), QColor(120, 186, 84));
  // Seed 7 fixes the grass layout. Each tuft takes two values, x then y, so changing the call
  // order moves every tuft.
  Scatter s{7};
  for (int i = 0; i < 26; ++i) {
    // Tufts land from 12 below the horizon to 2 above the bottom, and each is a small V of two
    // blades.
    const QPointF at(area.left() + s.Next() * area.width(),
                     horizon + 12 + s.Next() * (area.bottom() - horizon - 14));
    Line(p, at, at + QPointF(-2, -5), 1.3, QColor(84, 150, 60));
    Line(p, at, at + QPointF(2, -6), 1.3, QColor(84, 150, 60));
  }
}

void NightField(QPainter& p, QRectF area, qreal horizon) {
  Sky(p, area, horizon, QColor(24, 28, 72), QColor(70, 70, 130));
  // Stars are kept out of the 20 pixels above the horizon, so none sit on the hills.
  Stars(p, QRectF(area.left(), area.top(), area.width(), horizon - area.top() - 20), 34, 3);
  Hills(p, area, horizon, QColor(46, 80, 70), QColor(52, 104, 66));
}

void NightStreet(QPainter& p, QRectF area, qreal kerb) {
  Sky(p, area, kerb, QColor(28, 30, 70), QColor(60, 56, 110));
  Stars(p, QRectF(area.left(), area.top(), area.width(), 50), 14, 11);
  // A row of dark houses with a few lit windows.
  const qreal roofs[] = {70, 50, 84, 60, 76, 44};
  for (int i = 0; i < 6; ++i) {
    // Houses are 64 wide every 62 pixels, starting 4 left of the area, so neighbours overlap by 2
    // and the six reach 370 right of area.left(). roofs[i] is each house's top, measured below
    // area.top().
    const QRectF house(area.left() + i * 62 - 4, area.top() + roofs[i], 64, kerb - roofs[i]);
    // The wall colour varies with i % 2 in red and i % 3 in blue, so neighbours differ.
    Shape(p, Box(house), QColor(58 + i % 2 * 10, 52, 80 + i % 3 * 8), false, 1.5);
    for (int w = 0; w < 2; ++w) {
      // A window is lit unless (i + w) % 3 is 1. So house 0 has its left window lit, house 1 its
      // right one, and house 2 both.
      const bool lit = (i + w) % 3 != 1;
      Shape(p, Box(QRectF(house.left() + 12 + w * 24, house.top() + 14, 13, 16), 1),
            lit ? QColor(250, 214, 110) : QColor(40, 40, 60), false, 1.3);
    }
  }
  // The road fills below the kerb, then a 5-pixel pavement strip and an ink line mark the kerb.
  p.fillRect(QRectF(area.left(), kerb, area.width(), area.bottom() - kerb), QColor(92, 90, 100));
  p.fillRect(QRectF(area.left(), kerb, area.width(), 5), QColor(130, 126, 136));
  Line(p, QPointF(area.left(), kerb), QPointF(area.right(), kerb), 1.5);
}

void Office(QPainter& p, QRectF area, qreal floor, const QColor& wall) {
  p.fillRect(QRectF(area.left(), area.top(), area.width(), floor - area.top()), wall);
  // Shaded stripes 10 wide, every 24 pixels, starting 12 in from the left.
  for (qreal x = area.left() + 12; x < area.right(); x += 24)
    p.fillRect(QRectF(x, area.top(), 10, floor - area.top()), Shade(wall, 5));
  p.fillRect(QRectF(area.left(), floor, area.width(), area.bottom() - floor), QColor(170, 120, 80));
  // Floorboard lines every 14 pixels, starting 12 below the floor.
  for (qreal y = floor + 12; y < area.bottom(); y += 14)
    Line(p, QPointF(area.left(), y), QPointF(area.right(), y), 1.0, QColor(140, 96, 62));
  // The skirting board, 6 pixels above the floor, is painted after the stripes so it covers their
  // feet.
  p.fillRect(QRectF(area.left(), floor - 6, area.width(), 6), QColor(236, 226, 210));
  Line(p, QPointF(area.left(), floor), QPointF(area.right(), floor), 1.5);
  Line(p, QPointF(area.left(), floor - 6), QPointF(area.right(), floor - 6), 1.2);
}

void Studio(QPainter& p, QRectF area, qreal floor, const QColor& curtain) {
  p.fillRect(area, QColor(40, 34, 70));
  for (int i = 0; i < 9; ++i) {
    // Nine glows sit at steps of width / 8, so the first lies on the left edge and the last on the
    // right. Each rect is 120 wide to bound its 60-radius gradient.
    const qreal x = area.left() + i * area.width() / 8;
    QRadialGradient g(QPointF(x, area.top() + 30), 60);
    g.setColorAt(0, QColor(110, 90, 170, 140));
    g.setColorAt(1, QColor(110, 90, 170, 0));
    p.fillRect(QRectF(x - 60, area.top(), 120, floor - area.top()), g);
  }
  for (qreal side : {0.0, 1.0}) {
    // Side 0 is the left drape at the area's left edge and side 1 the right drape ending at its
    // right edge; both are 56 wide.
    const qreal x0 = side == 0 ? area.left() : area.right() - 56;
    QPainterPath drape(QPointF(x0, area.top()));
    drape.lineTo(x0 + 56, area.top());
    // The inner edge curves from the top to a hem at x0 + 44 on the left or x0 + 12 on the right,
    // mirroring each other. The outer edge drops straight to the floor.
    if (side == 0)
      drape.quadTo(x0 + 30, area.top() + 80, x0 + 44, floor);
    else
      drape.quadTo(x0 + 26, area.top() + 80, x0 + 12, floor);
    drape.lineTo(side == 0 ? x0 : x0 + 56, floor);
    drape.closeSubpath();
    Shape(p, drape, curtain, true, 1.5);
    // Three fold lines per drape, in a shade 28 darker.
    for (int f = 1; f < 4; ++f)
      Line(p, QPointF(x0 + f * 12 + (side == 0 ? 0 : 8), area.top() + 4),
           QPointF(x0 + f * 10 + (side == 0 ? 2 : 14), floor - 6), 1.0, Shade(curtain, 28));
  }
  // The valance extends 2 pixels beyond the area on three sides, so only its lower outline shows.
  Shape(p, Box(QRectF(area.left() - 2, area.top() - 2, area.width() + 4, 16)), curtain, true, 1.5);
  p.fillRect(QRectF(area.left(), floor, area.width(), area.bottom() - floor), QColor(120, 76, 60));
  // Slanted planks: each line runs from x + 20 at the floor to x at the bottom. Starting 20 left
  // of the area covers the left corner too.
  for (qreal x = area.left() - 20; x < area.right(); x += 30)
    Line(p, QPointF(x + 20, floor), QPointF(x, area.bottom()), 1.0, QColor(96, 58, 46));
  Line(p, QPointF(area.left(), floor), QPointF(area.right(), floor), 1.5);
}

void Stars(QPainter& p, QRectF area, int count, unsigned seed) {
  Scatter s{seed};
  for (int i = 0; i < count; ++i) {
    // Each star uses three values in a fixed order: x, y, then radius.
    const QPointF at(area.left() + s.Next() * area.width(), area.top() + s.Next() * area.height());
    // The radius lies in [0.8, 2.2); stars above 1.9 also get a burst 2.6 times their radius.
    const qreal r = 0.8 + s.Next() * 1.4;
    Patch(p, Circle(at, r), QColor(255, 250, 210, 230));
    if (r > 1.9) Patch(p, StarPath(at, r * 2.6), QColor(255, 250, 210, 200));
  }
}

void Sparkles(QPainter& p, QRectF area, int count, unsigned seed) {
  // Colours cycle by index, so only the positions and turns are random.
  const QColor colours[] = {kRed, kGold, QColor(90, 160, 240), QColor(120, 200, 100),
                            QColor(240, 120, 200)};
  Scatter s{seed};
  for (int i = 0; i < count; ++i) {
    const QPointF at(area.left() + s.Next() * area.width(), area.top() + s.Next() * area.height());
    p.save();
    p.translate(at);
    // Turns from 0 to 180 degrees suffice, since the rectangle looks the same when turned by 180.
    p.rotate(s.Next() * 180);
    Patch(p, Box(QRectF(-3.5, -1.5, 7, 3), 1), colours[i % 5]);
    p.restore();
  }
}

void Cloud(QPainter& p, QPointF at, qreal s) {
  // A flat ellipse with two circles on top, united so the cloud gets one outline; every size
  // scales with s.
  QPainterPath c = Ellipse(at, 30 * s, 11 * s);
  c = c.united(Circle(at + QPointF(-10 * s, -8 * s), 12 * s));
  c = c.united(Circle(at + QPointF(9 * s, -11 * s), 14 * s));
  Shape(p, c, QColor(255, 255, 255), true, 1.5);
}

void Sun(QPainter& p, QPointF at, qreal r) {
  // Twelve rays, one every 30 degrees, run from r + 4 to r + 11, so their length does not grow
  // with r. The disc is drawn after them.
  for (int i = 0; i < 12; ++i)
    Line(p, Toward(at, i * 30, r + 4), Toward(at, i * 30, r + 11), 3, QColor(250, 210, 70));
  Shape(p, Circle(at, r), QColor(252, 220, 80));
}

void Moon(QPainter& p, QPointF at, qreal r) {
  // The glow reaches 2.4 r, and the fill rect is exactly the gradient's bounding square.
  QRadialGradient glow(at, r * 2.4);
  glow.setColorAt(0, QColor(255, 250, 200, 90));
  glow.setColorAt(1, QColor(255, 250, 200, 0));
  p.fillRect(QRectF(at.x() - r * 2.4, at.y() - r * 2.4, r * 4.8, r * 4.8), glow);
  Shape(p, Circle(at, r), QColor(250, 244, 200));
  // Two craters, both sized from r.
  Patch(p, Circle(at + QPointF(-r * 0.3, -r * 0.2), r * 0.18), QColor(226, 218, 170));
  Patch(p, Circle(at + QPointF(r * 0.35, r * 0.3), r * 0.12), QColor(226, 218, 170));
}

void Fence(QPainter& p, qreal x0, qreal x1, qreal ground, qreal height) {
  const QColor wood(236, 224, 200);
  // Two rails, each 0.16 of the height thick, with their tops at 0.8 and 0.42 of the height above
  // the ground.
  Shape(p, Box(QRectF(x0, ground - height * 0.8, x1 - x0, height * 0.16)), wood, false, 1.5);
  Shape(p, Box(QRectF(x0, ground - height * 0.42, x1 - x0, height * 0.16)), wood, false, 1.5);
  // Posts start at x0 + 4 and repeat every 0.9 of the height, stopping once x reaches x1 - 6; each
  // is 10 wide with a pointed top. For x0 0, x1 100 and height 40, posts fall at 4, 40 and 76.
  // They are drawn after the rails, so they lie in front.
  for (qreal x = x0 + 4; x < x1 - 6; x += height * 0.9) {
    QPainterPath post = Poly({{x, ground},
                              {x, ground - height * 0.94},
                              {x + 5, ground - height},
                              {x + 10, ground - height * 0.94},
                              {x + 10, ground}});
    Shape(p, post, wood, true, 1.5);
  }
}

void Barn(QPainter& p, QRectF body) {
  const QColor red(196, 60, 52);
  // The roof peak rises 0.55 of the body height above the body's top, centred.
  const qreal roof = body.height() * 0.55;
  QPainterPath shape =
      Poly({body.bottomLeft(), body.topLeft(), QPointF(body.center().x(), body.top() - roof),
            body.topRight(), body.bottomRight()});
  Shape(p, shape, red);
  // The eaves trim is a band that overhangs the walls by 8 pixels and follows the roof slope.
  QPainterPath eaves =
      Poly({body.topLeft() + QPointF(-8, 4), QPointF(body.center().x(), body.top() - roof - 6),
            body.topRight() + QPointF(8, 4), body.topRight() + QPointF(2, 10),
            QPointF(body.center().x(), body.top() - roof + 2), body.topLeft() + QPointF(-2, 10)});
  Shape(p, eaves, kWhite, false, 1.5);
  // The door is 44% of the width and 62% of the height, centred on the bottom.
  const QRectF door(body.center().x() - body.width() * 0.22, body.bottom() - body.height() * 0.62,
                    body.width() * 0.44, body.height() * 0.62);
  Shape(p, Box(door), Shade(red, 18), false, 1.5);
  Line(p, door.topLeft(), door.bottomRight(), 2.5, kWhite);
  Line(p, door.topRight(), door.bottomLeft(), 2.5, kWhite);
  // The door frame is stroked after the cross braces so it covers their ends.
  p.save();
  p.setPen(QPen(kWhite, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(door);
  p.restore();
  // A loft window sits halfway up the roof.
  Shape(p, Box(QRectF(body.center().x() - 8, body.top() - roof * 0.5, 16, 14)),
        QColor(250, 214, 110), false, 1.5);
}

void Bush(QPainter& p, QPointF at, qreal s) {
  QPainterPath b = Circle(at + QPointF(-12 * s, -10 * s), 12 * s);
  b = b.united(Circle(at + QPointF(4 * s, -16 * s), 14 * s));
  b = b.united(Circle(at + QPointF(16 * s, -9 * s), 11 * s));
  // A base box joins the three circles and gives the bush a flat bottom on at.y().
  b = b.united(Box(QRectF(at.x() - 20 * s, at.y() - 10 * s, 44 * s, 10 * s)));
  Shape(p, b, QColor(86, 156, 70), true, 1.5);
}

void Window(QPainter& p, QRectF frame, bool night) {
  // The frame extends 4 pixels beyond `frame` on each side.
  Shape(p, Box(frame.adjusted(-4, -4, 4, 4), 2), QColor(236, 226, 210), false, 1.5);
  QLinearGradient g(frame.topLeft(), frame.bottomLeft());
  g.setColorAt(0, night ? QColor(24, 28, 72) : QColor(120, 190, 240));
  g.setColorAt(1, night ? QColor(70, 70, 130) : QColor(210, 236, 250));
  p.fillRect(frame, g);
  p.save();
  // Clipping keeps the stars, moon, cloud and hill inside the panes; the restore below ends the
  // clip before the bars are drawn.
  p.setClipRect(frame);
  if (night) {
    Stars(p, frame, 8, 5);
    Moon(p, frame.topRight() + QPointF(-14, 14), 7);
  } else {
    Cloud(p, frame.center() + QPointF(-8, -6), 0.45);
    // The hill is centred 10 below the frame, so only its upper edge shows through the clip.
    Patch(p, Ellipse(QPointF(frame.center().x(), frame.bottom() + 10), frame.width() * 0.7, 22),
          QColor(130, 190, 90));
  }
  p.restore();
  // The bars are drawn after the scene, so they split it into four panes.
  Line(p, QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()), 3,
       QColor(236, 226, 210));
  Line(p, QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()), 3,
       QColor(236, 226, 210));
  p.save();
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(Qt::NoBrush);
  // The outline comes last so it lies over the bar ends.
  p.drawRect(frame);
  p.restore();
}

void LampPost(QPainter& p, QPointF foot, qreal height) {
  const QPointF lamp = foot + QPointF(0, -height);
  // The glow is painted first, behind the post and lamp.
  QRadialGradient glow(lamp, 70);
  glow.setColorAt(0, QColor(255, 230, 140, 150));
  glow.setColorAt(1, QColor(255, 230, 140, 0));
  p.fillRect(QRectF(lamp.x() - 70, lamp.y() - 70, 140, 140), glow);
  // The pole stops 8 below the lamp point, which is where the lamp's lower edge sits.
  Limb(p, foot, lamp + QPointF(0, 8), 5, QColor(60, 64, 80));
  Shape(p, Box(QRectF(foot.x() - 8, foot.y() - 6, 16, 6), 2), QColor(60, 64, 80), false, 1.5);
  // The lamp tapers from 18 wide at the bottom to 12 at the top, under a cap that peaks 16 above
  // the lamp point.
  Shape(p,
        Poly({lamp + QPointF(-9, 8), lamp + QPointF(9, 8), lamp + QPointF(6, -8),
              lamp + QPointF(-6, -8)}),
        QColor(255, 232, 150), false, 1.5);
  Shape(p, Poly({lamp + QPointF(-11, -8), lamp + QPointF(11, -8), lamp + QPointF(0, -16)}),
        QColor(60, 64, 80), false, 1.5);
}

void Spotlight(QPainter& p, QPointF from, QPointF to, qreal spread, const QColor& colour) {
  const QPointF dir = to - from;
  // `side` is the beam direction turned 90 degrees. Scaled to length `spread`, it puts the cone's
  // far corners that many pixels either side of `to`. `to` must differ from `from`, since len
  // divides.
  const QPointF side(-dir.y(), dir.x());
  const qreal len = std::sqrt(side.x() * side.x() + side.y() * side.y());
  const QPointF off = side / len * spread;
  QLinearGradient g(from, to);
  QColor a = colour;
  a.setAlpha(130);
  QColor b = colour;
  b.setAlpha(30);
  // Alpha falls from 130 at the source to 30 at the far end, whatever the colour's own alpha.
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(Poly({from, to + off, to - off}));
  p.restore();
}

}  // namespace cartoon
