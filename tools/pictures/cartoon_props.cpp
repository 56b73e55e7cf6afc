// Furniture and small props of the cartoon kit.
#include "cartoon_props.h"

#include <algorithm>
#include <cmath>

#include "cartoon_kit.h"

namespace cartoon {
namespace {

// Moves the painter to `at`, turned by `angle` and scaled by `s`.
struct Place {
  // The steps run translate, then rotate, then scale, so local coordinates are turned and scaled
  // about `at` and a prop's local origin lands exactly on `at`. For example, local point (10, 0)
  // with angle 90 and s 2 ends up 20 pixels below `at`.
  Place(QPainter& painter, QPointF at, qreal angle, qreal s) : p(painter) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(s, s);
  }
  // Restoring here undoes the save in the constructor, so each drawing function holding a Place
  // hands the painter back unchanged when it returns.
  ~Place() { p.restore(); }
  // Held by reference: the painter must outlive the Place.
  QPainter& p;
};

}  // namespace

// The front panel hangs 60 pixels below `top`, inset 6 on each side. The two drawers sit 52 pixels
// in from its right edge, 24 apart. With a top from x 0 to 200, the front spans 6 to 194 and the
// drawers 142 to 184.
void Desk(QPainter& p, QRectF top, const QColor& wood) {
  const QRectF front(top.left() + 6, top.bottom(), top.width() - 12, 60);
  Shape(p, Box(front), Shade(wood, 12), true, 2);
  for (int i = 0; i < 2; ++i) {
    const QRectF drawer(front.right() - 52, front.top() + 8 + i * 24, 42, 18);
    Shape(p, Box(drawer, 2), wood, false, 1.5);
    Shape(p, Box(QRectF(drawer.center().x() - 6, drawer.center().y() - 1.5, 12, 3), 1.5), kGold,
          false, 1);
  }
  // The top is drawn last so it covers the upper edge of the front panel.
  Shape(p, Box(top, 3), wood, true, 2);
}

void Sofa(QPainter& p, QRectF box, const QColor& colour) {
  // Arm width is 14% of the box. For a 200-wide sofa the arm is 28, and the back is inset 16.8 on
  // each side, leaving it 166.4 wide.
  const qreal arm = box.width() * 0.14;
  Shape(p,
        Box(QRectF(box.left() + arm * 0.6, box.top(), box.width() - arm * 1.2, box.height() * 0.6),
            12),
        colour);
  // The seat cushion runs from half to four fifths of the height and is drawn over the back in a
  // lighter shade, so the two read apart.
  Shape(p,
        Box(QRectF(box.left() + arm * 0.6, box.top() + box.height() * 0.5, box.width() - arm * 1.2,
                   box.height() * 0.3),
            6),
        colour.lighter(112));
  // The arms are drawn after the back and seat, so they cover the ends of both.
  for (qreal x : {box.left(), box.right() - arm})
    Shape(p, Box(QRectF(x, box.top() + box.height() * 0.3, arm, box.height() * 0.62), 10), colour);
  // A darker base strip runs from 78% to 94% of the height, followed by short legs whose bottoms
  // touch box.bottom().
  Shape(p,
        Box(QRectF(box.left() + 4, box.top() + box.height() * 0.78, box.width() - 8,
                   box.height() * 0.16),
            4),
        Shade(colour, 10));
  for (qreal x : {box.left() + 10, box.right() - 18})
    Shape(p, Box(QRectF(x, box.bottom() - 7, 8, 7), 2), QColor(90, 60, 40), false, 1.5);
}

