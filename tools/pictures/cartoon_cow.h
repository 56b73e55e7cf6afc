// The cartoon cow every picture shares: a side-on cow on four legs and an
// upright one (front view, standing or sitting, with arms that hold props),
// both with the same friendly front-facing head.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace cartoon {

enum class Mood { Happy, Sad, Sick, Dizzy, Love, Surprised, Cheer, Sleepy, Smug, Cross };

struct CowLook {
  QColor coat{250, 248, 240};
  QColor spots{52, 44, 48};
  bool spotted = true;
};

// A few coats that read well side by side.
CowLook HolsteinLook();
CowLook BrownLook();
CowLook GoldenLook();
CowLook GreyLook();

// Things a cow may wear on its head.
struct HeadWear {
  QColor headband = Qt::transparent;
  bool partyHat = false;
  bool icePack = false;
  bool thermometer = false;  // in the corner of the mouth
  bool flowerCrown = false;
};

struct CowHead {
  QPointF at;  // centre of the face
  qreal scale = 1;
  qreal tilt = 0;  // degrees, clockwise
  Mood mood = Mood::Happy;
  CowLook look;
  HeadWear wear;
};
void DrawCowHead(QPainter& p, const CowHead& head);

// Side-on cow; `at` is the ground point under the middle of the body.
struct Cow {
  QPointF at;
  qreal scale = 1;  // 1 is a body about 100 pixels long
  bool facingLeft = false;
  Mood mood = Mood::Happy;
  CowLook look;
  qreal headTilt = 0;
  bool onBack = false;  // tipped over, legs in the air
  bool bell = false;    // a bell on the collar
  HeadWear wear;
};
void DrawCow(QPainter& p, const Cow& cow);

// Upright cow, front view; `at` is the ground point between the feet, or the
// seat point when sitting. Arms: degrees from the shoulder (0 right, 90 down).
struct UprightCow {
  QPointF at;
  qreal scale = 1;  // 1 is about 150 pixels tall standing
  Mood mood = Mood::Happy;
  CowLook look;
  bool sitting = false;
  qreal leftArm = 120;  // the arm on the picture's left
  qreal rightArm = 60;
  qreal headTilt = 0;
  QColor dress = Qt::transparent;  // a dress over the body when opaque
  QColor bowTie = Qt::transparent;
  HeadWear wear;
};
struct Hands {
  QPointF left, right;
};
Hands DrawUprightCow(QPainter& p, const UprightCow& cow);

}  // namespace cartoon
