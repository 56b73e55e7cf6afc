/*
 * Draws the cartoon cow in two poses, side-on on four legs and upright in front view, both with
 * the same front-facing head. DrawCow and DrawUprightCow each set up a local frame on the painter
 * and paint the body from back to front, so later shapes overlap earlier ones. Each then restores
 * the painter and maps an anchor point through the body's transform to place the head with
 * DrawCowHead. DrawCowHead builds its own translate, rotate and scale frame and paints ears,
 * horns, face, spots, forelock and muzzle first. The mood-dependent eyes, mouth and extras come
 * next, and the headwear last, so wear sits on top. Ink strokes divide their pen width by
 * PixelScale so they keep one pixel width at any scale.
 */
#include "cartoon_cow.h"

#include <QTransform>

#include "cartoon_kit.h"

namespace cartoon {
namespace {

const QColor kMuzzle{246, 180, 178};
const QColor kNostril{168, 88, 100};
const QColor kHorn{240, 226, 188};
const QColor kHoof{78, 62, 62};
const QColor kTear{110, 180, 240};
const QColor kBelly{252, 228, 216};

// One horn as a closed curved triangle above the face. side is -1 for the left horn and 1 for the
// right and only flips x, so side -1 starts at (-6,-17) and tips at (-19,-34).
QPainterPath Horn(qreal side) {
  QPainterPath path(QPointF(side * 6, -17));
  path.quadTo(side * 13, -23, side * 19, -34);
  path.quadTo(side * 17, -22, side * 14, -14);
  path.closeSubpath();
  return path;
}

// QTransform applies the later rotate to points before the earlier translate, so the ear turns
// side*18 degrees about its own centre and is then placed at (side*25,-8).
QPainterPath Ear(qreal side, qreal rx, qreal ry) {
  QPainterPath path = Ellipse(QPointF(0, 0), rx, ry);
  return QTransform().translate(side * 25, -8).rotate(side * 18).map(path);
}

// Strokes one quadratic curve in ink with no fill. The width is in pixels because it is divided by
// PixelScale, and save/restore hands the caller's pen and brush back unchanged.
void Arc(QPainter& p, QPointF a, QPointF control, QPointF b, qreal width = 1.8) {
  QPainterPath path(a);
  path.quadTo(control, b);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, width / PixelScale(p), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.restore();
}

// Draws the outlined white, then the pupil shifted by look, then a white highlight offset up and
// left by 0.35 and 0.4 pupil radii. With pupil 2.4 the highlight sits 0.84 left and 0.96 up, with
// radius 0.84.
void OpenEye(QPainter& p, QPointF c, qreal rx, qreal ry, QPointF look, qreal pupil) {
  Shape(p, Ellipse(c, rx, ry), kWhite, false, 1.5);
  Patch(p, Circle(c + look, pupil), kInk);
  Patch(p, Circle(c + look + QPointF(-pupil * 0.35, -pupil * 0.4), pupil * 0.35), Qt::white);
}

// Polyline spiral in which point i lies 40*i degrees round from c at radius 0.22*i. The 24 steps
// turn 960 degrees and end 5.28 units from the centre.
void Spiral(QPainter& p, QPointF c) {
  QPainterPath path(c);
  for (int i = 1; i <= 24; ++i) path.lineTo(Toward(c, i * 40, 0.22 * i));
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.4 / PixelScale(p), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.restore();
}

// Loops side over -1 and 1 with eye centres at (±8,-7). side flips the x of brows and glances so
// the pair mirror each other. coat is used only for the heavy lids of Sick and Smug.
void Eyes(QPainter& p, Mood mood, const QColor& coat) {
  for (qreal side : {-1.0, 1.0}) {
    const QPointF c(side * 8, -7);
    switch (mood) {
      case Mood::Happy:
        OpenEye(p, c, 4.2, 5.2, QPointF(0, -0.5), 2.4);
        break;
      case Mood::Sad:
        OpenEye(p, c, 4.2, 5.2, QPointF(0, 1.4), 2.4);
        // The outer end, at y -6, sits below the inner end at -8, so the arched brow slopes down
        // and outward.
        Arc(p, c + QPointF(-side * 1, -8), c + QPointF(side * 3, -10), c + QPointF(side * 6, -6));
        break;
      case Mood::Cross:
        OpenEye(p, c, 4.2, 5.2, QPointF(-side * 0.8, 0.6), 2.4);
        // The inner end, at y -5, is lower than the outer end at -9, which gives a frowning slant.
        // The pupils also turn inward by 0.8.
        Line(p, c + QPointF(-side * 1, -5), c + QPointF(side * 6, -9), 2.2);
        break;
      case Mood::Surprised:
        OpenEye(p, c, 5, 6.2, QPointF(0, 0), 1.6);
        Arc(p, c + QPointF(-4, -10), c + QPointF(0, -13), c + QPointF(4, -10));
        break;
      case Mood::Sick:
      case Mood::Smug: {
        // Heavy lids: the upper half of the eye under the coat.
        OpenEye(p, c, 4.2, 5.2, QPointF(mood == Mood::Smug ? side * 0.5 : 0, 1.6), 2.2);
        QPainterPath lid;
        // The rect spans from 7 above to 0.2 below the eye centre. It is clipped to a 5 by 6
        // ellipse, a little larger than the 4.2 by 5.2 eye, so the coat also hides the eye's upper
        // outline. The ink line then marks the lid edge.
        lid.addRect(QRectF(c.x() - 6, c.y() - 7, 12, 7.2));
        Patch(p, lid.intersected(Ellipse(c, 5, 6)), coat);
        Line(p, c + QPointF(-4.6, 0.2), c + QPointF(4.6, 0.2), 1.6);
        break;
      }
      case Mood::Dizzy:
        Shape(p, Ellipse(c, 4.6, 5.4), kWhite, false, 1.5);
        // The spiral replaces the pupil entirely; no OpenEye is drawn for Dizzy.
        Spiral(p, c);
        break;
      case Mood::Love:
        Shape(p, HeartPath(c, 5.2), kRed, false, 1.4);
        break;
      case Mood::Cheer:
        // With y growing down, a control point above the ends bows the curve upward into a closed,
        // smiling eye. Sleepy puts its control below for a drooping one.
        Arc(p, c + QPointF(-4, 1.5), c + QPointF(0, -6.5), c + QPointF(4, 1.5), 2.2);
        break;
      case Mood::Sleepy:
        Arc(p, c + QPointF(-4, -1), c + QPointF(0, 4), c + QPointF(4, -1), 2.0);
        break;
    }
  }
}

void Mouth(QPainter& p, Mood mood) {
  switch (mood) {
    case Mood::Happy:
    case Mood::Love:
      Arc(p, QPointF(-6, 15.5), QPointF(0, 21.5), QPointF(6, 15.5));
      break;
    case Mood::Smug:
      // Lopsided: the right end is at 14.5, higher than the left at 17, which gives a one-sided
      // smirk.
      Arc(p, QPointF(-5, 17), QPointF(2, 19.5), QPointF(7, 14.5));
      break;
    case Mood::Sad:
    case Mood::Cross:
      Arc(p, QPointF(-5.5, 19.5), QPointF(0, 14.5), QPointF(5.5, 19.5));
      break;
    case Mood::Sick:
    case Mood::Dizzy: {
      // Two cubic segments, each bulging up then down, give a wobble from x -7 to 7 that starts
      // and ends at y 17.5.
      QPainterPath wave(QPointF(-7, 17.5));
      wave.cubicTo(-4, 14.5, -2, 20.5, 0, 17.5);
      wave.cubicTo(2, 14.5, 4, 20.5, 7, 17.5);
      p.save();
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kInk, 1.7 / PixelScale(p), Qt::SolidLine, Qt::RoundCap));
      p.drawPath(wave);
      p.restore();
      break;
    }
    case Mood::Surprised:
      Shape(p, Ellipse(QPointF(0, 17.5), 3.2, 3.8), QColor(120, 40, 50), false, 1.5);
      break;
    case Mood::Cheer: {
      // The top edge barely sags (15.5 against 14) and the sides sweep down to a rounded bottom at
      // 23.5. A lighter ellipse is patched inside near the bottom.
      QPainterPath open(QPointF(-7.5, 14));
      open.quadTo(0, 15.5, 7.5, 14);
      open.quadTo(6, 23.5, 0, 23.5);
      open.quadTo(-6, 23.5, -7.5, 14);
      Shape(p, open, QColor(150, 40, 56), false, 1.6);
      Patch(p, Ellipse(QPointF(0, 21), 3.6, 2), QColor(240, 110, 120));
      break;
    }
    case Mood::Sleepy:
      Shape(p, Ellipse(QPointF(0, 17.5), 2.2, 1.8), QColor(150, 40, 56), false, 1.2);
      break;
  }
}

