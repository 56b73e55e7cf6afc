#include "meeting/position_curve_view.h"

#include <QPainter>

#include "platform/game_text_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {

// Room around the picture for the axes' labels: positions and "Pos." on the
// left, heats below, "Heat" after the last heat.
constexpr int kLeft = 30;
constexpr int kBelow = 14;
constexpr int kRight = 36;

void DrawLines(QPainter& painter, const std::vector<Line>& lines, const QColor& colour) {
  painter.setPen(QPen(colour, 1));
  for (const Line& l : lines) painter.drawLine(l.from.x, l.from.y, l.to.x, l.to.y);
}

// The picture with its axes labelled, as the page shows it.
QPixmap Labelled(const QImage& picture, const PositionCurve& curve) {
  QPixmap labelled(kLeft + PositionCurve::kWidth + kRight, PositionCurve::kHeight + kBelow);
  labelled.fill(Qt::transparent);
  QPainter painter(&labelled);
  painter.drawImage(kLeft, 0, picture);
  painter.setFont(GameFont(7, false));
  painter.setPen(QColor(0xe8, 0xf0, 0xe8));
  const int w = PositionCurve::kWidth;
  const int h = PositionCurve::kHeight;
  for (const PositionCurve::Mark& m : curve.positionMarks) {
    painter.drawText(QRect(12, m.at - 7, kLeft - 14, 14), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(m.value));
  }
  for (const PositionCurve::Mark& m : curve.heatMarks) {
    painter.drawText(QRect(kLeft + m.at - 12, h, 24, kBelow), Qt::AlignCenter,
                     QString::number(m.value));
  }
  painter.drawText(QRect(kLeft + w + 2, h, kRight - 2, kBelow), Qt::AlignLeft | Qt::AlignVCenter,
                   ShownText("Heat"));
  painter.save();
  painter.translate(0, h);
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, h, 12), Qt::AlignCenter, ShownText("Pos."));
  painter.restore();
  return labelled;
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
  setGeometry(x - kLeft, y, kLeft + PositionCurve::kWidth + kRight,
              PositionCurve::kHeight + kBelow);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_ = QImage(PositionCurve::kWidth, PositionCurve::kHeight, QImage::Format_RGB32);
  picture_.fill(Qt::black);
  setPixmap(Labelled(picture_, {}));
}

void PositionCurveImage::Draw(const PositionCurve& curve) {
  picture_ = RenderPositionCurve(curve);
  setPixmap(Labelled(picture_, curve));
}

}  // namespace pastura