void Table(QPainter& p, QRectF top, const QColor& cloth) {
  // The pedestal and foot come first, so the cloth drawn next hides the top of the pedestal.
  Limb(p, QPointF(top.center().x(), top.bottom()), QPointF(top.center().x(), top.bottom() + 54), 8,
       QColor(120, 80, 50));
  Shape(p, Ellipse(QPointF(top.center().x(), top.bottom() + 56), 22, 5), QColor(120, 80, 50), false,
        1.5);
  // The cloth runs along the top, then down the right side to 22 pixels below it, widened by 4
  // pixels on each side.
  QPainterPath c(top.topLeft());
  c.lineTo(top.topRight());
  c.lineTo(top.right() + 4, top.bottom() + 22);
  // The hem is built right to left in steps of (width + 8) / 6. Each quadratic ends at x, with its
  // control point half a step to the right and 28 below, so each scallop dips to about 25 below
  // the top's bottom. With width 40, a step is 8.
  for (int i = 6; i >= 0; --i) {
    const qreal x = top.left() - 4 + (top.width() + 8) * i / 6.0;
    c.quadTo(x + (top.width() + 8) / 12.0, top.bottom() + 28, x, top.bottom() + 22);
  }
  // Closing the path returns from the hem's left end to the top-left corner.
  c.closeSubpath();
  Shape(p, c, cloth, true, 2);
  // A lighter oval filling `top` is drawn over the cloth as the table's surface.
  Shape(p, Ellipse(top.center(), top.width() / 2, top.height() / 2), cloth.lighter(106), false,
        1.5);
}

void Bed(QPainter& p, QRectF box) {
  const QColor wood(150, 100, 64);
  // Widths here are fixed pixels and only heights follow the box. The headboard is 14 wide and
  // full height; the footboard is 12 wide and starts 35% down.
  Shape(p, Box(QRectF(box.left(), box.top(), 14, box.height()), 4), wood);
  Shape(p,
        Box(QRectF(box.right() - 12, box.top() + box.height() * 0.35, 12, box.height() * 0.65), 4),
        wood);
  Shape(p,
        Box(QRectF(box.left() + 10, box.top() + box.height() * 0.45, box.width() - 18,
                   box.height() * 0.3),
            4),
        kWhite);
  // The pillow is drawn last and spans from 12 to 64 pixels right of box.left(), so it lies over
  // both the headboard's edge and the sheet.
  Shape(p, Ellipse(QPointF(box.left() + 38, box.top() + box.height() * 0.42), 26, 10), kWhite);
}

void Calculator(QPainter& p, QPointF at, qreal s) {
  // The body is 28 by 40, centred on `at` and tilted 6 degrees counter-clockwise.
  Place pl(p, at, -6, s);
  Shape(p, Box(QRectF(-14, -20, 28, 40), 4), QColor(80, 86, 100));
  Shape(p, Box(QRectF(-10, -16, 20, 9), 1.5), QColor(180, 220, 170), false, 1.2);
  Label(p, QRectF(-10, -16, 19, 9), QStringLiteral("123"), kInk, 7);
  // A 3 by 3 key grid, spaced 7 across and 7.5 down. Only the bottom-right key (r 2, c 2) gets the
  // orange colour.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      Shape(p, Box(QRectF(-10 + c * 7, -4 + r * 7.5, 5.5, 5.5), 1),
            c == 2 && r == 2 ? QColor(240, 140, 70) : QColor(230, 230, 236), false, 0.8);
}

void Papers(QPainter& p, QPointF at, qreal s, int count) {
  for (int i = 0; i < count; ++i) {
    // Each sheet sits 3·s higher than the one below and turns by (i % 3 - 1) · 4 degrees, cycling
    // -4, 0, 4. For example, sheet 4 is 12·s up and straight. A count of zero or less draws
    // nothing.
    Place pl(p, at + QPointF(0, -i * 3.0 * s), (i % 3 - 1) * 4.0, s);
    Shape(p, Box(QRectF(-20, -13, 40, 26)), kWhite, false, 1.4);
    // Only the last sheet, which is drawn on top, gets text lines; the fourth line is shorter and
    // ends at x 2.
    if (i == count - 1)
      for (int l = 0; l < 4; ++l)
        Line(p, QPointF(-14, -7 + l * 5), QPointF(l == 3 ? 2 : 14, -7 + l * 5), 1.2,
             QColor(120, 130, 160));
  }
}

