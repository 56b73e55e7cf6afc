/*
 * Draws a front-facing cartoon person in a local frame where at is the ground point, y grows
 * downward and the head centre is (0,-128). DrawPerson paints back to front: long hair, legs and
 * shoes, neck, torso with its top-specific details, arms, fur collar, ears and head. Hair, face
 * features, accessories and hat follow, so each layer overlaps the one before. The helpers only
 * read the Person and draw at fixed coordinates around kHead, sharing no state beyond the painter.
 * Hand positions come back mapped through the painter's full transform.
 */
#include "cartoon_people.h"

namespace cartoon {
namespace {

const QPointF kHead(0, -128);

// Moods not listed draw no brows. For Sad and Sick the outer end is lower than the inner, while
// Cross and Smug raise the outer end for a scowl.
void Brows(QPainter& p, Mood mood) {
  for (qreal side : {-1.0, 1.0}) {
    const QPointF c(side * 6.5, -136);
    switch (mood) {
      case Mood::Sad:
      case Mood::Sick:
        Line(p, c + QPointF(-side * 3, -1.5), c + QPointF(side * 3, 1), 1.6);
        break;
      case Mood::Cross:
      case Mood::Smug:
        Line(p, c + QPointF(-side * 3.5, 1.5), c + QPointF(side * 3.5, -1.5), 2.0);
        break;
      case Mood::Surprised:
        Line(p, c + QPointF(-3, -3), c + QPointF(3, -3), 1.6);
        break;
      default:
        break;
    }
  }
}

void FaceFeatures(QPainter& p, const Person& who) {
  const Mood mood = who.mood;
  // Eyes are skipped when sunglasses or a mask cover them, but brows, nose and mouth are still
  // drawn.
  if (!who.sunglasses && !who.mask) {
    for (qreal side : {-1.0, 1.0}) {
      const QPointF eye(side * 6.5, -130);
      // Cheer and Love get closed upward arcs and Dizzy gets crosses. All other moods get dot eyes
      // with a highlight, widened from 2.3 to 3.0 for Surprised.
      if (mood == Mood::Cheer || mood == Mood::Love) {
        QPainterPath arc(eye + QPointF(-3, 1));
        arc.quadTo(eye + QPointF(0, -4), eye + QPointF(3, 1));
        p.save();
        p.setPen(QPen(kInk, 1.8 / PixelScale(p), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arc);
        p.restore();
      } else if (mood == Mood::Dizzy) {
        Line(p, eye + QPointF(-2.5, -2.5), eye + QPointF(2.5, 2.5), 1.6);
        Line(p, eye + QPointF(-2.5, 2.5), eye + QPointF(2.5, -2.5), 1.6);
      } else {
        const qreal r = mood == Mood::Surprised ? 3.0 : 2.3;
        Patch(p, Ellipse(eye, r, r * 1.15), kInk);
        Patch(p, Circle(eye + QPointF(-0.7, -0.9), 0.8), Qt::white);
      }
    }
  }
  Brows(p, mood);
  // Nose.
  QPainterPath nose(QPointF(-1, -127));
  // The nose is a small hook stroked in skin darkened by 35 percent rather than ink, so it reads
  // softer.
  nose.quadTo(3.5, -121, -1.5, -120.5);
  p.save();
  p.setPen(QPen(Shade(who.skin, 35), 1.5 / PixelScale(p), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(nose);
  p.restore();

  // Surprised, Dizzy and Cheer fill their own shape and leave this path empty. The isEmpty check
  // then skips the ink stroke for them.
  QPainterPath mouth;
  switch (mood) {
    case Mood::Sad:
    case Mood::Sick:
    case Mood::Cross:
      mouth.moveTo(-5, -113);
      mouth.quadTo(0, -117, 5, -113);
      break;
    case Mood::Smug:
      mouth.moveTo(-5, -115.5);
      mouth.quadTo(2, -113, 6, -117.5);
      break;
    case Mood::Surprised:
    case Mood::Dizzy:
      Shape(p, Ellipse(QPointF(0, -114), 2.6, 3), QColor(140, 40, 50), false, 1.3);
      break;
    case Mood::Cheer: {
      QPainterPath open(QPointF(-6.5, -117));
      open.quadTo(0, -116, 6.5, -117);
      open.quadTo(5, -108.5, 0, -108.5);
      open.quadTo(-5, -108.5, -6.5, -117);
      Shape(p, open, QColor(150, 40, 56), false, 1.4);
      break;
    }
    default:
      // The default covers Happy, Love and Sleepy with a smile, whose control point lies below its
      // ends.
      mouth.moveTo(-6, -116.5);
      mouth.quadTo(0, -111, 6, -116.5);
      break;
  }
  if (!mouth.isEmpty()) {
    p.save();
    p.setPen(QPen(kInk, 1.7 / PixelScale(p), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
    p.restore();
  }
}

// Each accessory is independent and drawn in this order, so a mask paints over glasses and
// sunglasses.
void Accessories(QPainter& p, const Person& who) {
  if (who.moustache) {
    // Four cubics trace a closed shape mirrored about x 0, filled with hairColour.
    QPainterPath m(QPointF(0, -120));
    m.cubicTo(-4, -123, -10, -121, -11, -116);
    m.cubicTo(-7, -118, -3, -117, 0, -118);
    m.cubicTo(3, -117, 7, -118, 11, -116);
    m.cubicTo(10, -121, 4, -123, 0, -120);
    Shape(p, m, who.hairColour, false, 1.3);
  }
  if (who.beard) {
    // A crescent along the jaw. The outer edge dips to -102 and the inner edge only to -113,
    // leaving the mouth area open.
    QPainterPath b(QPointF(-15, -126));
    b.quadTo(-14, -104, 0, -102);
    b.quadTo(14, -104, 15, -126);
    b.quadTo(10, -114, 0, -113);
    b.quadTo(-10, -114, -15, -126);
    Shape(p, b, who.hairColour, false, 1.5);
  }
  if (who.sunglasses) {
    for (qreal side : {-1.0, 1.0})
      Shape(p, Box(QRectF(side * 7 - 6, -134, 12, 7.5), 3), QColor(30, 30, 40), false, 1.3);
    Line(p, QPointF(-1, -132), QPointF(1, -132), 1.6);
    Patch(p, Box(QRectF(-11, -133, 4, 2), 1), QColor(255, 255, 255, 160));
    Patch(p, Box(QRectF(3, -133, 4, 2), 1), QColor(255, 255, 255, 160));
  }
  if (who.glasses) {
    p.save();
    // Lenses get a faint translucent white tint, and the pen width is divided by PixelScale to
    // stay in pixels.
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(QPen(kInk, 1.5 / PixelScale(p)));
    p.drawEllipse(QPointF(-6.5, -130), 5, 5);
    p.drawEllipse(QPointF(6.5, -130), 5, 5);
    p.drawLine(QPointF(-1.5, -130), QPointF(1.5, -130));
    p.restore();
  }
  if (who.mask) {
    QPainterPath band = Box(QRectF(-17, -135, 34, 9), 4);
    // Two eye holes are cut from the dark band before filling, and ink pupils are then placed in
    // the holes.
    band = band.subtracted(Ellipse(QPointF(-6.5, -130.5), 3.4, 2.8));
    band = band.subtracted(Ellipse(QPointF(6.5, -130.5), 3.4, 2.8));
    Shape(p, band, QColor(34, 34, 44), false, 1.3);
    Patch(p, Circle(QPointF(-6.5, -130.5), 1.6), kInk);
    Patch(p, Circle(QPointF(6.5, -130.5), 1.6), kInk);
  }
}

void HairBehind(QPainter& p, const Person& who) {
  // Drawn before the body and head, so only the part behind the shoulders and around the head
  // stays visible.
  if (who.hair == Hair::Long) Shape(p, Box(QRectF(-19, -146, 38, 44), 14), who.hairColour, false);
}

void HairOnTop(QPainter& p, const Person& who) {
  const QColor c = who.hairColour;
  switch (who.hair) {
    case Hair::Short:
    case Hair::Long:
    case Hair::Bun: {
      // Short, Long and Bun share one cap over the scalp; Bun adds a circle above it.
      QPainterPath cap(QPointF(-16.5, -128));
      cap.cubicTo(-18, -152, 18, -152, 16.5, -128);
      cap.quadTo(12, -140, 2, -139);
      cap.quadTo(-8, -142, -16.5, -128);
      Shape(p, cap, c, false, 1.6);
      if (who.hair == Hair::Bun) Shape(p, Circle(QPointF(0, -151), 7.5), c, false, 1.6);
      break;
    }
    case Hair::Wild:
      for (int i = 0; i < 9; ++i) {
        // Nine puffs at 22.5-degree steps from 180 to 360. With y down that is a half circle of
        // radius 18.5 over the top of the head.
        const QPointF puff = Toward(kHead + QPointF(0, 2), 180 + i * 22.5, 18.5);
        Shape(p, Circle(puff, 6.5), c, false, 1.4);
      }
      break;
    case Hair::Bald:
      // Only two tufts beside the ears, nothing on top.
      for (qreal side : {-1.0, 1.0})
        Shape(p, Ellipse(QPointF(side * 15.5, -132), 4.5, 7), c, false, 1.4);
      break;
    case Hair::Spiky: {
      QPainterPath spikes(QPointF(-17, -130));
      // Seven x positions 34/6 apart from -17 to 17. Each one after the first adds a tip 2.8 to
      // its left, reaching -155 for odd i and -150 for even i, then drops back to -138. A curve
      // along the scalp closes the shape.
      for (int i = 0; i <= 6; ++i) {
        const qreal x = -17 + i * 34.0 / 6;
        if (i > 0) spikes.lineTo(x - 2.8, -150 - (i % 2) * 5);
        spikes.lineTo(x, -138);
      }
      spikes.lineTo(17, -130);
      spikes.quadTo(0, -146, -17, -130);
      Shape(p, spikes, c, false, 1.5);
      break;
    }
    case Hair::None:
      break;
  }
}

void DrawHat(QPainter& p, const Person& who) {
  const QColor c = who.hatColour;
  // A transparent hatBand falls back to the hat colour darkened by 35 percent.
  const QColor band = who.hatBand.alpha() > 0 ? who.hatBand : Shade(c, 35);
  switch (who.hat) {
    case Hat::Fedora:
      Shape(p, Ellipse(QPointF(0, -141), 26, 5.5), c);
      Shape(
          p,
          Poly(
              {{-15, -141}, {15, -141}, {13, -160}, {3, -163}, {0, -158}, {-3, -163}, {-13, -160}}),
          c);
      Patch(p, Box(QRectF(-14.6, -148, 29.2, 5)), band);
      break;
    case Hat::BigBrim:
      Shape(p, Ellipse(QPointF(0, -143), 38, 8), c);
      Shape(p, Box(QRectF(-16, -172, 32, 30), 8), c);
      Shape(p, Box(QRectF(-16, -152, 32, 7)), band, false, 1.5);
      if (who.feather) {
        QPainterPath f(QPointF(12, -150));
        f.cubicTo(22, -170, 36, -184, 44, -186);
        f.cubicTo(38, -174, 30, -160, 12, -150);
        Shape(p, f, QColor(250, 230, 90));
      }
      break;
    case Hat::Cap:
      // The brim goes on first, 10 percent darker. The crown is a rounded box cut by a rectangle
      // that keeps only its upper 18 units, giving a dome.
      Shape(p, Ellipse(QPointF(0, -139), 22, 5), Shade(c, 10), false);
      Shape(p,
            QPainterPath(Box(QRectF(-17, -158, 34, 36), 16))
                .intersected(Box(QRectF(-20, -160, 40, 20))),
            c);
      break;
    case Hat::CapBackwards: {
      Shape(p,
            QPainterPath(Box(QRectF(-17, -158, 34, 36), 16))
                .intersected(Box(QRectF(-20, -160, 40, 20))),
            c);
      // The backwards cap has no brim, only a small darker strap tab at the front.
      Shape(p, Box(QRectF(-6, -148, 12, 6), 2), Shade(c, 20), false, 1.4);
      break;
    }
    case Hat::Straw:
      Shape(p, Ellipse(QPointF(0, -141), 34, 7), c);
      Shape(p, Box(QRectF(-16, -162, 32, 22), 9), c);
      Patch(p, Box(QRectF(-15.5, -147, 31, 5)), band);
      break;
    case Hat::Bowler:
      Shape(p, Ellipse(QPointF(0, -142), 22, 4.5), c);
      // The ellipse is cut to the part above y -142, which leaves the bowler's dome sitting on its
      // brim.
      Shape(p,
            QPainterPath(Ellipse(QPointF(0, -142), 16, 18))
                .intersected(Box(QRectF(-20, -165, 40, 23))),
            c);
      break;
    case Hat::Beanie:
      Shape(p,
            QPainterPath(Ellipse(QPointF(0, -140), 18, 20))
                .intersected(Box(QRectF(-20, -165, 40, 25))),
            c);
      Shape(p, Box(QRectF(-18.5, -146, 37, 7), 3), Shade(c, 15), false, 1.5);
      break;
    case Hat::Crown:
      // The crown is always gold; hatColour and hatBand are not used.
      Shape(
          p,
          Poly(
              {{-15, -142}, {15, -142}, {17, -162}, {8, -152}, {0, -166}, {-8, -152}, {-17, -162}}),
          kGold);
      break;
    case Hat::None:
      break;
  }
}

QPainterPath Torso(const Person& who) {
  // Tubby widens the hips from a half-width of 20 to 27 and bows the sides out with cubics whose
  // control points reach x ±36.
  const qreal hip = who.tubby ? 27 : 20;
  QPainterPath t(QPointF(-16, -110));
  t.lineTo(16, -110);
  t.quadTo(25, -109, 25, -100);
  if (who.tubby)
    t.cubicTo(36, -88, 36, -62, hip, -56);
  else
    t.lineTo(hip, -56);
  t.lineTo(-hip, -56);
  if (who.tubby)
    t.cubicTo(-36, -62, -36, -88, -25, -100);
  else
    t.lineTo(-25, -100);
  t.quadTo(-25, -109, -16, -110);
  t.closeSubpath();
  return t;
}

}  // namespace

Hands DrawPerson(QPainter& p, const Person& who) {
  p.save();
  p.translate(who.at);
  p.scale(who.scale, who.scale);

  const bool bareArms = who.top == Top::TankTop;
  // Tank tops show skin on the arms, overalls show the shirt, and every other top uses the coat
  // colour.
  const QColor sleeve = bareArms ? who.skin : (who.top == Top::Overalls ? who.shirt : who.coat);
  HairBehind(p, who);
  // Legs and shoes.
  for (qreal side : {-1.0, 1.0}) {
    Limb(p, QPointF(side * 10, -60), QPointF(side * 11, -11), 14, who.trousers);
    Shape(p, Ellipse(QPointF(side * 14, -7), 11, 5.5), who.shoes, false);
  }
  // Neck.
  Shape(p, Box(QRectF(-5, -114, 10, 8)), Shade(who.skin, 8), false, 1.5);

  QPainterPath torso = Torso(who);
  // The skirt trapezoid is united with the torso so the two fill and outline as one shape.
  if (who.top == Top::LongCoat || who.top == Top::Dress) {
    QPainterPath skirt = Poly({{-22, -70}, {22, -70}, {31, -22}, {-31, -22}});
    torso = torso.united(skirt);
  }
  Shape(p, torso, who.top == Top::Overalls ? who.shirt : who.coat);
  if (who.top == Top::Suit || who.top == Top::LongCoat) {
    QPainterPath vee = Poly({{-9, -110}, {9, -110}, {0, -86}});
    Shape(p, vee, who.shirt, false, 1.5);
    if (who.tie.alpha() > 0)
      Shape(p, Poly({{-2.5, -108}, {2.5, -108}, {4, -90}, {0, -84}, {-4, -90}}), who.tie, false,
            1.3);
    // The button line runs down to -24 through the skirt for LongCoat, and stops at the waist at
    // -57 otherwise.
    Line(p, QPointF(0, -86), QPointF(0, who.top == Top::LongCoat ? -24 : -57), 1.4);
    if (who.top == Top::LongCoat) {
      Patch(p, Circle(QPointF(4, -74), 1.8), kInk);
      Patch(p, Circle(QPointF(4, -60), 1.8), kInk);
    }
  }
  if (who.top == Top::Striped) {
    // Stripes are clipped to the torso, and the outline is redrawn afterwards because the stripes
    // covered it.
    p.save();
    p.setClipPath(torso);
    for (int i = 0; i < 6; ++i) Patch(p, Box(QRectF(-40, -104 + i * 9, 80, 4.5)), kWhite);
    p.restore();
    Shape(p, torso, Qt::transparent, false);
  }
  if (who.top == Top::Overalls) {
    QPainterPath bib = Box(QRectF(-15, -96, 30, 42), 3);
    Shape(p, bib.united(Box(QRectF(-20, -64, 40, 10))), who.coat, false);
    Limb(p, QPointF(-12, -96), QPointF(-18, -109), 3, who.coat);
    Limb(p, QPointF(12, -96), QPointF(18, -109), 3, who.coat);
    Shape(p, Box(QRectF(-7, -88, 14, 10), 2), Shade(who.coat, 12), false, 1.3);
  }
  if (who.top == Top::TankTop) {
    // Shoulders and a chest line show the muscles.
    for (qreal side : {-1.0, 1.0})
      Shape(p, Ellipse(QPointF(side * 21, -104), 8, 7), who.skin, false, 1.6);
    Line(p, QPointF(-10, -92), QPointF(-2, -90), 1.4);
    Line(p, QPointF(10, -92), QPointF(2, -90), 1.4);
  }
  if (who.patches) {
    Shape(p, Box(QRectF(-20, -84, 10, 9), 1.5), who.coat.lighter(125), false, 1.2);
    Shape(p, Box(QRectF(9, -66, 9, 8), 1.5), QColor(150, 130, 90), false, 1.2);
  }
  if (who.goldChain) {
    QPainterPath chain(QPointF(-12, -108));
    chain.quadTo(0, -80, 12, -108);
    Limb(p, chain, 2.5, kGold);
    Shape(p, Circle(QPointF(0, -92), 5), kGold, false, 1.4);
    Label(p, QRectF(-5, -97, 10, 10), QStringLiteral("$"), kInk, 8);
  }

  Hands hands;
  for (qreal side : {-1.0, 1.0}) {
    const QPointF shoulder(side * 22, -103);
    const qreal angle = side < 0 ? who.leftArm : who.rightArm;
    const qreal bend = side < 0 ? who.leftElbow : who.rightElbow;
    // The upper arm is 24 units at angle and the forearm 22 units at angle plus bend. With angle
    // 90 and bend 0 the hand lands 46 straight below the shoulder, at (±22,-57).
    const QPointF elbow = Toward(shoulder, angle, 24);
    const QPointF hand = Toward(elbow, angle + bend, 22);
    QPainterPath arm(shoulder);
    arm.lineTo(elbow);
    arm.lineTo(hand);
    // Bare arms are drawn 13 wide instead of 11, to look more muscular.
    Limb(p, arm, bareArms ? 13 : 11, sleeve);
    if (who.fur.alpha() > 0)
      Shape(p, Circle(Toward(elbow, angle + bend, 15), 6.5), who.fur, false, 1.5);
    Shape(p, Circle(hand, 6), who.skin, false, 1.6);
    (side < 0 ? hands.left : hands.right) = p.transform().map(hand);
  }
  if (who.fur.alpha() > 0) {
    // A fluffy collar down both fronts of the coat.
    const QPointF collar[] = {{-20, -108}, {-12, -110}, {-4, -107}, {4, -107}, {12, -110},
                              {20, -108},  {-7, -98},   {7, -98},   {-6, -86}, {6, -86}};
    // Ten fur puffs at fixed points around the neckline, plus a fur strip along the hem.
    for (const QPointF& c : collar) Shape(p, Circle(c, 6), who.fur, false, 1.4);
    Shape(p, Box(QRectF(-31, -27, 62, 8), 4), who.fur, false, 1.5);
  }

  // Head.
  for (qreal side : {-1.0, 1.0})
    Shape(p, Ellipse(QPointF(side * 16.5, -127), 3.5, 5), who.skin, false, 1.5);
  // The ears are drawn before the head, so the head covers their inner halves.
  Shape(p, Ellipse(kHead, 16.5, 18.5), who.skin);
  // Sick tints the face with the same translucent green wash the cow uses.
  if (who.mood == Mood::Sick)
    Patch(p, Ellipse(kHead + QPointF(0, 2), 14, 10), QColor(120, 200, 90, 90));
  HairOnTop(p, who);
  FaceFeatures(p, who);
  Accessories(p, who);
  DrawHat(p, who);
  p.restore();
  return hands;
}

}  // namespace cartoon
