#include "race/race2d_frame_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/image_pixels_qt.h"
#include "race/race2d_pictures_qt.h"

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
  if (changed.isEmpty()) return;
  asked_ += changed;
  if (!UpdateOnScreen(changed)) update(changed);
}

// Shown in the game's scaled view, an update of the view's item is joined
// into one rectangle: the box around every cow that moved, from the last
// cow to the leader over all ten lanes, most of it track that did not
// change, all of it sent to the display each frame. The faster the race,
// the further the cows move between two frames and the larger that box. So
// the rectangles the sprites left and entered are asked of the screen's
// view itself, each on its own; what the view then paints and sends to the
// display is only those.
bool RaceView::UpdateOnScreen(const QRegion& changed) {
  const QGraphicsProxyWidget* proxy = window()->graphicsProxyWidget();
  if (!proxy || !proxy->scene() || !isVisible()) return false;
  const QPoint offset = mapTo(window(), QPoint(0, 0));
  for (QGraphicsView* view : proxy->scene()->views()) {
    QRegion onView;
    for (const QRect& piece : changed) {
      const QRectF inScene = proxy->mapRectToScene(QRectF(piece.translated(offset)));
      // A device pixel more on each side: the view rounds outwards.
      onView += view->mapFromScene(inScene).boundingRect().adjusted(-1, -1, 1, 1);
    }
    view->viewport()->update(onView);
  }
  return true;
}

void RaceView::UpdateAll() {
  shown_ = positions_;
  wholeAsked_ = true;
  update();
}

void RaceView::setLanePalette(LanePalette palette) {
  palette_ = palette;
  UpdateAll();
}

const QPixmap& RaceView::Scaled::Of(const QPixmap& source, qreal by, LanePalette cloths, int lane) {
  if (key != source.cacheKey() || scale != by || palette != cloths) {
    pixmap = TaggedSprite(source, by, cloths, lane);
    key = source.cacheKey();
    scale = by;
    palette = cloths;
  }
  return pixmap;
}