// Separate checks, though each mood falls into at most one group. Happy, Love, Cheer and Smug get
// translucent cheek blush. Sad gets a tear under the left eye. Sick gets a translucent green wash
// over the upper face plus a drop at the upper right.
void Extras(QPainter& p, Mood mood) {
  if (mood == Mood::Happy || mood == Mood::Love || mood == Mood::Cheer || mood == Mood::Smug) {
    QColor blush(240, 120, 140, 120);
    Patch(p, Ellipse(QPointF(-13.5, 1), 3.8, 2.4), blush);
    Patch(p, Ellipse(QPointF(13.5, 1), 3.8, 2.4), blush);
  }
  if (mood == Mood::Sad) {
    QPainterPath drop(QPointF(-11, -1));
    drop.quadTo(-14, 5, -11, 6.5);
    drop.quadTo(-8, 5, -11, -1);
    Shape(p, drop, kTear, false, 1.2);
  }
  if (mood == Mood::Sick) {
    Patch(p, Ellipse(QPointF(0, -6), 18, 10), QColor(120, 200, 90, 90));
    QPainterPath drop(QPointF(17, -18));
    drop.quadTo(13, -11, 16.5, -9.5);
    drop.quadTo(20, -11, 17, -18);
    Shape(p, drop, kTear, false, 1.2);
  }
}