void MoneyBag(QPainter& p, QPointF at, qreal s, const QString& label) {
  Place pl(p, at, 0, s);
  // The outline leaves the left of the neck, bulges out and down to a flat bottom at y 4, then
  // climbs back to the right of the neck. So `at` sits just above the bag's bottom.
  QPainterPath bag(QPointF(-8, -30));
  bag.cubicTo(-34, -18, -30, 4, -18, 4);
  bag.lineTo(18, 4);
  bag.cubicTo(30, 4, 34, -18, 8, -30);
  bag.closeSubpath();
  Shape(p, bag, QColor(214, 180, 120));
  // The gathered cloth above the neck is a zigzag poly that shares the neck's corners.
  Shape(p, Poly({{-8, -30}, {-14, -42}, {-4, -37}, {0, -44}, {4, -37}, {14, -42}, {8, -30}}),
        QColor(214, 180, 120));
  // The tie is drawn over the joint between bag and gather.
  Limb(p, QPointF(-10, -30), QPointF(10, -30), 3, QColor(150, 110, 70));
  // Labels longer than two characters get size 10 instead of 20, so words fit where the default
  // "$" is drawn large.
  Label(p, QRectF(-20, -24, 40, 26), label, QColor(60, 130, 60), label.size() > 2 ? 10 : 20);
}

// No Place here: `r` is the coin's radius in pixels and sets every inner size, with the inner ring
// at 0.68 r and the sign at 1.1 r.
void Coin(QPainter& p, QPointF at, qreal r) {
  Shape(p, Circle(at, r), kGold, true, 1.5);
  Shape(p, Circle(at, r * 0.68), QColor(252, 214, 96), false, 1.0);
  Label(p, QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), QStringLiteral("$"), QColor(170, 120, 30),
        r * 1.1);
}

void Banknote(QPainter& p, QPointF at, qreal angle, qreal s) {
  Place pl(p, at, angle, s);
  // A 32 by 16 note centred on `at`, with a round mark in the middle.
  Shape(p, Box(QRectF(-16, -8, 32, 16), 1.5), kGreenMoney, false, 1.4);
  Shape(p, Circle(QPointF(0, 0), 5), QColor(170, 220, 150), false, 1.0);
  Label(p, QRectF(-5, -5, 10, 10), QStringLiteral("$"), QColor(50, 110, 50), 8);
}

void Bottle(QPainter& p, QPointF at, qreal angle, qreal s, const QColor& glass,
            const QString& label) {
  Place pl(p, at, angle, s);
  // The outline starts at the neck top (-5, -44), widens through the shoulders to a 28-wide body
  // and ends on a rounded bottom at y 3. So `at` sits near the base, and rotation pivots there.
  QPainterPath b(QPointF(-5, -44));
  b.lineTo(-5, -32);
  b.quadTo(-14, -28, -14, -18);
  b.lineTo(-14, 0);
  b.quadTo(-14, 3, -10, 3);
  b.lineTo(10, 3);
  b.quadTo(14, 3, 14, 0);
  b.lineTo(14, -18);
  b.quadTo(14, -28, 5, -32);
  b.lineTo(5, -44);
  b.closeSubpath();
  Shape(p, b, glass);
  // The cork spans y -50 to -43, overlapping the neck top at -44 by one pixel.
  Shape(p, Box(QRectF(-6, -50, 12, 7), 2), QColor(150, 100, 64), false, 1.4);
  // A translucent white strip down the left side serves as the glass highlight.
  Patch(p, Box(QRectF(-10, -24, 3, 18), 1.5), QColor(255, 255, 255, 110));
  // An empty label skips both the white patch and the text.
  if (!label.isEmpty()) {
    Shape(p, Box(QRectF(-13, -20, 26, 15), 1), kWhite, false, 1.2);
    Label(p, QRectF(-13, -20, 26, 15), label, kRed, 6.5);
  }
}

