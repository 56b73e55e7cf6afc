#include "race/race2d_frame.h"

#include <QPainter>

namespace pastura {

void PaintRaceFrame(QPainter& painter, const RacePictures& pictures,
                    const SpritePositions& positions) {
  painter.fillRect(0, 0, kRaceWidth, kRaceHeight, Qt::black);
  painter.drawPixmap(0, 0, pictures.backg);
  for (int lane = 1; lane <= kLanes; ++lane) {
    painter.drawPixmap(positions[static_cast<std::size_t>(lane - 1)], LaneY(lane),
                       pictures.cow(lane));
  }
}

void RenderRaceFrame(QImage& target, const RacePictures& pictures,
                     const SpritePositions& positions) {
  QPainter painter(&target);
  PaintRaceFrame(painter, pictures, positions);
}

RaceView::RaceView(const RacePictures& pictures, const SpritePositions& positions, QWidget* parent)
    : QWidget(parent), pictures_(pictures), positions_(positions) {
  setObjectName("DXDraw");
  setGeometry(0, 0, kRaceWidth, kRaceHeight);
  // Every pixel is painted each frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintRaceFrame(painter, pictures_, positions_);
}

}  // namespace pastura
