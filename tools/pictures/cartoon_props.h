// Props and backdrops for the event and news pictures, in the kit's style.
// Positions are in pixels; `s` scales a prop about its anchor.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace cartoon {

// Backdrops, each filling the whole picture above and below `horizon`.
void Meadow(QPainter& p, QRectF area, qreal horizon);
// A night sky whose stars stay 20 pixels clear of the horizon, over dark hills.
void NightField(QPainter& p, QRectF area, qreal horizon);
// `kerb` acts as the horizon: sky, stars and houses lie above it, road and pavement below.
void NightStreet(QPainter& p, QRectF area, qreal kerb);
// `floor` splits a striped wall from a wooden floor.
void Office(QPainter& p, QRectF area, qreal floor, const QColor& wall);
// `curtain` colours both drapes and the top valance.
void Studio(QPainter& p, QRectF area, qreal floor, const QColor& curtain);
// The same area, count and seed always place the stars alike.
void Stars(QPainter& p, QRectF area, int count, unsigned seed);
void Sparkles(QPainter& p, QRectF area, int count, unsigned seed);  // confetti

// Scenery.
void Cloud(QPainter& p, QPointF at, qreal s);
void Sun(QPainter& p, QPointF at, qreal r);
void Moon(QPainter& p, QPointF at, qreal r);
// A fence from x0 to x1 standing on `ground`; the rail sizes and post spacing follow `height`.
void Fence(QPainter& p, qreal x0, qreal x1, qreal ground, qreal height);
void Barn(QPainter& p, QRectF body);
void Bush(QPainter& p, QPointF at, qreal s);
// `night` picks a dark sky with stars and moon instead of a day sky with a cloud and hill.
void Window(QPainter& p, QRectF frame, bool night);
void LampPost(QPainter& p, QPointF foot, qreal height);
// A cone from `from` that widens to `spread` pixels either side of `to`; the two points must
// differ.
void Spotlight(QPainter& p, QPointF from, QPointF to, qreal spread, const QColor& colour);

// Furniture.
void Desk(QPainter& p, QRectF top, const QColor& wood);
void Sofa(QPainter& p, QRectF box, const QColor& colour);
void Table(QPainter& p, QRectF top, const QColor& cloth);
void Bed(QPainter& p, QRectF box);

// Small things.
void Calculator(QPainter& p, QPointF at, qreal s);
// `count` sheets stacked upward; only the top one has writing.
void Papers(QPainter& p, QPointF at, qreal s, int count);
void MoneyBag(QPainter& p, QPointF at, qreal s, const QString& label = QStringLiteral("$"));
void Coin(QPainter& p, QPointF at, qreal r);
void Banknote(QPainter& p, QPointF at, qreal angle, qreal s);
void Bottle(QPainter& p, QPointF at, qreal angle, qreal s, const QColor& glass,
            const QString& label);
void Flask(QPainter& p, QPointF at, qreal s, const QColor& liquid);
void Pill(QPainter& p, QPointF at, qreal angle, const QColor& colour);
void Candle(QPainter& p, QPointF at, qreal s);
void Trophy(QPainter& p, QPointF at, qreal s);
void Microphone(QPainter& p, QPointF hand, qreal angle, qreal s);
void MicStand(QPainter& p, QPointF foot, qreal height);
void Cowbell(QPainter& p, QPointF at, qreal s);
// `s` scales thickness only; the ends are used as given.
void Dumbbell(QPainter& p, QPointF a, QPointF b, qreal s);
void Ticket(QPainter& p, QPointF at, qreal angle, qreal s, const QString& text);
void Envelope(QPainter& p, QPointF at, qreal angle, qreal s, const QString& text);
// With `posts`, two wooden posts stand below the board.
void Sign(QPainter& p, QRectF board, const QString& text, const QColor& colour,
          const QColor& textColour, qreal textSize, bool posts);
void Heart(QPainter& p, QPointF at, qreal s, const QColor& colour);
void Star(QPainter& p, QPointF at, qreal r, const QColor& colour);
void Note(QPainter& p, QPointF at, qreal s, const QColor& colour);  // a music note
void Germ(QPainter& p, QPointF at, qreal r, const QColor& colour);
void DizzyStars(QPainter& p, QPointF centre, qreal rx, qreal ry);
// `tail` is where the pointer ends; the pointer grows from the top or bottom edge, whichever faces
// it.
void SpeechBubble(QPainter& p, QRectF box, QPointF tail, const QString& text, qreal textSize);

}  // namespace cartoon