void Flask(QPainter& p, QPointF at, qreal s, const QColor& liquid) {
  Place pl(p, at, 0, s);
  // A narrow neck runs from y -36 to -20, then straight walls slope out to a 36-wide base on y 0.
  QPainterPath f(QPointF(-5, -36));
  f.lineTo(-5, -20);
  f.lineTo(-18, 0);
  f.lineTo(18, 0);
  f.lineTo(5, -20);
  f.lineTo(5, -36);
  f.closeSubpath();
  Shape(p, f, QColor(220, 240, 250), false);
  // The liquid band from y -10 to -1.5 keeps inside the slanted walls. At y -10 the wall is at x
  // ±11.5, which the band's top corners match.
  Patch(p, Poly({{-11.5, -10}, {11.5, -10}, {16.5, -1.5}, {-16.5, -1.5}}), liquid);
  // The outline is drawn again with a transparent fill so its line lies on top of the liquid's
  // edges.
  Shape(p, f, Qt::transparent, false);
  // Three bubbles rise up and to the right above the neck, growing from radius 2.5 to 4.5.
  for (int i = 0; i < 3; ++i)
    Shape(p, Circle(QPointF(-3 + i * 4, -42 - i * 7), 2.5 + i), liquid.lighter(130), false, 1.2);
}

void Pill(QPainter& p, QPointF at, qreal angle, const QColor& colour) {
  // Pills have a fixed size: the scale is always 1.
  Place pl(p, at, angle, 1);
  Shape(p, Box(QRectF(-7, -3.5, 14, 7), 3.5), kWhite, false, 1.3);
  // The coloured half covers x 0 to 6.3, leaving a 0.7 white rim inside the right end.
  Patch(p, Box(QRectF(0, -2.8, 6.3, 5.6), 2.8), colour);
}

void Candle(QPainter& p, QPointF at, qreal s) {
  Place pl(p, at, 0, s);
  // The glow is centred on the flame at y -34 and painted first, so candle and flame lie over it.
  // The 60-square fill rect just bounds the 30-radius gradient.
  QRadialGradient glow(QPointF(0, -34), 30);
  glow.setColorAt(0, QColor(255, 220, 120, 140));
  glow.setColorAt(1, QColor(255, 220, 120, 0));
  p.fillRect(QRectF(-30, -64, 60, 60), glow);
  Shape(p, Box(QRectF(-4, -26, 8, 26), 1.5), QColor(250, 244, 226));
  Line(p, QPointF(0, -26), QPointF(0, -29), 1.2);
  QPainterPath flame(QPointF(0, -40));
  flame.quadTo(5, -31, 0, -28);
  flame.quadTo(-5, -31, 0, -40);
  Shape(p, flame, QColor(252, 190, 60), false, 1.2);
  // The dish is drawn last and covers the candle's foot at y 0.
  Shape(p, Ellipse(QPointF(0, 0), 9, 2.5), kGold, false, 1.2);
}

void Trophy(QPainter& p, QPointF at, qreal s) {
  Place pl(p, at, 0, s);
  // The handles come before the cup, so the cup's sides hide their ends; side -1 mirrors the curve
  // to the left.
  for (qreal side : {-1.0, 1.0}) {
    QPainterPath handle(QPointF(side * 14, -50));
    handle.cubicTo(side * 28, -50, side * 28, -32, side * 10, -30);
    Limb(p, handle, 3.5, kGold);
  }
  // The bowl narrows from a 32-wide rim at y -56 to an 8-wide stem that meets the base at y -14.
  QPainterPath cup(QPointF(-16, -56));
  cup.lineTo(16, -56);
  cup.quadTo(16, -28, 4, -24);
  cup.lineTo(4, -14);
  cup.lineTo(-4, -14);
  cup.lineTo(-4, -24);
  cup.quadTo(-16, -28, -16, -56);
  cup.closeSubpath();
  Shape(p, cup, kGold);
  Shape(p, Box(QRectF(-14, -14, 28, 14), 2), QColor(120, 80, 50));
  Patch(p, StarPath(QPointF(0, -42), 6), QColor(255, 244, 180));
}

void Microphone(QPainter& p, QPointF hand, qreal angle, qreal s) {
  // Angle 0 points the microphone up from `hand`. The handle reaches 8 below and 10 above the
  // anchor, and the head is centred 15 above it.
  Place pl(p, hand, angle, s);
  Shape(p, Poly({{-3, 8}, {3, 8}, {4, -10}, {-4, -10}}), QColor(50, 50, 60), false, 1.4);
  Shape(p, Circle(QPointF(0, -15), 7), QColor(180, 184, 196), true, 1.5);
  Line(p, QPointF(-5, -15), QPointF(5, -15), 1.0);
  Line(p, QPointF(0, -21), QPointF(0, -9), 1.0);
}

