#include "meeting/position_curve_view.h"

#include <QPainter>

namespace pastura {

namespace {
void DrawLines(QPainter& painter, const std::vector<Line>& lines, const QColor& colour) {
  painter.setPen(QPen(colour, 1));
  for (const Line& l : lines) painter.drawLine(l.from.x, l.from.y, l.to.x, l.to.y);
}
}  // namespace

QImage RenderPositionCurve(const PositionCurve& curve) {
  QImage picture(PositionCurve::kWidth, PositionCurve::kHeight, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawLines(painter, curve.grid, QColor(0, 128, 0));
  DrawLines(painter, curve.curve, QColor(0, 255, 255));
  return picture;
}

PositionCurveImage::PositionCurveImage(QWidget* parent, const QString& name, int x, int y)
    : QLabel(parent) {
  setObjectName(name);
  setGeometry(x, y, PositionCurve::kWidth, PositionCurve::kHeight);
  picture_ = QImage(PositionCurve::kWidth, PositionCurve::kHeight, QImage::Format_RGB32);
  picture_.fill(Qt::black);
  setPixmap(QPixmap::fromImage(picture_));
}

void PositionCurveImage::Draw(const PositionCurve& curve) {
  picture_ = RenderPositionCurve(curve);
  setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace pastura
