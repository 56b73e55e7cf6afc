// Cartoon people, front view, in the same style as the cows: a simple body
// whose coat, hat, hair and face make the character.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include "cartoon_cow.h"
#include "cartoon_kit.h"

namespace cartoon {

enum class Hat { None, Fedora, BigBrim, Cap, CapBackwards, Straw, Bowler, Beanie, Crown };
enum class Hair { None, Short, Wild, Bald, Bun, Long, Spiky };
enum class Top { Suit, LongCoat, TankTop, Overalls, Striped, Dress };

struct Person {
  QPointF at;       // ground point between the feet
  qreal scale = 1;  // 1 is about 150 pixels tall
  Mood mood = Mood::Happy;
  QColor skin = kSkin;
  Top top = Top::Suit;
  QColor coat{70, 90, 150};
  QColor shirt = kWhite;
  QColor tie = Qt::transparent;
  QColor trousers{60, 60, 80};
  QColor shoes{70, 44, 36};
  QColor fur = Qt::transparent;  // fluffy collar and cuffs when opaque
  Hair hair = Hair::Short;
  QColor hairColour{90, 60, 40};
  Hat hat = Hat::None;
  QColor hatColour{60, 60, 70};
  QColor hatBand = Qt::transparent;
  bool feather = false;  // on a big-brimmed hat
  bool sunglasses = false;
  bool glasses = false;
  bool moustache = false;
  bool beard = false;
  bool mask = false;  // a burglar's eye mask
  bool goldChain = false;
  bool patches = false;  // a worn coat with patches
  bool tubby = false;
  qreal leftArm = 105;  // degrees from the shoulder, 0 right, 90 down
  qreal rightArm = 75;
  qreal leftElbow = 0;  // bend of the forearm, degrees relative to the upper arm
  qreal rightElbow = 0;
};

Hands DrawPerson(QPainter& p, const Person& person);

}  // namespace cartoon