void RaceView::TrackBand::Update(const QPixmap& track, qreal by, int rowsTop, int rowsBottom) {
  const QSize scaled(qRound(track.width() * by), qRound(track.height() * by));
  rowsTop = std::clamp(rowsTop, 0, scaled.height());
  rowsBottom = std::clamp(rowsBottom, rowsTop, scaled.height());
  // Unscaled, the track itself is copied: no rows are kept.
  if (scaled == track.size()) rowsBottom = rowsTop;
  if (key == track.cacheKey() && scale == by && top == rowsTop &&
      rows.height() == rowsBottom - rowsTop) {
    return;
  }
  // Premultiplied, so that the scaler mixes transparent pixels right.
  source = track.toImage().convertToFormat(
      track.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  key = track.cacheKey();
  scale = by;
  size = scaled;
  top = rowsTop;
  rows = QImage(scaled.width(), rowsBottom - rowsTop, source.format());
  ScaleBilinearPart(PixelsOf(source), size.width(), size.height(), 0, top, SpanOf(rows));
}

void RaceView::TrackBand::Paint(QPainter& painter, QRect area) const {
  const QRect a = area & QRect(QPoint(0, 0), size);
  const int bottom = top + rows.height();
  for (int y = a.top(); y <= a.bottom();) {
    const bool kept = y >= top && y < bottom;
    const int end = std::min(a.bottom() + 1, kept ? bottom : y < top ? top : a.bottom() + 1);
    if (kept) {
      painter.drawImage(QPoint(a.left(), y), rows, QRect(a.left(), y - top, a.width(), end - y));
    } else if (size == source.size()) {
      painter.drawImage(QPoint(a.left(), y), source, QRect(a.left(), y, a.width(), end - y));
    } else {
      QImage part(a.width(), end - y, source.format());
      ScaleBilinearPart(PixelsOf(source), size.width(), size.height(), a.left(), y, SpanOf(part));
      painter.drawImage(QPoint(a.left(), y), part);
    }
    y = end;
  }
}

// Shown in the game's scaled view, the window is one item of a scene, and the
// scene joins every rectangle asked of an item into one: the paint event
// asks for the box around all moving cows, most of it track that did not
// change. The pixels outside the sprites' rectangles are still right in the
// window's buffer when nothing else changed: nothing else was asked, no
// widget of the window lies over the sprites, and none was shown, hidden,
// moved or resized since the last paint. Otherwise all of the event's area
// is painted.
QRegion RaceView::AreaToPaint(const QPaintEvent& event) {
  const QRegion asked = std::exchange(asked_, QRegion());
  const bool whole = std::exchange(wholeAsked_, false);
  std::vector<std::pair<const QWidget*, QRect>> siblings;
  bool overSprites = false;
  if (parentWidget()) {
    for (const QObject* child : parentWidget()->children()) {
      const auto* w = qobject_cast<const QWidget*>(child);
      if (!w || w == this) continue;
      const QRect place = w->isVisible() ? w->geometry() : QRect();
      siblings.emplace_back(w, place);
      overSprites = overSprites || place.intersects(asked.boundingRect());
    }
  }
  const bool siblingsMoved = siblings != siblings_;
  siblings_ = std::move(siblings);
  // The scene widens each rectangle by a little for antialiased edges.
  constexpr int kSlack = 3;
  const bool onlySprites = !whole && !siblingsMoved && !overSprites && !asked.isEmpty() &&
                           asked.boundingRect()
                               .adjusted(-kSlack, -kSlack, kSlack, kSlack)
                               .contains(event.region().boundingRect());
  return onlySprites ? asked : event.region();
}

void RaceView::paintEvent(QPaintEvent* event) {
  const QRegion area = AreaToPaint(*event);
  QPainter painter(this);
  const QTransform device = painter.deviceTransform();
  const qreal scale = device.m11();
  if (device.type() > QTransform::TxScale || scale != device.m22() || scale <= 0 ||
      pictures_.backg.isNull()) {
    PaintRaceFrame(painter, pictures_, positions_);
    return;
  }
  // Drawn scaled, every cow would be filtered anew in every frame, and at
  // edges between device pixels the painter splits its work over threads
  // that cost more to wake than to draw. So the pictures are scaled once and
  // put down pixel for pixel at whole device pixels: the painter only copies.
  DrawInDevicePixels(painter, QPointF(std::round(device.dx()), std::round(device.dy())));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  const QRect frame(0, 0, at(kRaceWidth), at(kRaceHeight));
  std::array<QRect, kLanes> cows{};
  int laneRows = 0;
  for (int lane = 1; lane <= kLanes; ++lane) {
    const auto i = static_cast<std::size_t>(lane - 1);
    const QPixmap& cow = cows_[i].Of(pictures_.cow(lane), scale, palette_, lane);
    cows[i] = QRect(QPoint(at(positions_[i]), at(LaneY(lane))), cow.size());
    laneRows = std::max(laneRows, cows[i].bottom() + 1);
  }
  // The rows the cows run on, and a few more for rounding.
  track_.Update(pictures_.backg, scale, at(std::min(LaneY(1), keptFrom_)) - 3, laneRows + 3);
  const bool trackCovers = !pictures_.backg.hasAlphaChannel() &&
                           track_.size.width() >= frame.width() &&
                           track_.size.height() >= frame.height();
  for (const QRect& piece : area) {
    // A pixel more on each side: edges rounded to whole device pixels.
    const QRect d = QRect(QPoint(static_cast<int>(std::floor(piece.left() * scale)) - 1,
                                 static_cast<int>(std::floor(piece.top() * scale)) - 1),
                          QPoint(static_cast<int>(std::ceil((piece.right() + 1) * scale)) + 1,
                                 static_cast<int>(std::ceil((piece.bottom() + 1) * scale)) + 1)) &
                    frame;
    if (d.isEmpty()) continue;
    painter.setClipRect(d);
    if (!trackCovers) painter.fillRect(d, Qt::black);
    track_.Paint(painter, d);
    for (std::size_t i = 0; i < cows.size(); ++i) {
      if (cows[i].intersects(d)) painter.drawPixmap(cows[i].topLeft(), cows_[i].pixmap);
    }
  }
}

}  // namespace pastura