void MicStand(QPainter& p, QPointF foot, qreal height) {
  Limb(p, foot, foot + QPointF(0, -height), 3, QColor(70, 70, 80));
  Shape(p, Ellipse(foot, 14, 3.5), QColor(70, 70, 80), false, 1.5);
  // The microphone is anchored 6 below the pole top, so its handle overlaps the pole.
  Microphone(p, foot + QPointF(0, -height + 6), 0, 1);
}

void Cowbell(QPainter& p, QPointF at, qreal s) {
  Place pl(p, at, 0, s);
  // The strap sits just above the bell's 20-wide top at y -32; the bell widens to 34 at its mouth
  // on y 0.
  Limb(p, QPointF(-8, -34), QPointF(8, -34), 3, QColor(120, 80, 50));
  QPainterPath bell(QPointF(-10, -32));
  bell.lineTo(10, -32);
  bell.lineTo(17, 0);
  bell.lineTo(-17, 0);
  bell.closeSubpath();
  Shape(p, bell, kGold);
  Patch(p, Poly({{-6, -28}, {-3, -28}, {-8, -4}, {-12, -4}}), QColor(255, 240, 180));
  // The clapper hangs below the mouth, centred at y 3.
  Shape(p, Circle(QPointF(0, 3), 4), QColor(90, 70, 50), false, 1.4);
}

void Dumbbell(QPainter& p, QPointF a, QPointF b, qreal s) {
  // Only the widths scale with s; a and b are used as given. The weights are drawn after the bar,
  // so they hide its ends.
  Limb(p, a, b, 4 * s, QColor(150, 150, 160));
  for (QPointF end : {a, b}) Shape(p, Circle(end, 9 * s), QColor(60, 60, 70), true, 1.5);
}

void Ticket(QPainter& p, QPointF at, qreal angle, qreal s, const QString& text) {
  Place pl(p, at, angle, s);
  QPainterPath t = Box(QRectF(-24, -13, 48, 26), 2);
  // Round notches of radius 4 are cut from the middle of each short side.
  t = t.subtracted(Circle(QPointF(-24, 0), 4)).subtracted(Circle(QPointF(24, 0), 4));
  Shape(p, t, QColor(252, 236, 140), false, 1.5);
  // Perforation dots fall at y -9, -4.5, 0, 4.5 and 9, which makes five dots along x 14.
  for (qreal y = -9; y <= 9; y += 4.5) Patch(p, Circle(QPointF(14, y), 0.9), kInk);
  // The text box stops at x 12, left of the perforation.
  Label(p, QRectF(-22, -12, 34, 24), text, kRed, 9);
}