// Each item is tested on its own, so several can be worn together; later items in this order paint
// over earlier ones. A headband is drawn only when its colour is not fully transparent.
void Wear(QPainter& p, const HeadWear& wear) {
  if (wear.headband.alpha() > 0) {
    // The band box is clipped to an ellipse at the face centre, slightly larger than the 19 by 21
    // face, so the band follows the face edge. Two limbs then hang from the right as ties.
    QPainterPath band =
        Box(QRectF(-20, -20, 40, 7), 2).intersected(Ellipse(QPointF(0, -4), 19.6, 21.6));
    Shape(p, band, wear.headband, false, 1.5);
    Limb(p, QPointF(18, -16), QPointF(27, -8), 3, wear.headband);
    Limb(p, QPointF(18, -16), QPointF(28, -14), 3, wear.headband);
  }
  if (wear.partyHat) {
    QPainterPath hat = Poly({{-9, -21}, {9, -23}, {4, -48}});
    Shape(p, hat, QColor(90, 160, 240));
    Patch(p, Poly({{-5.4, -28}, {6.8, -30}, {6, -34.5}, {-3.5, -33.5}}), kGold);
    Shape(p, Circle(QPointF(4, -49), 3.5), kRed, false, 1.5);
  }
  if (wear.flowerCrown) {
    for (int i = 0; i < 5; ++i) {
      // x runs from -14 to 14 in steps of 7. i 0 and 4 lift by 0, i 1 and 3 by 2, and i 2 by 3, so
      // centres at y -20, -22, -23, -22, -20 form an arch.
      const QPointF c(-14 + i * 7, -20 - (i == 2 ? 3 : (i % 4 == 0 ? 0 : 2)));
      Shape(p, Circle(c, 3.6), i % 2 ? QColor(250, 140, 190) : QColor(250, 230, 110), false, 1.2);
    }
  }
  if (wear.icePack) {
    QPainterPath pack = Ellipse(QPointF(-3, -24), 16, 7.5);
    Shape(p, pack, QColor(150, 206, 246));
    Patch(p, Ellipse(QPointF(-7, -27), 5, 2), QColor(230, 245, 255));
    Shape(p, Box(QRectF(9, -28, 6, 7), 2), QColor(110, 170, 220), false, 1.4);
  }
  if (wear.thermometer) {
    // The strip is built along the x axis and then rotated 28 degrees anticlockwise on screen
    // about (7,17). restore removes that rotation before anything else draws.
    p.save();
    p.translate(7, 17);
    p.rotate(-28);
    Shape(p, Box(QRectF(0, -2.2, 22, 4.4), 2.2), kWhite, false, 1.4);
    Patch(p, Box(QRectF(2, -0.9, 14, 1.8), 0.9), kRed);
    Shape(p, Circle(QPointF(1, 0), 2.8), kRed, false, 1.2);
    p.restore();
  }
}

}  // namespace

