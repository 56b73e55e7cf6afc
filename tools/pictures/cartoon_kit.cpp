/*
 * Shared drawing helpers: path builders that return QPainterPath shapes in the caller's units, and
 * painters that fill, shade, outline or stroke those paths. Each painter saves and restores the
 * QPainter so pens and brushes never leak to the caller. Ink widths are divided by PixelScale, so
 * outlines keep one on-screen width however the caller has scaled.
 */
#include "cartoon_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cartoon {

// The square root of the absolute determinant is the geometric mean of the axis scales; scale(2,8)
// gives a determinant of 16 and s of 4. abs handles mirrored transforms, and a zero determinant
// falls back to 1 so callers never divide by zero.
qreal PixelScale(const QPainter& p) {
  const qreal s = std::sqrt(std::abs(p.transform().determinant()));
  return s > 0 ? s : 1;
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, bool shade, qreal line) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  if (shade) {
    // The part of the shape that a copy nudged up and left does not cover:
    // a crescent along the lower right, as if lit from the upper left.
    const QRectF r = path.boundingRect();
    const qreal s = PixelScale(p);
    // 14 percent of the shorter side, clamped to between 1.5 and 7 pixels. A 20 by 30 path at
    // scale 1 gets a nudge of 2.8.
    const qreal nudge = std::clamp(std::min(r.width(), r.height()) * 0.14, 1.5 / s, 7.0 / s);
    p.setBrush(Shade(fill, 16));
    p.drawPath(path.subtracted(path.translated(-nudge, -nudge)));
  }
  if (line > 0) {
    // The outline goes on after the fill and crescent so it sits on top of both.
    p.setPen(QPen(kInk, line / PixelScale(p), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.restore();
}

void Patch(QPainter& p, const QPainterPath& path, const QColor& fill) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void Limb(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& fill) {
  QPainterPath path(a);
  path.lineTo(b);
  Limb(p, path, width, fill);
}

void Limb(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // The ink pass is kLine pixels wider on each side than the fill pass drawn over it, leaving a
  // constant ink rim. width itself is in caller units.
  p.setPen(
      QPen(kInk, width + 2 * kLine / PixelScale(p), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

void Line(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& colour) {
  p.save();
  p.setPen(QPen(colour, width / PixelScale(p), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
  p.restore();
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath Circle(QPointF centre, qreal r) {
  return Ellipse(centre, r, r);
}

QPainterPath Box(QRectF rect, qreal radius) {
  QPainterPath path;
  if (radius > 0)
    path.addRoundedRect(rect, radius, radius);
  else
    path.addRect(rect);
  return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath StarPath(QPointF centre, qreal r) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart starting straight up, alternating the outer radius r with an
    // inner radius of 0.45r.
    const qreal radius = (i % 2 == 0) ? r : r * 0.45;
    const QPointF pt = Toward(centre, -90 + 36 * i, radius);
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

QPainterPath HeartPath(QPointF c, qreal s) {
  // Starts at the bottom tip, 0.9s below the centre. Two mirrored cubics meet at the dip 0.35s
  // above the centre.
  QPainterPath path(QPointF(c.x(), c.y() + s * 0.9));
  path.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.9, c.y() - s * 0.9, c.x(),
               c.y() - s * 0.35);
  path.cubicTo(c.x() + s * 0.9, c.y() - s * 0.9, c.x() + s * 1.3, c.y() + s * 0.1, c.x(),
               c.y() + s * 0.9);
  path.closeSubpath();
  return path;
}

QFont Font(qreal pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  // setPixelSize takes an int, so the size is rounded to the nearest pixel.
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void Label(QPainter& p, QRectF box, const QString& text, const QColor& colour, qreal pixels,
           bool outline) {
  p.save();
  const QFont font = Font(pixels);
  if (outline) {
    // Centre the text ourselves so that the rim and the fill line up.
    QPainterPath path;
    // The text is laid out at the origin and shifted so its bounds' centre meets the box centre.
    // The 3-unit rim is stroked first and the fill drawn over it, so only the outer half of the
    // rim shows.
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    path.translate(box.center() - r.center());
    p.setPen(QPen(kInk, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
  } else {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
  }
  p.restore();
}

QPointF Toward(QPointF from, qreal degrees, qreal length) {
  const qreal rad = degrees * std::numbers::pi / 180.0;
  return from + QPointF(std::cos(rad) * length, std::sin(rad) * length);
}

QColor Shade(const QColor& c, int percent) {
  // Scales each channel with integer arithmetic and keeps alpha; a 200 channel at 16 percent
  // becomes 168.
  return QColor(c.red() * (100 - percent) / 100, c.green() * (100 - percent) / 100,
                c.blue() * (100 - percent) / 100, c.alpha());
}

}  // namespace cartoon