void Envelope(QPainter& p, QPointF at, qreal angle, qreal s, const QString& text) {
  Place pl(p, at, angle, s);
  Shape(p, Box(QRectF(-22, -14, 44, 28), 1.5), kWhite, false, 1.5);
  QPainterPath flap(QPointF(-22, -14));
  // The flap is an open V from the top corners down to (0, 3), stroked without fill.
  flap.lineTo(0, 3);
  flap.lineTo(22, -14);
  p.save();
  // The pen width is divided by PixelScale(p), since a plain QPen width would otherwise be
  // multiplied by Place's scale.
  p.setPen(QPen(kInk, 1.3 / PixelScale(p)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(flap);
  p.restore();
  // The text goes in the lower half, below the flap's point; empty text draws nothing.
  if (!text.isEmpty()) Label(p, QRectF(-22, 0, 44, 14), text, kRed, 8);
}

void Sign(QPainter& p, QRectF board, const QString& text, const QColor& colour,
          const QColor& textColour, qreal textSize, bool posts) {
  // The posts are 80 tall and start at the board's vertical centre. They are drawn before the
  // board, so it hides their upper part.
  if (posts)
    for (qreal x : {board.left() + 10, board.right() - 16})
      Shape(p, Box(QRectF(x, board.center().y(), 6, 80)), QColor(150, 100, 64), false, 1.5);
  Shape(p, Box(board, 4), colour);
  Label(p, board, text, textColour, textSize);
}

void Heart(QPainter& p, QPointF at, qreal s, const QColor& colour) {
  Shape(p, HeartPath(at, s), colour, true, 1.5);
  // A translucent white highlight sits up and left of `at`, sized from s.
  Patch(p, Ellipse(at + QPointF(-s * 0.5, -s * 0.3), s * 0.2, s * 0.14),
        QColor(255, 255, 255, 170));
}

void Star(QPainter& p, QPointF at, qreal r, const QColor& colour) {
  Shape(p, StarPath(at, r), colour, false, 1.5);
}

void Note(QPainter& p, QPointF at, qreal s, const QColor& colour) {
  Place pl(p, at, 0, s);
  Limb(p, QPointF(4, 0), QPointF(4, -20), 2, colour);
  Limb(p, QPointF(4, -20), QPointF(12, -15), 3, colour);
  QPainterPath head = Ellipse(QPointF(0, 0), 5.5, 4);
  // The head is rotated -20 degrees about the local origin by mapping the path before drawing, so
  // the stem and flag stay upright.
  Shape(p, QTransform().rotate(-20).map(head), colour, false, 1.4);
}

void Germ(QPainter& p, QPointF at, qreal r, const QColor& colour) {
  // Eight spikes, one every 45 degrees, run from 0.9 r to 1.45 r, each with a knob of radius 0.2 r
  // at 1.5 r. For r 20, the spikes span 18 to 29 and the knobs are radius 4 at 30.
  for (int i = 0; i < 8; ++i) {
    Line(p, Toward(at, i * 45, r * 0.9), Toward(at, i * 45, r * 1.45), 1.5);
    Shape(p, Circle(Toward(at, i * 45, r * 1.5), r * 0.2), colour, false, 1.2);
  }
  // The body is drawn after the spikes, so it hides their inner ends.
  Shape(p, Circle(at, r), colour, true, 1.5);
  for (qreal side : {-1.0, 1.0}) {
    Shape(p, Circle(at + QPointF(side * r * 0.35, -r * 0.15), r * 0.24), kWhite, false, 1.0);
    Patch(p, Circle(at + QPointF(side * r * 0.35, -r * 0.08), r * 0.1), kInk);
  }
  // A slanted mouth runs from (-0.3 r, 0.4 r) to (0.3 r, 0.3 r).
  Line(p, at + QPointF(-r * 0.3, r * 0.4), at + QPointF(r * 0.3, r * 0.3), 1.4);
}

void DizzyStars(QPainter& p, QPointF centre, qreal rx, qreal ry) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // A dashed translucent ring marks the orbit; save and restore keep this pen from reaching the
  // stars drawn next.
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.5, Qt::DashLine));
  p.drawEllipse(centre, rx, ry);
  p.restore();
  for (int i = 0; i < 4; ++i) {
    // A unit direction from Toward, stretched by rx and ry, puts the stars on the ellipse at 20,
    // 110, 200 and 290 degrees.
    const QPointF unit = Toward(QPointF(0, 0), 20 + i * 90, 1);
    Star(p, centre + QPointF(unit.x() * rx, unit.y() * ry), 6, kGold);
  }
}

void SpeechBubble(QPainter& p, QRectF box, QPointF tail, const QString& text, qreal textSize) {
  // A corner radius of height / 2.2 makes the short ends nearly round.
  QPainterPath b = Box(box, box.height() / 2.2);
  // The tail leaves the side of the bubble nearest to the speaker.
  const qreal x = std::clamp(tail.x(), box.left() + 18, box.right() - 18);
  // The tail's base sits 2 pixels inside the chosen edge, so the triangle and bubble overlap
  // before being united into one outline. The clamp above needs a box at least 36 wide. For a box
  // from 100 to 260 and a tail at x 50, the base lands at x 118.
  const QPointF base(x, tail.y() > box.center().y() ? box.bottom() - 2 : box.top() + 2);
  b = b.united(Poly({base + QPointF(-8, 0), base + QPointF(8, 0), tail}));
  Shape(p, b, kWhite, false, 1.8);
  // The text is laid in the box only, not in the tail.
  Label(p, box, text, kInk, textSize);
}

}  // namespace cartoon
