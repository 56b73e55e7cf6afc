// The drawing kit shared by the event and news pictures: one outline colour,
// flat fills with a darker crescent for shading, outlined limbs and labels.
// Everything draws in the caller's pixel coordinates; nothing here is random.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>

namespace cartoon {

inline const QColor kInk{38, 30, 36};
inline const QColor kWhite{250, 248, 240};
inline const QColor kGold{246, 196, 52};
inline const QColor kPink{246, 170, 180};
inline const QColor kRed{214, 58, 52};
inline const QColor kSkin{246, 204, 164};
inline const QColor kGreenMoney{120, 186, 96};

inline constexpr qreal kLine = 2.0;  // outline width of every shape

// How many pixels one unit of the painter's current transform spans; outlines
// divide by it so that they keep one width at every scale.
qreal PixelScale(const QPainter& p);

// Fills `path` with `fill`, shades its lower right with a darker crescent and
// outlines it.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, bool shade = true,
           qreal line = kLine);
// Fill only, no outline (patches, spots, highlights).
void Patch(QPainter& p, const QPainterPath& path, const QColor& fill);
// A thick outlined stroke with round ends, for arms, legs, tails and poles.
void Limb(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& fill);
void Limb(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill);
// A plain ink line; `width` is in pixels whatever the transform.
void Line(QPainter& p, QPointF a, QPointF b, qreal width = kLine, const QColor& colour = kInk);

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath Circle(QPointF centre, qreal r);
QPainterPath Box(QRectF rect, qreal radius = 0);
QPainterPath Poly(std::initializer_list<QPointF> points);
// A five-pointed star and a heart, centred on `centre`.
QPainterPath StarPath(QPointF centre, qreal r);
QPainterPath HeartPath(QPointF centre, qreal size);

// Liberation Sans at a pixel size.
QFont Font(qreal pixels, bool bold = true);
// Text centred in `box`; with `outline` it gets an ink rim so it reads on any backdrop.
void Label(QPainter& p, QRectF box, const QString& text, const QColor& colour, qreal pixels,
           bool outline = false);

// Point at `length` from `from` in direction `degrees` (0 right, 90 down).
QPointF Toward(QPointF from, qreal degrees, qreal length);
QColor Shade(const QColor& c, int percent);  // darker by percent

}  // namespace cartoon
