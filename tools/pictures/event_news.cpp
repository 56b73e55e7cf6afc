// The news between heats: what happened to a player, a cow or everyone.
#include <array>

#include "cartoon_cow.h"
#include "cartoon_kit.h"
#include "cartoon_people.h"
#include "cartoon_props.h"
#include "event_scenes.h"

namespace cartoon {
namespace {

const QColor kGrey{150, 150, 150};
const QColor kWood{150, 100, 64};

// A base old man, shared by Bingo, Courtroom and KindOldPeople. Each of them overrides fields on
// the copy it gets, as Courtroom does when it removes the moustache.
Person OldMan(QPointF at) {
  Person man;
  man.at = at;
  man.scale = 0.9;
  man.coat = QColor(150, 120, 90);
  man.shirt = QColor(240, 236, 220);
  man.trousers = QColor(110, 100, 90);
  man.hair = Hair::Bald;
  man.hairColour = QColor(236, 236, 236);
  man.moustache = true;
  man.glasses = true;
  return man;
}

// Draws a row of cheering cow heads across the scene at height y. `shift` rotates which of the
// four looks the first head takes, so two audiences can differ.
void Audience(QPainter& p, qreal y, int count, unsigned shift) {
  const CowLook looks[] = {HolsteinLook(), BrownLook(), GoldenLook(), GreyLook()};
  for (int i = 0; i < count; ++i) {
    // Heads are spaced evenly from x 24 to x 342, which is 318 / 6 = 53 apart for seven heads.
    // Every second head sits 6 lower.
    CowHead head{QPointF(24 + i * (318.0 / (count - 1)), y + (i % 2) * 6),
                 0.62,
                 (i % 3 - 1) * 8.0,
                 Mood::Cheer,
                 looks[(i + shift) % 4],
                 {}};
    DrawCowHead(p, head);
  }
}

// Lays a trail of `count` prints starting at `from` and moving by `step`. Every second print drops
// 7 lower, so the trail zigzags.
void Hoofprints(QPainter& p, QPointF from, QPointF step, int count) {
  for (int i = 0; i < count; ++i) {
    const QPointF at = from + step * i + QPointF(0, (i % 2) * 7);
    // Each print is a pair of ellipses 4.4 apart, one for each half of the hoof.
    Patch(p, Ellipse(at + QPointF(-2.2, 0), 2, 3.2), QColor(80, 120, 60));
    Patch(p, Ellipse(at + QPointF(2.2, 0), 2, 3.2), QColor(80, 120, 60));
  }
}

void DiscoBall(QPainter& p, QPointF at, qreal r) {
  // The string hangs from the top edge of the image (y 0) to the top of the ball.
  Line(p, QPointF(at.x(), 0), at + QPointF(0, -r), 1.5);
  Shape(p, Circle(at, r), QColor(200, 206, 220));
  p.save();
  // The grid lines are clipped to the ball so they end at its rim. The spacing is r / 3.5, about
  // 4.6 for a ball of radius 16.
  p.setClipPath(Circle(at, r));
  for (int i = -3; i <= 3; ++i) {
    Line(p, at + QPointF(-r, i * r / 3.5), at + QPointF(r, i * r / 3.5), 1.0,
         QColor(120, 124, 140));
    Line(p, at + QPointF(i * r / 3.5, -r), at + QPointF(i * r / 3.5, r), 1.0,
         QColor(120, 124, 140));
  }
  p.restore();
  // The star highlight, upper left, is drawn after the clip is restored, so it may stick out past
  // the ball.
  Patch(p, StarPath(at + QPointF(-r * 0.4, -r * 0.4), r * 0.5), QColor(255, 255, 255, 220));
}

void Robbed(QPainter& p) {
  Office(p, kScene, 180, QColor(214, 196, 160));
  Window(p, QRectF(250, 30, 84, 72), true);
  // The robber running off outside.
  p.save();
  // The robber is clipped to the window rectangle, so he is seen only through the glass. The
  // window's bottom edge at y 102 cuts off his lower body.
  p.setClipRect(QRectF(250, 30, 84, 72));
  Person robber;
  robber.at = QPointF(306, 146);
  robber.scale = 0.42;
  robber.top = Top::Striped;
  robber.coat = QColor(40, 40, 50);
  robber.trousers = QColor(40, 40, 50);
  robber.mask = true;
  robber.hat = Hat::Beanie;
  robber.hatColour = QColor(40, 40, 50);
  robber.rightArm = -30;
  // DrawPerson returns the hand positions, so the money bag follows his right hand wherever the
  // arm angle puts it.
  const Hands hands = DrawPerson(p, robber);
  MoneyBag(p, hands.right + QPointF(8, 6), 0.5);
  p.restore();
  // The empty safe with its door open.
  Shape(p, Box(QRectF(40, 84, 100, 104), 6), QColor(96, 104, 120));
  Shape(p, Box(QRectF(52, 96, 76, 80), 3), QColor(50, 54, 66), false, 1.5);
  Shape(p, Poly({{40, 88}, {8, 70}, {8, 200}, {40, 184}}), QColor(120, 130, 146));
  Shape(p, Circle(QPointF(22, 134), 9), QColor(200, 204, 214), false, 1.5);
  // Two short crossed lines suggest a glint on the inner wall.
  Line(p, QPointF(54, 98), QPointF(72, 118), 1.0, QColor(220, 220, 230));
  Line(p, QPointF(54, 110), QPointF(66, 98), 1.0, QColor(220, 220, 230));
  Banknote(p, QPointF(176, 70), -25, 0.9);
  Banknote(p, QPointF(210, 50), 15, 0.8);
  Banknote(p, QPointF(236, 84), -10, 0.7);
  UprightCow cow;
  cow.at = QPointF(200, 226);
  cow.scale = 0.8;
  cow.mood = Mood::Sad;
  cow.leftArm = 130;
  cow.rightArm = 50;
  DrawUprightCow(p, cow);
  Label(p, QRectF(140, 110, 40, 30), QStringLiteral("!!"), kRed, 24, true);
}

void Lotto(QPainter& p) {
  Meadow(p, kScene, 150);
  // Sparkles cover the scene except a 10-pixel margin and the bottom 60 pixels, where the ground
  // is.
  Sparkles(p, kScene.adjusted(10, 10, -10, -60), 40, 21);
  UprightCow cow;
  cow.at = QPointF(180, 226);
  cow.scale = 0.92;
  cow.mood = Mood::Cheer;
  cow.leftArm = -135;
  cow.rightArm = -40;
  cow.look = BrownLook();
  // The ticket and the coin are placed relative to the returned hands, so they move with the
  // raised arms.
  const Hands hands = DrawUprightCow(p, cow);
  Ticket(p, hands.right + QPointF(16, -10), -14, 1.25, QStringLiteral("LOTTO"));
  Coin(p, hands.left + QPointF(0, -12), 9);
  const QPointF coins[] = {{60, 40},  {96, 86},   {40, 120}, {284, 40},
                           {320, 96}, {262, 118}, {120, 24}, {236, 20}};
  for (const QPointF& c : coins) Coin(p, c, 8);
  MoneyBag(p, QPointF(84, 224), 1.2);
  MoneyBag(p, QPointF(290, 226), 1.0);
}

void Bingo(QPainter& p) {
  Office(p, kScene, 178, QColor(240, 200, 120));
  // Bingo balls on the wall.
  const QColor balls[] = {kRed, QColor(90, 160, 240), QColor(120, 200, 100), kGold};
  for (int i = 0; i < 4; ++i) {
    // The four balls zigzag, alternating rows 14 apart, and are spaced 34 apart along x.
    const QPointF at(40 + i * 34, 40 + (i % 2) * 14);
    Shape(p, Circle(at, 13), balls[i]);
    Shape(p, Circle(at, 7), kWhite, false, 1.0);
    // Numbers follow 7 + 17 * i: 7, 24, 41 and 58.
    Label(p, QRectF(at.x() - 7, at.y() - 7, 14, 14), QString::number(7 + i * 17), kInk, 7);
  }
  Person grandpa = OldMan(QPointF(112, 230));
  grandpa.scale = 0.98;
  grandpa.mood = Mood::Cheer;
  grandpa.coat = QColor(170, 90, 80);
  grandpa.hat = Hat::Cap;
  grandpa.hatColour = QColor(120, 110, 100);
  grandpa.rightArm = -50;
  grandpa.rightElbow = -10;
  grandpa.leftArm = 110;
  // The card and the cane are both placed from the hands this call returns.
  const Hands hands = DrawPerson(p, grandpa);
  // The card.
  p.save();
  // Translating to just above the right hand and rotating 8 degrees lets the card be drawn in
  // local coordinates centred on that point.
  p.translate(hands.right + QPointF(6, -18));
  p.rotate(8);
  Shape(p, Box(QRectF(-22, -20, 44, 40), 2), kWhite);
  Patch(p, Box(QRectF(-22, -20, 44, 9)), kRed);
  Label(p, QRectF(-22, -20, 44, 9), QStringLiteral("BINGO"), kWhite, 7);
  // A 3 x 4 grid of dots, coloured gold or grey in a checkerboard by (r + c) % 2.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      Shape(p, Circle(QPointF(-15 + c * 10, -4 + r * 9), 3.2),
            (r + c) % 2 ? kGold : QColor(230, 230, 230), false, 0.8);
  p.restore();
  // The cane runs 48 pixels down from the left hand.
  Limb(p, hands.left, hands.left + QPointF(-4, 48), 3, kWood);
  Cow cow;
  cow.at = QPointF(284, 214);
  cow.scale = 0.72;
  cow.facingLeft = true;
  cow.mood = Mood::Happy;
  cow.look = GoldenLook();
  DrawCow(p, cow);
  Heart(p, QPointF(314, 114), 9, kRed);
  SpeechBubble(p, QRectF(176, 18, 120, 34), QPointF(150, 80), QStringLiteral("BINGO!"), 18);
}

void Missing(QPainter& p) {
  Meadow(p, kScene, 130);
  Fence(p, 0, 366, 176, 48);
  // The poster on a post.
  Shape(p, Box(QRectF(156, 60, 12, 170)), kWood, true, 1.5);
  Shape(p, Box(QRectF(110, 26, 104, 124), 2), QColor(250, 244, 220));
  Label(p, QRectF(110, 28, 104, 24), QStringLiteral("MISSING"), kRed, 19);
  Shape(p, Box(QRectF(126, 54, 72, 60)), QColor(210, 230, 240), false, 1.4);
  // The cow head sits centred in the light blue photo frame drawn just before it.
  DrawCowHead(p, {QPointF(162, 88), 0.9, 0, Mood::Happy, HolsteinLook(), {}});
  Label(p, QRectF(110, 116, 104, 14), QStringLiteral("HAVE YOU SEEN ME?"), kInk, 9);
  Label(p, QRectF(110, 130, 104, 14), QStringLiteral("REWARD"), QColor(60, 130, 60), 10);
  for (QPointF pin : {QPointF(116, 32), QPointF(208, 32)})
    Shape(p, Circle(pin, 3), kRed, false, 1.2);
  // Six prints starting at (236, 222), each 22 to the right and 10 higher than the last, leading
  // away up the right side.
  Hoofprints(p, QPointF(236, 222), QPointF(22, -10), 6);
  Label(p, QRectF(286, 60, 60, 40), QStringLiteral("?"), kWhite, 38, true);
  Label(p, QRectF(30, 70, 50, 40), QStringLiteral("?"), kWhite, 30, true);
}

void Training(QPainter& p) {
  Meadow(p, kScene, 140);
  Sign(p, QRectF(12, 30, 134, 28), QStringLiteral("TRAINING CAMP"), QColor(250, 214, 100),
       QColor(40, 90, 160), 13, true);
  // Hurdles and cones.
  for (qreal x : {90.0, 300.0}) {
    Limb(p, QPointF(x, 222), QPointF(x, 186), 3, kWhite);
    Limb(p, QPointF(x + 36, 222), QPointF(x + 36, 186), 3, kWhite);
    Shape(p, Box(QRectF(x - 4, 182, 44, 8), 2), kRed, false, 1.5);
  }
  for (qreal x : {30.0, 270.0})
    Shape(p, Poly({{x - 9, 224}, {x + 9, 224}, {x, 200}}), QColor(250, 140, 50), false, 1.5);
  Cow cow;
  cow.at = QPointF(196, 178);
  cow.scale = 0.9;
  cow.mood = Mood::Cheer;
  cow.headTilt = -8;
  cow.wear.headband = kRed;
  DrawCow(p, cow);
  // Three speed lines behind the cow, each 14 lower and 6 shorter than the one above.
  for (int i = 0; i < 3; ++i)
    Line(p, QPointF(100, 110 + i * 14), QPointF(130 - i * 6, 110 + i * 14), 2.5, kWhite);
  // A stopwatch.
  const QPointF watch(326, 120);
  Shape(p, Circle(watch, 20), QColor(220, 224, 232));
  Shape(p, Box(QRectF(watch.x() - 5, watch.y() - 26, 10, 6), 2), QColor(180, 184, 196), false, 1.4);
  // The stopwatch hands point up and to the lower right from its centre.
  Line(p, watch, watch + QPointF(0, -14), 2);
  Line(p, watch, watch + QPointF(10, 4), 2);
}

void CowOfTheMonth(QPainter& p) {
  Studio(p, kScene, 196, QColor(60, 120, 200));
  // The title banner is drawn before the sparkles, so the sparkles may overlap it.
  Shape(p, Box(QRectF(70, 20, 226, 30), 6), kGold);
  Label(p, QRectF(70, 20, 226, 30), QStringLiteral("COW OF THE MONTH"), kInk, 17);
  Sparkles(p, QRectF(40, 60, 290, 100), 26, 31);
  Shape(p, Box(QRectF(130, 190, 110, 30), 3), QColor(240, 240, 246));
  Label(p, QRectF(130, 190, 110, 30), QStringLiteral("1"), kGold, 22, true);
  UprightCow cow;
  cow.at = QPointF(185, 192);
  cow.scale = 0.8;
  cow.mood = Mood::Cheer;
  cow.leftArm = -130;
  cow.rightArm = 60;
  const Hands hands = DrawUprightCow(p, cow);
  // The trophy is drawn at the left hand and the rosette offset from the right hand, so both
  // follow the arm angles.
  Trophy(p, hands.left + QPointF(0, 4), 0.9);
  // A rosette.
  const QPointF rosette = hands.right + QPointF(-34, -26);
  // Two ribbon tails hang from the rosette centre, drawn before its two discs so the discs cover
  // their tops.
  Shape(p, Poly({rosette, rosette + QPointF(-8, 22), rosette + QPointF(0, 16)}),
        QColor(90, 160, 240), false, 1.2);
  Shape(p, Poly({rosette, rosette + QPointF(8, 22), rosette + QPointF(0, 16)}),
        QColor(90, 160, 240), false, 1.2);
  Shape(p, Circle(rosette, 8), QColor(90, 160, 240), false, 1.4);
  Shape(p, Circle(rosette, 4.5), kGold, false, 1.0);
  // The spotlights come last, so their beams lie over everything else in the scene.
  Spotlight(p, QPointF(30, 0), QPointF(185, 200), 60, QColor(255, 250, 200));
  Spotlight(p, QPointF(336, 0), QPointF(185, 200), 60, QColor(255, 250, 200));
}

void TalkShow(QPainter& p) {
  Studio(p, kScene, 184, QColor(200, 60, 80));
  Shape(p, Box(QRectF(118, 24, 130, 30), 8), QColor(40, 30, 60));
  Label(p, QRectF(118, 24, 130, 30), QStringLiteral("TALK SHOW"), kGold, 18);
  // A row of six gold studs under the title, 23 apart.
  for (int i = 0; i < 6; ++i) Shape(p, Circle(QPointF(126 + i * 23, 58), 2.5), kGold, false, 1);
  Sofa(p, QRectF(180, 128, 150, 80), QColor(90, 170, 200));
  UprightCow cow;
  cow.at = QPointF(256, 178);
  cow.scale = 0.72;
  cow.sitting = true;
  cow.mood = Mood::Happy;
  cow.leftArm = 150;
  cow.rightArm = 40;
  DrawUprightCow(p, cow);
  Person host;
  host.at = QPointF(90, 232);
  host.scale = 0.95;
  host.coat = QColor(60, 70, 150);
  host.tie = kRed;
  host.hair = Hair::Short;
  host.hairColour = QColor(200, 140, 60);
  host.rightArm = -20;
  host.rightElbow = -70;
  // The microphone is drawn at the host's right hand.
  const Hands hands = DrawPerson(p, host);
  Microphone(p, hands.right, 10, 1.0);
  // The desk top and its darker rim, then a mug on the right.
  Shape(p, Box(QRectF(40, 168, 100, 64), 4), QColor(240, 200, 90));
  Shape(p, Box(QRectF(40, 162, 100, 10), 3), QColor(200, 150, 60));
  Shape(p, Box(QRectF(152, 196, 20, 18), 3), kWhite);
}

void CowTip(QPainter& p) {
  NightField(p, kScene, 150);
  Moon(p, QPointF(318, 36), 17);
  Cow cow;
  cow.at = QPointF(180, 214);
  cow.scale = 0.9;
  // The cow lies on its back, with its head tilted -40 degrees.
  cow.onBack = true;
  cow.mood = Mood::Dizzy;
  cow.headTilt = -40;
  DrawCow(p, cow);
  DizzyStars(p, QPointF(120, 176), 26, 8);
  // Two punks side by side. The first has a dark coat and pink hair, the second a purple coat and
  // green hair.
  for (int i = 0; i < 2; ++i) {
    Person punk;
    punk.at = QPointF(40 + i * 34, 190 - i * 4);
    punk.scale = 0.42;
    punk.mood = Mood::Cheer;
    punk.coat = i ? QColor(80, 60, 140) : QColor(40, 40, 50);
    punk.hair = Hair::Spiky;
    punk.hairColour = i ? QColor(120, 220, 80) : QColor(240, 80, 160);
    punk.leftArm = 200;
    punk.rightArm = -30;
    DrawPerson(p, punk);
  }
  Label(p, QRectF(60, 80, 90, 30), QStringLiteral("hehe"), kWhite, 16, true);
  Bush(p, QPointF(330, 190), 1.0);
}

void Zelvina(QPainter& p) {
  Studio(p, kScene, 190, QColor(230, 90, 170));
  Spotlight(p, QPointF(60, 0), QPointF(180, 200), 50, QColor(120, 220, 255));
  Spotlight(p, QPointF(300, 0), QPointF(180, 200), 50, QColor(255, 150, 220));
  DiscoBall(p, QPointF(180, 34), 16);
  // Four notes 62 apart that alternate height by 26 and alternate colour between gold and blue.
  for (int i = 0; i < 4; ++i)
    Note(p, QPointF(84 + i * 62, 90 - (i % 2) * 26), 1.1, i % 2 ? kGold : QColor(120, 220, 255));
  UprightCow cow;
  cow.at = QPointF(170, 228);
  cow.scale = 0.85;
  cow.mood = Mood::Cheer;
  cow.leftArm = -140;
  cow.rightArm = 30;
  cow.headTilt = -8;
  cow.wear.flowerCrown = true;
  cow.dress = QColor(150, 80, 220);
  DrawUprightCow(p, cow);
  // A film camera on a tripod.
  Limb(p, QPointF(312, 140), QPointF(296, 226), 3, QColor(70, 70, 80));
  Limb(p, QPointF(312, 140), QPointF(330, 226), 3, QColor(70, 70, 80));
  Shape(p, Box(QRectF(292, 112, 46, 30), 4), QColor(60, 60, 70));
  Shape(p, Poly({{292, 120}, {276, 112}, {276, 142}, {292, 134}}), QColor(80, 80, 90));
  // Two film reels sit on top of the camera.
  Shape(p, Circle(QPointF(302, 102), 11), QColor(60, 60, 70));
  Shape(p, Circle(QPointF(326, 102), 11), QColor(60, 60, 70));
  // The clapperboard.
  Shape(p, Box(QRectF(20, 178, 54, 40), 2), QColor(40, 40, 50));
  // The clapper stick is a slanted quadrilateral resting on the board.
  Shape(p, Poly({{20, 170}, {74, 160}, {76, 170}, {22, 180}}), kWhite);
  Label(p, QRectF(20, 186, 54, 26), QStringLiteral("VIDEO"), kWhite, 11);
}

void Date(QPainter& p) {
  Office(p, kScene, 186, QColor(120, 50, 70));
  Window(p, QRectF(140, 18, 86, 70), true);
  // The table comes before the candles and plates, which are drawn on it.
  Table(p, QRectF(118, 140, 130, 24), kWhite);
  Candle(p, QPointF(170, 150), 1.0);
  Candle(p, QPointF(196, 152), 0.85);
  Shape(p, Ellipse(QPointF(140, 152), 13, 4), QColor(240, 240, 246), false, 1.2);
  Shape(p, Ellipse(QPointF(226, 152), 13, 4), QColor(240, 240, 246), false, 1.2);
  UprightCow him;
  // The two cows face each other, one at each side, with the hearts between them.
  him.at = QPointF(70, 228);
  him.scale = 0.82;
  him.mood = Mood::Love;
  him.leftArm = 120;
  him.rightArm = 20;
  him.bowTie = QColor(40, 40, 60);
  DrawUprightCow(p, him);
  UprightCow her;
  her.at = QPointF(296, 228);
  her.scale = 0.82;
  her.mood = Mood::Love;
  her.look = BrownLook();
  her.leftArm = 160;
  her.rightArm = 60;
  her.dress = QColor(220, 60, 110);
  her.wear.flowerCrown = true;
  DrawUprightCow(p, her);
  Heart(p, QPointF(150, 110), 9, kRed);
  Heart(p, QPointF(183, 98), 12, QColor(240, 100, 150));
  Heart(p, QPointF(218, 112), 8, kRed);
  Heart(p, QPointF(40, 40), 7, QColor(240, 100, 150));
  Heart(p, QPointF(330, 44), 8, QColor(240, 100, 150));
}

void Catwalk(QPainter& p) {
  Studio(p, kScene, 150, QColor(40, 40, 60));
  // The runway, in perspective, and the audience beside it.
  Shape(p, Poly({{150, 150}, {216, 150}, {280, 234}, {86, 234}}), QColor(236, 230, 236));
  Line(p, QPointF(183, 150), QPointF(183, 234), 1.0, QColor(200, 190, 200));
  UprightCow cow;
  cow.at = QPointF(236, 186);
  cow.scale = 0.72;
  cow.mood = Mood::Surprised;
  cow.leftArm = -150;
  cow.rightArm = -20;
  cow.headTilt = 24;
  cow.dress = QColor(250, 170, 60);
  // Translating to the cow's anchor, rotating and translating back turns the cow 28 degrees around
  // (236, 186), so it tips over in place.
  p.save();
  p.translate(236, 186);
  p.rotate(28);
  p.translate(-236, -186);
  DrawUprightCow(p, cow);
  p.restore();
  Label(p, QRectF(284, 60, 70, 30), QStringLiteral("OOPS!"), kGold, 18, true);
  // Each flash is a star with a small camera body just below it.
  for (QPointF flash : {QPointF(40, 120), QPointF(330, 130), QPointF(70, 170), QPointF(340, 200)}) {
    Star(p, flash, 10, QColor(255, 255, 220));
    Shape(p, Box(QRectF(flash.x() - 10, flash.y() + 6, 20, 13), 2), QColor(60, 60, 70), false, 1.4);
  }
  // Silhouette heads in two rows, one on each side, each head 22 further in and 10 higher than the
  // last.
  for (int i = 0; i < 4; ++i) {
    Shape(p, Circle(QPointF(20 + i * 22, 228 - i * 10), 13), QColor(30, 24, 50), false, 1.5);
    Shape(p, Circle(QPointF(346 - i * 22, 228 - i * 10), 13), QColor(30, 24, 50), false, 1.5);
  }
}

void DrugScandal(QPainter& p) {
  Office(p, kScene, 170, QColor(180, 200, 170));
  Window(p, QRectF(264, 24, 70, 60), false);
  Person trainer;
  trainer.at = QPointF(116, 222);
  trainer.scale = 0.96;
  trainer.mood = Mood::Sad;
  trainer.coat = QColor(60, 120, 200);
  trainer.shirt = QColor(60, 120, 200);
  trainer.trousers = QColor(60, 120, 200);
  trainer.shoes = kWhite;
  trainer.hat = Hat::Cap;
  trainer.hatColour = kRed;
  trainer.leftArm = 100;
  trainer.rightArm = 80;
  DrawPerson(p, trainer);
  Label(p, QRectF(136, 64, 40, 30), QStringLiteral("!"), kRed, 24, true);
  // The spilled tonic.
  Bottle(p, QPointF(236, 214), -95, 1.35, QColor(130, 190, 240), QStringLiteral("COW TONIC"));
  QPainterPath puddle = Ellipse(QPointF(196, 220), 30, 6);
  Shape(p, puddle, QColor(150, 210, 250), false, 1.2);
  Pill(p, QPointF(180, 212), 20, kRed);
  Pill(p, QPointF(204, 224), -30, QColor(90, 160, 240));
  Pill(p, QPointF(166, 226), 70, kGold);
  // The newspaper.
  p.save();
  p.translate(290, 176);
  p.rotate(-8);
  Shape(p, Box(QRectF(-44, -32, 88, 64), 1), QColor(240, 236, 224));
  Label(p, QRectF(-44, -30, 88, 18), QStringLiteral("SCANDAL!"), kInk, 15);
  Shape(p, Box(QRectF(-38, -8, 34, 30)), QColor(200, 200, 200), false, 1.0);
  // Four grey lines stand for the article text beside the photo box.
  for (int l = 0; l < 4; ++l)
    Line(p, QPointF(2, -4 + l * 7), QPointF(38, -4 + l * 7), 1.2, QColor(120, 120, 120));
  p.restore();
}

void Radaviru(QPainter& p) {
  Meadow(p, kScene, 140);
  Fence(p, 0, 366, 200, 44);
  Person suitor;
  suitor.at = QPointF(98, 230);
  suitor.scale = 0.98;
  suitor.mood = Mood::Love;
  suitor.top = Top::LongCoat;
  suitor.coat = QColor(170, 150, 110);
  suitor.tie = kRed;
  suitor.hat = Hat::Fedora;
  suitor.hatColour = QColor(110, 90, 70);
  suitor.moustache = true;
  suitor.hairColour = QColor(60, 40, 30);
  suitor.rightArm = -10;
  suitor.rightElbow = -40;
  // The bouquet hangs off the returned right hand: a green wrap triangle and four roses placed
  // relative to the same point.
  const Hands hands = DrawPerson(p, suitor);
  // A bouquet of roses.
  Shape(p, Poly({hands.right, hands.right + QPointF(-4, -26), hands.right + QPointF(22, -22)}),
        QColor(120, 200, 100), false, 1.4);
  for (QPointF r : {QPointF(-2, -30), QPointF(8, -34), QPointF(18, -28), QPointF(8, -24)})
    Shape(p, Circle(hands.right + r, 6), kRed, false, 1.3);
  Heart(p, QPointF(158, 70), 9, kRed);
  Heart(p, QPointF(178, 48), 7, QColor(240, 100, 150));
  UprightCow cow;
  cow.at = QPointF(278, 228);
  cow.scale = 0.84;
  cow.mood = Mood::Cross;
  cow.look = GoldenLook();
  cow.leftArm = 170;
  cow.rightArm = 40;
  DrawUprightCow(p, cow);
  Label(p, QRectF(214, 64, 30, 36), QStringLiteral("!"), kRed, 30, true);
}

void VintageMilk(QPainter& p) {
  Studio(p, kScene, 186, QColor(120, 40, 50));
  Shape(p, Box(QRectF(150, 150, 70, 60), 3), QColor(230, 220, 200));
  Shape(p, Box(QRectF(142, 140, 86, 14), 3), QColor(210, 196, 170));
  // The old milk bottle.
  QPainterPath bottle(QPointF(172, 60));
  bottle.lineTo(198, 60);
  bottle.lineTo(198, 76);
  bottle.quadTo(212, 86, 212, 104);
  bottle.lineTo(212, 136);
  bottle.quadTo(212, 142, 206, 142);
  bottle.lineTo(164, 142);
  bottle.quadTo(158, 142, 158, 136);
  bottle.lineTo(158, 104);
  bottle.quadTo(158, 86, 172, 76);
  bottle.closeSubpath();
  Shape(p, bottle, QColor(252, 250, 242));
  Shape(p, Box(QRectF(170, 52, 30, 10), 3), QColor(90, 160, 240), false, 1.4);
  Shape(p, Box(QRectF(162, 106, 46, 24), 2), QColor(240, 220, 150), false, 1.2);
  Label(p, QRectF(162, 106, 46, 13), QStringLiteral("MILK"), QColor(120, 60, 40), 10);
  Label(p, QRectF(162, 118, 46, 12), QStringLiteral("VINTAGE"), QColor(120, 60, 40), 7);
  Star(p, QPointF(148, 70), 7, kGold);
  Star(p, QPointF(226, 62), 6, kGold);
  // The auctioneer's gavel.
  p.save();
  p.translate(276, 120);
  p.rotate(-35);
  Limb(p, QPointF(0, 0), QPointF(0, 44), 5, kWood);
  Shape(p, Box(QRectF(-16, -10, 32, 16), 4), QColor(120, 70, 40));
  p.restore();
  Shape(p, Box(QRectF(262, 172, 52, 10), 3), QColor(120, 70, 40), false, 1.5);
  Shape(p, Box(QRectF(40, 30, 80, 34), 4), kRed);
  Label(p, QRectF(40, 30, 80, 34), QStringLiteral("SOLD!"), kWhite, 20);
  Cow cow;
  cow.at = QPointF(80, 228);
  cow.scale = 0.58;
  cow.mood = Mood::Smug;
  DrawCow(p, cow);
}

void RapStar(QPainter& p) {
  Studio(p, kScene, 160, QColor(50, 50, 80));
  Spotlight(p, QPointF(60, 0), QPointF(190, 170), 60, QColor(255, 200, 90));
  Spotlight(p, QPointF(320, 0), QPointF(190, 170), 60, QColor(120, 220, 255));
  Person boy;
  boy.at = QPointF(190, 176);
  boy.scale = 0.9;
  boy.mood = Mood::Cheer;
  boy.coat = QColor(240, 160, 40);
  boy.shirt = QColor(240, 160, 40);
  boy.trousers = QColor(60, 90, 160);
  boy.shoes = kWhite;
  boy.hat = Hat::CapBackwards;
  boy.hatColour = kRed;
  boy.goldChain = true;
  boy.sunglasses = true;
  boy.rightArm = -10;
  boy.rightElbow = -80;
  boy.leftArm = 200;
  boy.leftElbow = -30;
  const Hands hands = DrawPerson(p, boy);
  Microphone(p, hands.right, -20, 1.0);
  Note(p, QPointF(270, 60), 1.2, kGold);
  Note(p, QPointF(98, 48), 1.0, QColor(120, 220, 255));
  Note(p, QPointF(300, 110), 0.9, kWhite);
  // The audience row comes last, so the heads cover the bottom of the stage.
  Audience(p, 200, 7, 0);
}

void KrobnyParty(QPainter& p) {
  Office(p, kScene, 170, QColor(110, 70, 140));
  DiscoBall(p, QPointF(62, 40), 15);
  const QColor balloon[] = {kRed, kGold, QColor(90, 160, 240)};
  for (int i = 0; i < 3; ++i) {
    // Three balloons, 30 apart, alternating height by 16. Each string is drawn before its balloon
    // so the balloon hides the top of the string.
    const QPointF at(260 + i * 30, 42 + (i % 2) * 16);
    Line(p, at + QPointF(0, 18), at + QPointF(-4, 70), 1.2);
    Shape(p, Ellipse(at, 13, 17), balloon[i]);
  }
  // The sparkles come after the balloons and before the banner, so they can sit over the balloons
  // but not over the title.
  Sparkles(p, QRectF(10, 10, 346, 150), 34, 44);
  Shape(p, Box(QRectF(110, 20, 130, 26), 4), kGold);
  Label(p, QRectF(110, 20, 130, 26), QStringLiteral("PARTY!"), QColor(110, 40, 140), 17);
  Sofa(p, QRectF(70, 130, 210, 90), QColor(90, 190, 150));
  Cow cow;
  cow.at = QPointF(178, 188);
  cow.scale = 0.72;
  cow.mood = Mood::Sick;
  cow.headTilt = -20;
  cow.wear.icePack = true;
  cow.look = GreyLook();
  DrawCow(p, cow);
  Label(p, QRectF(236, 106, 60, 30), QStringLiteral("ugh..."), kWhite, 15, true);
  Shape(p, Poly({{40, 222}, {56, 222}, {48, 200}}), QColor(90, 160, 240), false, 1.4);
  Shape(p, Poly({{300, 224}, {318, 226}, {312, 204}}), kRed, false, 1.4);
}

void Courtroom(QPainter& p) {
  Office(p, kScene, 180, QColor(200, 170, 130));
  // The judge behind the bench.
  Person judge = OldMan(QPointF(183, 168));
  judge.scale = 0.78;
  judge.mood = Mood::Cross;
  judge.top = Top::LongCoat;
  judge.coat = QColor(40, 40, 50);
  judge.hair = Hair::Wild;
  judge.hairColour = QColor(240, 240, 240);
  judge.moustache = false;
  judge.rightArm = -30;
  const Hands hands = DrawPerson(p, judge);
  p.save();
  // The gavel is drawn in the judge's hand frame, turned -30 degrees, with the handle below and
  // the head above.
  p.translate(hands.right);
  p.rotate(-30);
  Limb(p, QPointF(0, 4), QPointF(0, -22), 4, kWood);
  Shape(p, Box(QRectF(-12, -30, 24, 12), 3), QColor(120, 70, 40));
  p.restore();
  Shape(p, Box(QRectF(110, 92, 146, 90), 3), QColor(140, 84, 50));
  Shape(p, Box(QRectF(104, 86, 158, 12), 3), QColor(160, 100, 60));
  Shape(p, Circle(QPointF(183, 136), 18), kGold);
  Label(p, QRectF(165, 118, 36, 36), QStringLiteral("$"), QColor(140, 84, 50), 20);
  // The singer, caught.
  Person singer;
  singer.at = QPointF(60, 232);
  singer.scale = 0.86;
  singer.mood = Mood::Sad;
  singer.coat = QColor(220, 50, 60);
  singer.shirt = kWhite;
  singer.trousers = QColor(40, 60, 140);
  singer.sunglasses = true;
  singer.hair = Hair::Long;
  singer.hairColour = QColor(240, 200, 80);
  singer.leftArm = 100;
  singer.rightArm = 80;
  DrawPerson(p, singer);
  // Small white stars by the singer, alternating height by 8.
  for (int i = 0; i < 3; ++i) Star(p, QPointF(48 + i * 12, 160 + (i % 2) * 8), 4, kWhite);
  UprightCow cow;
  cow.at = QPointF(306, 230);
  cow.scale = 0.76;
  cow.mood = Mood::Smug;
  cow.leftArm = 150;
  cow.rightArm = 60;
  // The money bag hangs 20 below the cow's left hand.
  const Hands cowHands = DrawUprightCow(p, cow);
  MoneyBag(p, cowHands.left + QPointF(-4, 20), 0.9);
}

void Concert(QPainter& p) {
  // A stage inside the stable.
  p.fillRect(kScene, QColor(150, 96, 60));
  for (qreal x = 0; x < 366; x += 30)
    Line(p, QPointF(x, 0), QPointF(x, 170), 1.2, QColor(120, 74, 44));
  // The roof beam is a band six points wide, peaking at the centre x 183.
  Shape(p, Poly({{0, 26}, {183, 4}, {366, 26}, {366, 34}, {183, 12}, {0, 34}}), QColor(110, 66, 40),
        false, 1.5);
  Shape(p, Box(QRectF(-4, 160, 374, 20)), QColor(200, 150, 90));
  Spotlight(p, QPointF(40, 0), QPointF(180, 170), 50, QColor(255, 240, 160));
  Spotlight(p, QPointF(326, 0), QPointF(180, 170), 50, QColor(255, 240, 160));
  Shape(p, Box(QRectF(250, 40, 90, 28), 4), kRed);
  Label(p, QRectF(250, 40, 90, 28), QStringLiteral("LIVE!"), kWhite, 18);
  Person singer;
  singer.at = QPointF(180, 170);
  singer.scale = 0.86;
  singer.mood = Mood::Cheer;
  singer.tubby = true;
  singer.coat = QColor(120, 200, 240);
  singer.shirt = kWhite;
  singer.tie = kGold;
  singer.trousers = QColor(60, 60, 90);
  singer.hair = Hair::Short;
  singer.hairColour = QColor(40, 30, 30);
  singer.rightArm = -10;
  singer.rightElbow = -80;
  singer.leftArm = 200;
  const Hands hands = DrawPerson(p, singer);
  Microphone(p, hands.right, -15, 1.0);
  // The sparkles gather above the singer's head.
  Sparkles(p, QRectF(140, 60, 90, 60), 8, 55);
  Note(p, QPointF(100, 70), 1.1, kGold);
  Note(p, QPointF(238, 110), 1.0, kWhite);
  // This audience starts its looks one step further round than RapStar's.
  Audience(p, 204, 7, 1);
}

void TaxTime(QPainter& p) {
  Office(p, kScene, 180, QColor(200, 206, 214));
  // A calendar.
  Shape(p, Box(QRectF(26, 26, 74, 72), 2), kWhite);
  Patch(p, Box(QRectF(27, 27, 72, 18)), kRed);
  Label(p, QRectF(26, 27, 74, 18), QStringLiteral("TAX DAY"), kWhite, 11);
  Label(p, QRectF(26, 46, 74, 50), QStringLiteral("27%"), kInk, 22);
  Person taxman;
  taxman.at = QPointF(170, 230);
  taxman.scale = 1.0;
  taxman.mood = Mood::Smug;
  taxman.coat = QColor(110, 110, 120);
  taxman.tie = QColor(40, 40, 60);
  taxman.hat = Hat::Bowler;
  taxman.hatColour = QColor(40, 40, 50);
  taxman.glasses = true;
  taxman.hair = Hair::None;
  taxman.leftArm = 140;
  taxman.leftElbow = -40;
  taxman.rightArm = 70;
  const Hands hands = DrawPerson(p, taxman);
  // A brown clipboard behind the papers at the left hand.
  Shape(p, Box(QRectF(hands.left.x() - 16, hands.left.y() - 24, 32, 40), 2), QColor(150, 110, 70));
  Papers(p, hands.left + QPointF(0, -4), 0.6, 1);
  // The money bag hangs below and right of the right hand.
  MoneyBag(p, hands.right + QPointF(10, 34), 1.35, QStringLiteral("TAX"));
  Coin(p, QPointF(226, 130), 7);
  Coin(p, QPointF(238, 112), 7);
  UprightCow cow;
  cow.at = QPointF(310, 228);
  cow.scale = 0.76;
  cow.mood = Mood::Sad;
  cow.leftArm = 120;
  cow.rightArm = 60;
  DrawUprightCow(p, cow);
}

void KindOldPeople(QPainter& p) {
  Meadow(p, kScene, 140);
  Person grandma;
  grandma.at = QPointF(70, 230);
  grandma.scale = 0.9;
  grandma.top = Top::Dress;
  grandma.coat = QColor(170, 120, 200);
  grandma.trousers = QColor(220, 200, 190);
  grandma.hair = Hair::Bun;
  grandma.hairColour = QColor(226, 226, 232);
  grandma.glasses = true;
  grandma.rightArm = 20;
  grandma.rightElbow = -20;
  // Both people's returned hands are kept: the envelope goes at grandma's right hand, and the cane
  // and money bag at grandpa's.
  const Hands her = DrawPerson(p, grandma);
  Person grandpa = OldMan(QPointF(148, 230));
  grandpa.leftArm = 100;
  grandpa.rightArm = 10;
  grandpa.rightElbow = -30;
  const Hands his = DrawPerson(p, grandpa);
  Limb(p, his.left, his.left + QPointF(-2, 50), 3, kWood);
  Envelope(p, her.right + QPointF(12, -4), -6, 1.0, QStringLiteral("$$$"));
  MoneyBag(p, his.right + QPointF(22, 12), 0.9);
  UprightCow cow;
  cow.at = QPointF(290, 228);
  cow.scale = 0.84;
  cow.mood = Mood::Cheer;
  cow.leftArm = -130;
  cow.rightArm = -50;
  cow.look = BrownLook();
  DrawUprightCow(p, cow);
  Heart(p, QPointF(220, 60), 9, kRed);
  Heart(p, QPointF(110, 50), 7, QColor(240, 100, 150));
}

void Welfare(QPainter& p) {
  Meadow(p, kScene, 176);
  // The authorities' building.
  Shape(p, Box(QRectF(30, 70, 200, 120)), QColor(236, 230, 214));
  Shape(p, Poly({{20, 72}, {130, 20}, {240, 72}}), QColor(226, 218, 200));
  Label(p, QRectF(70, 44, 120, 22), QStringLiteral("WELFARE"), QColor(60, 80, 130), 14);
  // Five columns 40 apart, starting at x 44.
  for (int i = 0; i < 5; ++i) {
    const qreal x = 44 + i * 40;
    Shape(p, Box(QRectF(x, 82, 14, 100)), kWhite, true, 1.5);
  }
  Shape(p, Box(QRectF(20, 184, 220, 10)), QColor(210, 204, 190));
  Shape(p, Box(QRectF(106, 130, 48, 54), 2), QColor(120, 80, 60));
  UprightCow cow;
  cow.at = QPointF(292, 228);
  cow.scale = 0.82;
  cow.mood = Mood::Cheer;
  cow.leftArm = -120;
  cow.rightArm = -60;
  cow.look = GreyLook();
  const Hands hands = DrawUprightCow(p, cow);
  // The envelope and coin are placed from the cow's returned hands.
  Envelope(p, hands.left + QPointF(-6, -12), -10, 1.0, QStringLiteral("6000"));
  Coin(p, hands.right + QPointF(4, -10), 8);
  Coin(p, QPointF(252, 210), 7);
}

void CowVirus(QPainter& p) {
  Office(p, kScene, 168, QColor(190, 214, 236));
  Window(p, QRectF(40, 22, 70, 60), false);
  // The bed is drawn first and the sitting cow on it. The blanket drawn next covers the cow's
  // legs.
  Bed(p, QRectF(90, 110, 240, 100));
  UprightCow cow;
  cow.at = QPointF(160, 174);
  cow.scale = 0.9;
  cow.sitting = true;
  cow.mood = Mood::Sick;
  cow.leftArm = 100;
  cow.rightArm = 80;
  cow.wear.icePack = true;
  cow.wear.thermometer = true;
  DrawUprightCow(p, cow);
  // The blanket over the legs.
  QPainterPath blanket(QPointF(104, 156));
  blanket.quadTo(200, 142, 316, 150);
  blanket.lineTo(318, 196);
  blanket.lineTo(102, 196);
  blanket.closeSubpath();
  Shape(p, blanket, QColor(120, 180, 120));
  p.save();
  // The diagonal stripes are clipped to the blanket's curved path so they stop at its edges.
  p.setClipPath(blanket);
  for (int i = 0; i < 8; ++i)
    Line(p, QPointF(100 + i * 30, 140), QPointF(130 + i * 30, 200), 4, QColor(140, 200, 140));
  p.restore();
  // The bed's footboard is drawn over the bottom of the blanket.
  Shape(p, Box(QRectF(90, 196, 240, 14), 3), QColor(150, 100, 64));
  Germ(p, QPointF(250, 60), 12, QColor(140, 210, 80));
  Germ(p, QPointF(300, 100), 9, QColor(190, 120, 220));
  Germ(p, QPointF(210, 40), 8, QColor(140, 210, 80));
  Germ(p, QPointF(60, 140), 10, QColor(190, 120, 220));
  Pill(p, QPointF(40, 204), 30, kRed);
  Bottle(p, QPointF(60, 214), 0, 0.8, QColor(240, 140, 80), QStringLiteral("MEDS"));
}

// Each key is paired with the function that draws its scene, in the order NewsScenes hands them
// out.
constexpr std::array kNews{
    EventScene{"robbed", Robbed},     EventScene{"lotto", Lotto},
    EventScene{"bingo", Bingo},       EventScene{"missing", Missing},
    EventScene{"training", Training}, EventScene{"month", CowOfTheMonth},
    EventScene{"talkshow", TalkShow}, EventScene{"cowtip", CowTip},
    EventScene{"zelvina", Zelvina},   EventScene{"date", Date},
    EventScene{"catwalk", Catwalk},   EventScene{"drug", DrugScandal},
    EventScene{"radaviru", Radaviru}, EventScene{"milk", VintageMilk},
    EventScene{"rapstar", RapStar},   EventScene{"krobny", KrobnyParty},
    EventScene{"sex", Courtroom},     EventScene{"tubby", Concert},
    EventScene{"taxtime", TaxTime},   EventScene{"oldppl", KindOldPeople},
    EventScene{"welfare", Welfare},   EventScene{"virus", CowVirus},
};

}  // namespace

// The span views the static constexpr array, so it stays valid for the whole program.
std::span<const EventScene> NewsScenes() {
  return kNews;
}

}  // namespace cartoon