// The CowLook default members: an off-white coat with dark spots.
CowLook HolsteinLook() {
  return {};
}
CowLook BrownLook() {
  // Aggregate order is coat, spots, spotted.
  return {QColor(176, 110, 64), QColor(250, 240, 226), true};
}
CowLook GoldenLook() {
  return {QColor(232, 184, 104), QColor(160, 100, 56), false};
}
CowLook GreyLook() {
  return {QColor(196, 192, 188), QColor(120, 112, 110), true};
}

// With translate, rotate and then scale, shapes are scaled first, then tilted about the face
// centre, then moved to head.at. Ears and horns go in before the face so the face covers their
// roots.
void DrawCowHead(QPainter& p, const CowHead& head) {
  p.save();
  p.translate(head.at);
  p.rotate(head.tilt);
  p.scale(head.scale, head.scale);
  const QColor coat = head.look.coat;

  for (qreal side : {-1.0, 1.0}) {
    Shape(p, Ear(side, 12.5, 6), coat, false);
    Patch(p, Ear(side, 8, 3.4).translated(side * 1.5, 0.5), kMuzzle);
    Shape(p, Horn(side), kHorn, false);
  }
  const QPainterPath face = Ellipse(QPointF(0, -4), 19, 21);
  Shape(p, face, coat);
  if (head.look.spotted) {
    // Spots are clipped to the face so they cannot spill past it. After restore, the face outline
    // is redrawn with a transparent fill because the spots painted over the original outline.
    p.save();
    p.setClipPath(face);
    Patch(p, Ellipse(QPointF(11, -11), 9.5, 8.5), head.look.spots);
    Patch(p, Ellipse(QPointF(-14, -22), 7, 5), head.look.spots);
    p.restore();
    Shape(p, face, Qt::transparent, false);
  }
  // The forelock.
  QPainterPath tuft(QPointF(-7, -22));
  // The forelock's three bumps peak at y -31, -33 and -26. It takes the spot colour on spotted
  // coats, otherwise the coat darkened by 14 percent.
  tuft.quadTo(-6, -31, 0, -28);
  tuft.quadTo(3, -33, 6, -27);
  tuft.quadTo(9, -26, 7, -21);
  tuft.closeSubpath();
  Shape(p, tuft, head.look.spotted ? head.look.spots : Shade(coat, 14), false, 1.6);

  Shape(p, Ellipse(QPointF(0, 12), 16, 10.5), kMuzzle);
  Patch(p, Ellipse(QPointF(-5, 9.5), 2.2, 3), kNostril);
  Patch(p, Ellipse(QPointF(5, 9.5), 2.2, 3), kNostril);
  // Eyes, then mouth, then extras, then wear, so blush, tears and headwear land above the
  // features.
  Eyes(p, head.mood, coat);
  Mouth(p, head.mood);
  Extras(p, head.mood);
  Wear(p, head.wear);
  p.restore();
}

