#include "platform/pasture_surround_view.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>

namespace pastura {

namespace {

// The crowd's shirts and the stand's seats.
constexpr std::array<QRgb, 8> kShirts = {0xffd84b4b, 0xfff2f2ee, 0xff3f66c8, 0xfff0cf3a,
                                         0xff3c9a50, 0xffef8a2a, 0xffe98fb8, 0xff8a4fb2};

// A fixed sequence, so the crowd sits the same at every size and start.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

void PaintPastureSurround(QPainter& painter, QSize screen, QRect content, QRect area) {
  area &= QRect(QPoint(0, 0), screen);
  if (area.isEmpty()) return;
  painter.save();
  painter.setClipRect(area);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int h = screen.height();
  const int w = screen.width();
  // The stand sits behind the fence, a little under the middle of the
  // screen, as the race track's own picture has it.
  const int standTop = h * 18 / 100;
  const int fence = h * 44 / 100;
  const int grass = fence + std::max(6, h / 60);

  QLinearGradient sky(0, 0, 0, standTop);
  sky.setColorAt(0, QColor(24, 40, 72));
  sky.setColorAt(1, QColor(64, 86, 120));
  painter.fillRect(QRect(0, 0, w, standTop), sky);
  // A few clouds where they do not crowd the content.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 124, 156, 120));
  for (int i = 0; i < 6; ++i) {
    const std::uint32_t r = Mix(static_cast<std::uint32_t>(i) + 11);
    const int cx = static_cast<int>(r % static_cast<std::uint32_t>(std::max(1, w)));
    const int cy =
        standTop / 5 +
        static_cast<int>((r >> 12) % static_cast<std::uint32_t>(std::max(1, standTop / 2)));
    const int cw = std::max(24, w / 14);
    painter.drawEllipse(QRect(cx - cw / 2, cy, cw, cw / 3));
    painter.drawEllipse(QRect(cx - cw / 4, cy - cw / 8, cw / 2, cw / 3));
  }

  // The grandstand: a roof, then rows of spectators down to the fence.
  const int roof = std::max(8, h / 40);
  painter.fillRect(QRect(0, standTop, w, roof), QColor(38, 42, 50));
  painter.fillRect(QRect(0, standTop + roof, w, std::max(2, roof / 4)), QColor(120, 40, 40));
  const int seats = standTop + roof + std::max(2, roof / 4);
  painter.fillRect(QRect(0, seats, w, fence - seats), QColor(44, 48, 58));
  const int step = std::max(6, h / 140);
  const int firstRow = std::max(seats, (area.top() - seats) / step * step + seats);
  for (int y = firstRow; y < fence - step / 2 && y <= area.bottom(); y += step) {
    const int row = (y - seats) / step;
    const int offset = (row % 2) * step / 2;
    for (int x = (area.left() / step) * step + offset - step; x <= area.right(); x += step) {
      const std::uint32_t r =
          Mix(static_cast<std::uint32_t>(row) * 7919U + static_cast<std::uint32_t>(x / step));
      if (r % 7 == 0) continue;  // an empty seat
      painter.fillRect(QRect(x + 1, y + 1, step - 2, step - 2),
                       QColor(kShirts[r % kShirts.size()]).darker(150));
      // A face above the shirt.
      painter.fillRect(QRect(x + step / 3, y, std::max(1, step / 3), std::max(1, step / 4)),
                       QColor(170, 140, 115));
    }
  }
  // Pillars hold the roof.
  for (int x = w / 12; x < w; x += w / 6) {
    painter.fillRect(QRect(x, standTop + roof, std::max(3, w / 300), fence - standTop - roof),
                     QColor(30, 33, 40));
  }

  // The field, mown in stripes, with the white fence along its top.
  painter.fillRect(QRect(0, fence, w, h - fence), QColor(40, 86, 38));
  const int stripe = std::max(20, h / 12);
  for (int y = grass; y < h; y += 2 * stripe) {
    painter.fillRect(QRect(0, y, w, stripe), QColor(46, 98, 42));
  }
  const QColor white(200, 200, 196);
  const int rail = std::max(2, h / 270);
  painter.fillRect(QRect(0, fence, w, rail), white);
  painter.fillRect(QRect(0, fence + (grass - fence) / 2, w, rail), white);
  for (int x = 0; x < w; x += std::max(24, w / 40)) {
    painter.fillRect(QRect(x, fence - rail, rail * 2, grass - fence + rail), white);
  }

  // A dark frame around the content, so it reads as the board it is.
  const int frame = std::max(2, h / 200);
  painter.fillRect(content.adjusted(-frame, -frame, frame, frame), QColor(12, 20, 14));
  painter.restore();
}

}  // namespace pastura
