// The offers a player may meet before betting: who makes the offer, and a
// hint of what is at stake.
#include <array>

#include "cartoon_cow.h"
#include "cartoon_kit.h"
#include "cartoon_people.h"
#include "cartoon_props.h"
#include "event_scenes.h"

namespace cartoon {
namespace {

// Paints twelve cartoon scenes of people making offers, each as a free function that draws onto a
// QPainter, and lists them in a constant table that OfferScenes exposes as a span. Each scene
// draws its backdrop first, then props and figures. Every later call paints over earlier ones, so
// the order of calls sets what appears in front. DrawPerson and DrawUprightCow return the figure's
// hand positions, and held props are placed as offsets from those points. The same setting
// functions and the shared colours below are reused across scenes.
const QColor kPurple{132, 58, 168};
const QColor kDarkSuit{48, 48, 60};

// Draws a computer screen with its stand and base below it. The stand starts at the screen's
// bottom edge and the bezel reaches 5 px below it, so the bezel, drawn later, covers the top of
// the stand.
void Monitor(QPainter& p, QRectF screen) {
  Shape(p, Box(QRectF(screen.center().x() - 6, screen.bottom(), 12, 12)), QColor(80, 80, 90), false,
        1.5);
  Shape(p, Box(QRectF(screen.center().x() - 20, screen.bottom() + 10, 40, 5), 2),
        QColor(80, 80, 90), false, 1.5);
  Shape(p, Box(screen.adjusted(-5, -5, 5, 5), 4), QColor(70, 72, 84));
  p.fillRect(screen, QColor(24, 34, 44));
  // Seven bars stand for lines of code. Indent cycles 4, 12, 20 with i % 3. Width is 20 + (i*37) %
  // 44, giving 20, 57, 50, 43, 36, 29, 22. Rows are 7 px apart from 5 px below the top, so the
  // last row ends about 50.5 px down, inside the 54 px screen Coder passes. The widest row reaches
  // x offset 69, inside its 84 px width. Colours cycle through the four entries with i % 4.
  const QColor code[] = {QColor(120, 220, 120), QColor(240, 200, 90), QColor(120, 180, 250),
                         QColor(240, 120, 150)};
  for (int i = 0; i < 7; ++i) {
    const qreal indent = (i % 3) * 8 + 4;
    const qreal width = 20 + (i * 37) % 44;
    p.fillRect(QRectF(screen.left() + indent, screen.top() + 5 + i * 7, width, 3.5), code[i % 4]);
  }
}

// A figure on a lamp-lit night street holds an envelope and a coin, while a startled upright cow
// looks on.
void Pimp(QPainter& p) {
  NightStreet(p, kScene, 188);
  LampPost(p, QPointF(44, 212), 150);
  Person pimp;
  pimp.at = QPointF(152, 228);
  pimp.scale = 1.02;
  pimp.mood = Mood::Smug;
  pimp.top = Top::LongCoat;
  pimp.coat = kPurple;
  pimp.fur = QColor(246, 236, 250);
  pimp.shirt = QColor(250, 200, 80);
  pimp.trousers = QColor(110, 44, 140);
  pimp.shoes = QColor(250, 250, 250);
  pimp.hat = Hat::BigBrim;
  pimp.hatColour = kPurple;
  pimp.hatBand = QColor(250, 200, 80);
  pimp.feather = true;
  pimp.sunglasses = true;
  pimp.goldChain = true;
  pimp.moustache = true;
  pimp.hairColour = QColor(50, 36, 30);
  pimp.leftArm = 150;
  pimp.leftElbow = -40;
  pimp.rightArm = 20;
  pimp.rightElbow = -50;
  const Hands hands = DrawPerson(p, pimp);
  // The envelope and coin are placed relative to the returned hand points, so they follow the arm
  // angles set above.
  Envelope(p, hands.right + QPointF(14, -6), -10, 1.05, QStringLiteral("PROOF"));
  Coin(p, hands.left + QPointF(-2, -12), 7);
  UprightCow cow;
  cow.at = QPointF(300, 226);
  cow.scale = 0.82;
  cow.mood = Mood::Surprised;
  cow.leftArm = 150;
  cow.rightArm = 30;
  DrawUprightCow(p, cow);
  Label(p, QRectF(262, 32, 50, 30), QStringLiteral("!?"), kGold, 26, true);
}

// A figure in an office sits under a hanging lamp with a desk, a money bag and a labelled bottle,
// beside a cow drawn in its sick mood.
void Mobster(QPainter& p) {
  Office(p, kScene, 176, QColor(96, 62, 60));
  Window(p, QRectF(24, 28, 70, 64), true);
  // The light cone is painted before the figure so that it falls behind him. The line and shade
  // drawn next form the lamp hanging from the top edge down to y = 14, where the cone starts.
  Spotlight(p, QPointF(180, 14), QPointF(180, 176), 110, QColor(255, 226, 150));
  Line(p, QPointF(180, 0), QPointF(180, 14), 2);
  Shape(p, Poly({{166, 22}, {194, 22}, {186, 12}, {174, 12}}), QColor(60, 80, 60), false, 1.5);
  Person don;
  don.at = QPointF(180, 232);
  don.scale = 1.05;
  don.mood = Mood::Smug;
  don.coat = kDarkSuit;
  don.shirt = QColor(230, 230, 236);
  don.tie = kRed;
  don.hat = Hat::Fedora;
  don.hatColour = QColor(60, 60, 70);
  don.hatBand = QColor(30, 30, 36);
  don.moustache = true;
  don.hairColour = QColor(40, 30, 30);
  don.leftArm = 160;
  don.leftElbow = -70;
  don.rightArm = 60;
  const Hands hands = DrawPerson(p, don);
  // The desk is painted after the figure, so it lies over his lower body where they overlap.
  Desk(p, QRectF(70, 150, 170, 14), QColor(120, 74, 50));
  MoneyBag(p, QPointF(212, 150), 0.95);
  Bottle(p, hands.left + QPointF(0, 8), 0, 0.8, QColor(130, 210, 90), QStringLiteral("TUMMY"));
  Cow cow;
  cow.at = QPointF(310, 228);
  cow.scale = 0.6;
  cow.facingLeft = true;
  cow.mood = Mood::Sick;
  cow.look = BrownLook();
  DrawCow(p, cow);
}

// A figure in a long white coat holds up a flask beside two shelves of bottles and a surprised
// grey cow.
void Doctor(QPainter& p) {
  Office(p, kScene, 182, QColor(190, 226, 222));
  // Shelves of bottles.
  for (int shelf = 0; shelf < 2; ++shelf) {
    // Shelves sit at y 62 and 112. The four bottles land at x 30, 57, 84 and 111, inside the 116
    // px board that starts at x 14. The colour index (i + shelf) % 4 shifts the palette by one per
    // shelf, so the first bottle is green on the top shelf and pink on the lower one.
    const qreal y = 62 + shelf * 50;
    Shape(p, Box(QRectF(14, y, 116, 7)), QColor(150, 100, 64), false, 1.5);
    const QColor glass[] = {QColor(130, 210, 90), QColor(240, 120, 150), QColor(120, 170, 240),
                            QColor(250, 200, 80)};
    for (int i = 0; i < 4; ++i)
      Bottle(p, QPointF(30 + i * 27, y), 0, 0.55, glass[(i + shelf) % 4], {});
  }
  Person doc;
  doc.at = QPointF(176, 230);
  doc.scale = 1.02;
  doc.mood = Mood::Cheer;
  doc.top = Top::LongCoat;
  doc.coat = kWhite;
  doc.shirt = QColor(180, 210, 240);
  doc.tie = QColor(60, 110, 200);
  doc.hair = Hair::Wild;
  doc.hairColour = QColor(238, 238, 238);
  doc.glasses = true;
  doc.moustache = true;
  doc.rightArm = -40;
  doc.rightElbow = -30;
  const Hands hands = DrawPerson(p, doc);
  Flask(p, hands.right + QPointF(0, 2), 1.0, QColor(120, 220, 90));
  Star(p, hands.right + QPointF(-22, -30), 6, kGold);
  Star(p, hands.right + QPointF(24, -16), 5, kGold);
  UprightCow cow;
  cow.at = QPointF(306, 226);
  cow.scale = 0.8;
  cow.mood = Mood::Surprised;
  cow.look = GreyLook();
  cow.leftArm = 200;
  DrawUprightCow(p, cow);
  Sign(p, QRectF(120, 14, 126, 26), QStringLiteral("WONDER MEDICINE"), kWhite, QColor(40, 120, 60),
       12, false);
}

// A figure at a desk with a monitor, keyboard and mug looks surprised, while a smug upright cow
// holds a money bag.
void Coder(QPainter& p) {
  Office(p, kScene, 180, QColor(70, 76, 110));
  Window(p, QRectF(284, 24, 60, 58), true);
  Person coder;
  coder.at = QPointF(112, 232);
  coder.scale = 0.98;
  coder.mood = Mood::Surprised;
  coder.coat = QColor(90, 150, 110);
  coder.shirt = QColor(90, 150, 110);
  coder.hair = Hair::Spiky;
  coder.hairColour = QColor(120, 80, 40);
  coder.glasses = true;
  coder.beard = true;
  coder.leftArm = 120;
  coder.rightArm = 30;
  coder.rightElbow = 50;
  // The hand positions are not used here, so the return value is dropped.
  DrawPerson(p, coder);
  Desk(p, QRectF(10, 156, 250, 14), QColor(170, 130, 90));
  Monitor(p, QRectF(140, 94, 84, 54));
  // The flat box on the desk and the small box at x 34 with a short limb at its right side form a
  // keyboard and a mug with a handle.
  Shape(p, Box(QRectF(120, 150, 72, 7), 2), QColor(220, 220, 226), false, 1.4);
  Shape(p, Box(QRectF(34, 138, 16, 18), 3), kWhite);
  Limb(p, QPointF(50, 143), QPointF(55, 150), 3, kWhite);
  UprightCow cow;
  cow.at = QPointF(306, 228);
  cow.scale = 0.82;
  cow.mood = Mood::Smug;
  cow.leftArm = 175;
  cow.rightArm = 80;
  const Hands hands = DrawUprightCow(p, cow);
  MoneyBag(p, hands.left + QPointF(-8, 18), 0.85);
}

// A figure in overalls by a barn and fence holds a pitchfork and a paper marked RULES.
void Farmer(QPainter& p) {
  Meadow(p, kScene, 150);
  Barn(p, QRectF(14, 86, 90, 74));
  Fence(p, 96, 366, 176, 40);
  Cow cow;
  cow.at = QPointF(322, 170);
  cow.scale = 0.5;
  cow.facingLeft = true;
  DrawCow(p, cow);
  Person farmer;
  farmer.at = QPointF(186, 230);
  farmer.scale = 0.98;
  farmer.mood = Mood::Smug;
  farmer.top = Top::Overalls;
  farmer.coat = QColor(70, 110, 190);
  farmer.shirt = QColor(220, 84, 70);
  farmer.trousers = QColor(70, 110, 190);
  farmer.hat = Hat::Straw;
  farmer.hatColour = QColor(244, 214, 124);
  farmer.hatBand = kRed;
  farmer.beard = true;
  farmer.hairColour = QColor(160, 110, 64);
  farmer.leftArm = 110;
  farmer.rightArm = 40;
  farmer.rightElbow = -40;
  const Hands hands = DrawPerson(p, farmer);
  // Pitchfork.
  const QPointF top = hands.left + QPointF(-6, -80);
  Limb(p, hands.left + QPointF(2, 26), top, 4, QColor(170, 120, 70));
  Limb(p, top + QPointF(-10, 0), top + QPointF(10, 0), 2.5, QColor(170, 170, 180));
  for (qreal dx : {-10.0, 0.0, 10.0})
    Limb(p, top + QPointF(dx, 0), top + QPointF(dx, -18), 2.5, QColor(170, 170, 180));
  // This skin-coloured circle is drawn after the shaft so the hand shows in front of the handle
  // instead of under it.
  Shape(p, Circle(hands.left, 6), farmer.skin, false, 1.6);
  Papers(p, hands.right + QPointF(14, -8), 0.9, 1);
  // The label box starts 4 px left of and 18 px above the right hand, so the word sits over the
  // papers placed next to it.
  Label(p, QRectF(hands.right.x() - 4, hands.right.y() - 18, 36, 14), QStringLiteral("RULES"), kRed,
        9);
}

// A wheel of eight cow heads is staked in a night field, with a figure on one side and a surprised
// cow on the other.
void Roulette(QPainter& p) {
  NightField(p, kScene, 170);
  Moon(p, QPointF(318, 36), 16);
  const QPointF hub(226, 110);
  const qreal r = 56;
  Limb(p, hub, QPointF(226, 214), 8, QColor(120, 80, 50));
  Shape(p, Box(QRectF(196, 208, 60, 10), 3), QColor(120, 80, 50), false, 1.5);
  // The rim circle is 6 px larger than the 56 px slice radius, leaving a wooden ring around the
  // slices.
  Shape(p, Circle(hub, r + 6), QColor(150, 100, 64));
  for (int i = 0; i < 8; ++i) {
    QPainterPath slice(hub);
    // Each slice is a 45 degree pie wedge from the hub, starting at i*45 degrees in Qt's angle
    // convention. Odd slices are red with Holstein heads and even slices are white with brown
    // heads.
    slice.arcTo(QRectF(hub.x() - r, hub.y() - r, 2 * r, 2 * r), i * 45, 45);
    slice.closeSubpath();
    Shape(p, slice, i % 2 ? kRed : kWhite, false, 1.5);
    // Each head sits at the wedge's middle angle, 22.5 degrees past its start and passed negated,
    // at r * 0.66, about 37 px from the hub.
    CowHead head{Toward(hub, -(i * 45 + 22.5), r * 0.66), 0.34, 0, Mood::Happy,
                 i % 2 ? HolsteinLook() : BrownLook(),    {}};
    DrawCowHead(p, head);
  }
  // The hub cap and pointer triangle are drawn after the loop so they sit on top of the slices.
  Shape(p, Circle(hub, 8), kGold);
  Shape(p, Poly({{226, 62}, {218, 44}, {234, 44}}), kGold);
  Label(p, QRectF(150, 8, 152, 26), QStringLiteral("COW ROULETTE"), kGold, 18, true);
  Person man;
  man.at = QPointF(86, 230);
  man.scale = 0.98;
  man.mood = Mood::Smug;
  man.coat = QColor(120, 104, 84);
  man.trousers = QColor(96, 84, 70);
  man.shirt = QColor(220, 214, 190);
  man.tie = QColor(90, 120, 80);
  man.patches = true;
  man.hat = Hat::Bowler;
  man.hatColour = QColor(80, 70, 60);
  man.moustache = true;
  man.hairColour = QColor(70, 60, 50);
  man.rightArm = -15;
  man.rightElbow = -20;
  DrawPerson(p, man);
  Cow cow;
  cow.at = QPointF(322, 228);
  cow.scale = 0.55;
  cow.facingLeft = true;
  cow.mood = Mood::Surprised;
  DrawCow(p, cow);
}

// A bald clerk with glasses stands in an office, with a wall chart, papers, a calculator, a TAX
// box and a few coins.
void Accountant(QPainter& p) {
  Office(p, kScene, 172, QColor(232, 218, 180));
  Window(p, QRectF(262, 26, 78, 66), false);
  Shape(p, Box(QRectF(26, 24, 70, 46), 2), QColor(250, 250, 244), false, 1.5);
  // A chart on the wall.
  Limb(p, QPointF(34, 62), QPointF(52, 48), 2, kRed);
  Limb(p, QPointF(52, 48), QPointF(66, 56), 2, kRed);
  Limb(p, QPointF(66, 56), QPointF(88, 32), 2, kRed);
  Person clerk;
  clerk.at = QPointF(180, 226);
  clerk.scale = 1.0;
  clerk.mood = Mood::Smug;
  clerk.coat = QColor(110, 120, 130);
  clerk.tie = QColor(60, 90, 160);
  clerk.hair = Hair::Bald;
  clerk.hairColour = QColor(120, 100, 80);
  clerk.glasses = true;
  clerk.leftArm = 100;
  clerk.leftElbow = -40;
  clerk.rightArm = 80;
  clerk.rightElbow = 40;
  DrawPerson(p, clerk);
  Desk(p, QRectF(40, 146, 290, 14), QColor(150, 96, 60));
  Papers(p, QPointF(90, 140), 1.0, 4);
  Calculator(p, QPointF(136, 136), 0.85);
  Shape(p, Box(QRectF(226, 118, 62, 28), 2), QColor(240, 180, 60));
  // The label uses the same rectangle as the orange box, so the word is laid over it.
  Label(p, QRectF(226, 118, 62, 28), QStringLiteral("TAX"), kInk, 16);
  Coin(p, QPointF(304, 140), 7);
  Coin(p, QPointF(316, 136), 7);
}

// Two masked figures lead a sad brown cow on a rope in a moonlit field, one holding an envelope
// marked RANSOM.
void Kidnap(QPainter& p) {
  NightField(p, kScene, 160);
  Moon(p, QPointF(40, 36), 18);
  Cow cow;
  cow.at = QPointF(186, 214);
  cow.scale = 0.7;
  cow.mood = Mood::Sad;
  cow.look = BrownLook();
  // The cow is drawn first, so the two figures and the rope are painted over it.
  DrawCow(p, cow);
  const QColor black(40, 40, 50);
  Person left;
  left.at = QPointF(70, 230);
  left.scale = 0.92;
  left.mood = Mood::Smug;
  left.top = Top::Striped;
  left.coat = black;
  left.trousers = black;
  left.shoes = QColor(30, 30, 36);
  left.mask = true;
  left.hat = Hat::Beanie;
  left.hatColour = black;
  left.rightArm = 10;
  left.rightElbow = 10;
  const Hands leftHands = DrawPerson(p, left);
  // The second figure copies every setting of the first, then changes only position, mood, hat
  // colour and arm angles. So it keeps the first one's rightElbow of 10.
  Person right = left;
  right.at = QPointF(300, 230);
  right.mood = Mood::Cheer;
  right.hatColour = QColor(180, 40, 40);
  right.leftArm = -140;
  right.leftElbow = 20;
  right.rightArm = 80;
  const Hands rightHands = DrawPerson(p, right);
  // The rope to the cow's collar.
  QPainterPath rope(leftHands.right);
  rope.quadTo(QPointF(170, 200), QPointF(226, 160));
  Limb(p, rope, 2.5, QColor(210, 170, 100));
  Envelope(p, rightHands.left + QPointF(-6, -12), -8, 1.15, QStringLiteral("RANSOM"));
}

// A muscular figure under a GROMWALD sign flexes both arms beside a cheering upright cow that
// lifts a dumbbell.
void Trainer(QPainter& p) {
  Meadow(p, kScene, 140);
  Sign(p, QRectF(18, 44, 104, 30), QStringLiteral("GROMWALD"), QColor(250, 214, 100), kRed, 15,
       true);
  Person trainer;
  trainer.at = QPointF(164, 230);
  trainer.scale = 1.02;
  trainer.mood = Mood::Cheer;
  trainer.top = Top::TankTop;
  trainer.coat = QColor(220, 60, 60);
  trainer.trousers = QColor(50, 70, 140);
  trainer.skin = QColor(232, 176, 130);
  trainer.hair = Hair::Short;
  trainer.hairColour = QColor(240, 200, 80);
  trainer.hat = Hat::None;
  trainer.leftArm = 180;
  trainer.leftElbow = 90;
  trainer.rightArm = 0;
  trainer.rightElbow = -90;
  const Hands hands = DrawPerson(p, trainer);
  // Flexed muscles.
  Shape(p, Circle(hands.left + QPointF(-2, 22), 9), trainer.skin, false, 1.6);
  Shape(p, Circle(hands.right + QPointF(2, 22), 9), trainer.skin, false, 1.6);
  // The red band, short cord and small grey circle are fixed coordinates around the figure's neck
  // at x 164, not offsets from the hands.
  Shape(p, Box(QRectF(148, 88, 32, 6), 3), kRed, false, 1.4);
  Limb(p, QPointF(164, 116), QPointF(170, 130), 1.5, QColor(80, 80, 90));
  Shape(p, Circle(QPointF(171, 133), 3.5), QColor(200, 200, 210), false, 1.2);
  UprightCow cow;
  cow.at = QPointF(296, 226);
  cow.scale = 0.8;
  cow.mood = Mood::Cheer;
  cow.leftArm = -120;
  cow.rightArm = -60;
  cow.wear.headband = QColor(90, 160, 240);
  const Hands ch = DrawUprightCow(p, cow);
  // The dumbbell spans the cow's two returned hand points, so it moves with the cow's arm angles.
  Dumbbell(p, ch.left, ch.right, 0.9);
}

// A cheerful seller holds up a cowbell beside an easel chart of rising bars, with sparkles and
// stars around.
void Investment(QPainter& p) {
  Office(p, kScene, 176, QColor(200, 222, 240));
  // A chart on an easel, rising.
  Limb(p, QPointF(270, 90), QPointF(254, 206), 3, QColor(150, 100, 64));
  Limb(p, QPointF(298, 90), QPointF(314, 206), 3, QColor(150, 100, 64));
  Shape(p, Box(QRectF(236, 24, 96, 82), 2), kWhite);
  // Bar heights are i*14 + 8, giving 8, 22, 36 and 50, and each top is 92 minus its height, so all
  // bars share a bottom edge at y = 92. They sit at x 248, 267, 286 and 305, each 12 px wide.
  for (int i = 0; i < 4; ++i)
    Shape(p, Box(QRectF(248 + i * 19, 92 - i * 14 - 8, 12, i * 14 + 8)), QColor(120, 190, 100),
          false, 1.2);
  // The red line and the triangle at its end form an arrow rising across the bars to the board's
  // top-right corner.
  Limb(p, QPointF(246, 86), QPointF(322, 36), 3, kRed);
  Shape(p, Poly({{326, 32}, {312, 34}, {320, 44}}), kRed, false, 1.4);
  Label(p, QRectF(236, 92, 96, 14), QStringLiteral("COWBELL CO."), kInk, 10);
  Person seller;
  seller.at = QPointF(112, 230);
  seller.scale = 1.0;
  seller.mood = Mood::Cheer;
  seller.coat = QColor(60, 110, 170);
  seller.tie = kGold;
  seller.hair = Hair::Short;
  seller.hairColour = QColor(40, 30, 24);
  seller.rightArm = -20;
  seller.rightElbow = -30;
  seller.leftArm = 120;
  const Hands hands = DrawPerson(p, seller);
  // The 32 by 22 box is centred on the left hand, with its top edge at the hand.
  Shape(p, Box(QRectF(hands.left.x() - 16, hands.left.y(), 32, 22), 3), QColor(120, 80, 50));
  Cowbell(p, hands.right + QPointF(18, -4), 1.3);
  Sparkles(p, QRectF(150, 30, 80, 50), 10, 9);
  Star(p, hands.right + QPointF(44, -30), 7, kGold);
  Star(p, hands.right + QPointF(-6, -50), 5, kGold);
}

// A masked figure on a night street carries a money bag and a banknote, with more notes scattered
// on the ground.
void Thief(QPainter& p) {
  NightStreet(p, kScene, 190);
  Moon(p, QPointF(310, 30), 16);
  LampPost(p, QPointF(326, 214), 140);
  Person thief;
  thief.at = QPointF(160, 230);
  thief.scale = 1.0;
  thief.mood = Mood::Smug;
  thief.top = Top::Striped;
  thief.coat = QColor(40, 40, 50);
  thief.trousers = QColor(40, 40, 50);
  thief.shoes = QColor(30, 30, 36);
  thief.mask = true;
  thief.hat = Hat::Beanie;
  thief.hatColour = QColor(40, 40, 50);
  thief.rightArm = -60;
  thief.rightElbow = -110;
  thief.leftArm = 120;
  thief.leftElbow = 10;
  const Hands hands = DrawPerson(p, thief);
  MoneyBag(p, hands.right + QPointF(20, 10), 1.15);
  // The skin circle is drawn after the money bag so the hand shows in front of the bag.
  Shape(p, Circle(hands.right, 6), thief.skin, false, 1.6);
  Banknote(p, hands.left + QPointF(-4, 10), 70, 0.8);
  // The scattered notes land at x 240, 256 and 272 and y 200, 208 and 200, turned -20, 5 and 30
  // degrees.
  for (int i = 0; i < 3; ++i) {
    Banknote(p, QPointF(240 + i * 16, 200 + (i % 2) * 8), -20 + i * 25, 0.8);
  }
}

// A saucer shines a beam on a surprised cow in a night field, with a cow head at its controls.
void WeirdNight(QPainter& p) {
  NightField(p, kScene, 176);
  Moon(p, QPointF(50, 40), 20);
  const QPointF ufo(214, 50);
  // The beam is painted first, then the cow, so the cow stands inside the light.
  Spotlight(p, ufo + QPointF(0, 8), QPointF(214, 226), 70, QColor(180, 255, 160));
  Cow cow;
  cow.at = QPointF(214, 170);
  cow.scale = 0.62;
  cow.mood = Mood::Surprised;
  cow.headTilt = 12;
  DrawCow(p, cow);
  // The dome's alpha of 220 lets the night sky show through a little. The pilot head is drawn
  // after it, and the saucer body after that, so the saucer covers the lower part of both.
  Shape(p, Ellipse(ufo + QPointF(0, -10), 22, 18), QColor(170, 230, 250, 220));
  CowHead pilot{ufo + QPointF(0, -10), 0.38, 0, Mood::Cheer, GoldenLook(), {}};
  DrawCowHead(p, pilot);
  Shape(p, Ellipse(ufo, 58, 14), QColor(170, 176, 190));
  // Five lights sit 20 px apart, from 40 px left to 40 px right of the saucer's centre, and
  // alternate between gold and green.
  for (int i = 0; i < 5; ++i)
    Shape(p, Circle(ufo + QPointF(-40 + i * 20, 2), 4), i % 2 ? kGold : QColor(120, 240, 140),
          false, 1.2);
  Label(p, QRectF(250, 130, 110, 30), QStringLiteral("?!"), QColor(180, 255, 160), 24, true);
  Bush(p, QPointF(40, 200), 1.0);
  Bush(p, QPointF(330, 206), 0.8);
}

// Each entry pairs a string key with a drawing function. Several keys differ from their function's
// name, so the strings here, not the names, are what identify a scene. Class template argument
// deduction makes this an array of 12 EventScene, in the order OfferScenes returns them.
constexpr std::array kOffers{
    EventScene{"pimp", Pimp},          EventScene{"mobster", Mobster},
    EventScene{"doctor", Doctor},      EventScene{"coder", Coder},
    EventScene{"farmer", Farmer},      EventScene{"polen", Roulette},
    EventScene{"revisor", Accountant}, EventScene{"kidnap", Kidnap},
    EventScene{"hulk", Trainer},       EventScene{"cowbell", Investment},
    EventScene{"steal", Thief},        EventScene{"weird", WeirdNight},
};

}  // namespace

// Returns a view over the namespace-scope constant array. The array has static storage, so the
// span stays valid for the whole run of the program.
std::span<const EventScene> OfferScenes() {
  return kOffers;
}

}  // namespace cartoon