// The body transform is kept in a QTransform rather than only on the painter so it can still map
// the neck point after restore. A negative x scale mirrors the body for facingLeft.
void DrawCow(QPainter& p, const Cow& cow) {
  const CowLook& look = cow.look;
  QTransform body;
  body.translate(cow.at.x(), cow.at.y());
  body.scale(cow.facingLeft ? -cow.scale : cow.scale, cow.scale);
  if (cow.onBack) {
    // Rotates 180 degrees about (0,-40), so a body point at y goes to -80-y. The trunk top at -82
    // lands at 2 on the ground line, and hooves at 0 rise to -80.
    body.translate(0, -40);
    body.rotate(180);
    body.translate(0, 40);
  }
  p.save();
  // Passing true combines with the caller's transform instead of replacing it.
  p.setTransform(body, true);
  // The far legs are 18 percent darker and drawn before the trunk, so the trunk overlaps their
  // tops.
  const QColor far = Shade(look.coat, 18);
  for (qreal x : {-30.0, 28.0}) {
    Limb(p, QPointF(x, -44), QPointF(x + 1, -7), 11, far);
    Shape(p, Box(QRectF(x - 6, -9, 13, 9), 3), kHoof, false);
  }
  QPainterPath tail(QPointF(-46, -70));
  tail.cubicTo(-60, -62, -58, -42, -60, -30);
  Limb(p, tail, 3.5, look.coat);
  Shape(p, Ellipse(QPointF(-60, -27), 4, 6), look.spotted ? look.spots : Shade(look.coat, 30),
        false);
  // A pink ellipse with three short stubs under the trunk. It is drawn before the trunk so the
  // trunk hides its upper half.
  Shape(p, Ellipse(QPointF(-12, -36), 11, 7), kMuzzle);
  for (qreal x : {-18.0, -12.0, -6.0}) Limb(p, QPointF(x, -31), QPointF(x, -27), 2.5, kMuzzle);
  const QPainterPath trunk = Box(QRectF(-50, -82, 98, 48), 22);
  Shape(p, trunk, look.coat);
  // Same clip, restore and re-outline sequence as on the head, so the spots stay inside the trunk
  // and under its ink edge.
  if (look.spotted) {
    p.save();
    p.setClipPath(trunk);
    Patch(p, Ellipse(QPointF(-28, -64), 15, 11), look.spots);
    Patch(p, Ellipse(QPointF(4, -48), 12, 9), look.spots);
    Patch(p, Ellipse(QPointF(24, -72), 11, 8), look.spots);
    Patch(p, Ellipse(QPointF(-48, -42), 8, 8), look.spots);
    p.restore();
    Shape(p, trunk, Qt::transparent, false);
  }
  // The near legs use the full coat colour and come after the trunk, so they sit in front of it.
  for (qreal x : {-38.0, 18.0}) {
    Limb(p, QPointF(x, -46), QPointF(x + 1, -7), 12, look.coat);
    Shape(p, Box(QRectF(x - 6.5, -9, 14, 9), 3), kHoof, false);
  }
  if (cow.bell) {
    Limb(p, QPointF(38, -76), QPointF(44, -52), 4, kRed);
    QPainterPath bell(QPointF(40, -54));
    bell.lineTo(50, -54);
    bell.lineTo(53, -40);
    bell.lineTo(37, -40);
    bell.closeSubpath();
    Shape(p, bell, kGold);
    Shape(p, Circle(QPointF(45, -38), 2.2), kHoof, false, 1.2);
  }
  p.restore();

  // On its back the head rests on the ground rather than in it.
  const QPointF neck = body.map(QPointF(52, -80)) + QPointF(0, cow.onBack ? -16 * cow.scale : 0);
  // The neck point is mapped through the body transform, so it follows facing, scale and flipping.
  // When onBack it is lifted by 16*scale in screen units after mapping. The head is not mirrored
  // and always faces front, at 0.95 of the body scale.
  CowHead head{neck, cow.scale * 0.95, cow.headTilt, cow.mood, look, cow.wear};
  DrawCowHead(p, head);
}

