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

QRect SpriteRect(const RacePictures& pictures, int lane, int x) {
  return QRect(QPoint(x, LaneY(lane)), pictures.cow(lane).size());
}

QRegion ChangedRegion(const RacePictures& pictures, const SpritePositions& before,
                      const SpritePositions& after) {
  QRegion changed;
  for (int lane = 1; lane <= kLanes; ++lane) {
    const auto i = static_cast<std::size_t>(lane - 1);
    if (before[i] == after[i]) continue;
    changed += SpriteRect(pictures, lane, before[i]);
    changed += SpriteRect(pictures, lane, after[i]);
  }
  return changed;
}

RaceView::RaceView(const RacePictures& pictures, const SpritePositions& positions, QWidget* parent)
    : QWidget(parent), pictures_(pictures), positions_(positions), shown_(positions) {
  setObjectName("DXDraw");
  setGeometry(0, 0, kRaceWidth, kRaceHeight);
  // Every pixel is painted each frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RaceView::UpdateChanged() {
  const QRegion changed = ChangedRegion(pictures_, shown_, positions_);
  shown_ = positions_;
  if (!changed.isEmpty()) update(changed);
}

void RaceView::UpdateAll() {
  shown_ = positions_;
  update();
}

const QPixmap& RaceView::ScaledTrack(qreal scale) {
  if (scaledTrackKey_ != pictures_.backg.cacheKey() || scaledTrackScale_ != scale) {
    const QSize size(qRound(pictures_.backg.width() * scale),
                     qRound(pictures_.backg.height() * scale));
    scaledTrack_ = pictures_.backg.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaledTrackKey_ = pictures_.backg.cacheKey();
    scaledTrackScale_ = scale;
  }
  return scaledTrack_;
}

void RaceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QTransform device = painter.deviceTransform();
  const qreal scale = device.m11();
  if (device.type() != QTransform::TxScale || scale != device.m22() || scale <= 0 ||
      pictures_.backg.isNull()) {
    PaintRaceFrame(painter, pictures_, positions_);
    return;
  }
  // Shown scaled (full screen): the track from the scaled copy, pixel for
  // pixel, and only the small cows scaled as they are drawn.
  painter.fillRect(0, 0, kRaceWidth, kRaceHeight, Qt::black);
  painter.save();
  painter.scale(1 / scale, 1 / scale);
  painter.drawPixmap(0, 0, ScaledTrack(scale));
  painter.restore();
  for (int lane = 1; lane <= kLanes; ++lane) {
    painter.drawPixmap(positions_[static_cast<std::size_t>(lane - 1)], LaneY(lane),
                       pictures_.cow(lane));
  }
}

}  // namespace pastura