// lift of 40 moves tail, torso, dress, arms and head down when sitting, while the bent legs reach
// past at to hooves at y 20 to 30. The returned hands are mapped through the painter's whole
// transform.
Hands DrawUprightCow(QPainter& p, const UprightCow& cow) {
  const CowLook& look = cow.look;
  const qreal lift = cow.sitting ? 40 : 0;
  p.save();
  p.translate(cow.at);
  p.scale(cow.scale, cow.scale);

  QPainterPath tail(QPointF(20, -54 + lift));
  tail.cubicTo(36, -56 + lift, 38, -40 + lift, 44, -34 + lift);
  Limb(p, tail, 3.5, look.coat);
  Shape(p, Ellipse(QPointF(45, -31 + lift), 4, 6), look.spotted ? look.spots : Shade(look.coat, 30),
        false);
  for (qreal side : {-1.0, 1.0}) {
    if (cow.sitting) {
      Limb(p, QPointF(side * 12, -10), QPointF(side * 15, 24), 15, look.coat);
      Shape(p, Box(QRectF(side * 15 - 8, 20, 16, 10), 4), kHoof, false);
    } else {
      Limb(p, QPointF(side * 11, -50), QPointF(side * 13, -9), 15, look.coat);
      Shape(p, Box(QRectF(side * 13 - 8, -11, 16, 11), 4), kHoof, false);
    }
  }
  const QPointF torsoCentre(0, -72 + lift);
  const QPainterPath torso = Ellipse(torsoCentre, 27, 32);
  Shape(p, torso, look.coat);
  if (look.spotted) {
    p.save();
    p.setClipPath(torso);
    Patch(p, Ellipse(torsoCentre + QPointF(-22, -14), 12, 14), look.spots);
    Patch(p, Ellipse(torsoCentre + QPointF(24, 12), 10, 12), look.spots);
    p.restore();
    Shape(p, torso, Qt::transparent, false);
  }
  Shape(p, Ellipse(torsoCentre + QPointF(0, 6), 16, 21), kBelly, false, 1.4);
  if (cow.dress.alpha() > 0) {
    QPainterPath dress(QPointF(-18, -98 + lift));
    dress.lineTo(18, -98 + lift);
    dress.quadTo(22, -70 + lift, 36, -40 + lift);
    dress.quadTo(0, -32 + lift, -36, -40 + lift);
    dress.quadTo(-22, -70 + lift, -18, -98 + lift);
    Shape(p, dress, cow.dress);
    // Four stars at x -18, -6, 6 and 18; the odd-numbered ones sit 6 lower for a scattered look.
    for (int i = 0; i < 4; ++i)
      Patch(p, StarPath(QPointF(-18 + i * 12, -52 + lift + (i % 2) * 6), 3), kWhite);
  }

  Hands hands;
  for (qreal side : {-1.0, 1.0}) {
    const QPointF shoulder(side * 22, -92 + lift);
    // The left side uses leftArm. Toward uses 0 for right and 90 for down, so the default 120 puts
    // the hand at shoulder plus (-18, 31.2).
    const qreal angle = side < 0 ? cow.leftArm : cow.rightArm;
    const QPointF hand = Toward(shoulder, angle, 36);
    Limb(p, shoulder, hand, 11, look.coat);
    Shape(p, Circle(hand, 6.5), kHoof, false);
    (side < 0 ? hands.left : hands.right) = p.transform().map(hand);
  }
  if (cow.bowTie.alpha() > 0) {
    const QPointF knot(0, -100 + lift);
    Shape(p, Poly({knot, knot + QPointF(-11, -6), knot + QPointF(-11, 6)}), cow.bowTie, false);
    Shape(p, Poly({knot, knot + QPointF(11, -6), knot + QPointF(11, 6)}), cow.bowTie, false);
    Shape(p, Circle(knot, 3), cow.bowTie, false);
  }
  // Captured before restore so the head anchor can still be mapped into the caller's frame.
  // DrawCowHead then applies its own scale of 1.15 times cow.scale.
  const QTransform local = p.transform();
  p.restore();

  // The face centre is 124 units above at, or 84 when sitting because of lift.
  DrawCowHead(p, {local.map(QPointF(0, -124 + lift)), cow.scale * 1.15, cow.headTilt, cow.mood,
                  look, cow.wear});
  return hands;
}

}  // namespace cartoon
