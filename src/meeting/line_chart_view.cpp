#include "meeting/line_chart_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/game_text_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {

constexpr int kLegendRow = 16;
const QColor kBackground(0, 40, 40);
const QColor kGrid(0, 96, 64);
const QColor kAxisText(170, 230, 170);

QColor Colour(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255),
                static_cast<int>(rgb & 255));
}

// 500000 as "500k", 1250000 as "1.25M", small values as they are.
QString ShortAmount(double value) {
  const double a = std::abs(value);
  auto trimmed = [](double v) {
    QString text = QString::number(v, 'f', 2);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
      text.chop(1);
    return text;
  };
  if (a >= 1e6) return trimmed(value / 1e6) + QLatin1Char('M');
  if (a >= 1e3) return trimmed(value / 1e3) + QLatin1Char('k');
  return trimmed(value);
}

void DrawMarker(QPainter& p, MarkerShape shape, QPointF at, double r, const QColor& colour) {
  const QPen outline(QColor(0, 0, 0), 1);
  const QPen stroke(colour, 2);
  p.setPen(outline);
  p.setBrush(colour);
  switch (shape) {
    case MarkerShape::Circle:
      p.drawEllipse(at, r, r);
      return;
    case MarkerShape::Square:
      p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
      return;
    case MarkerShape::TriangleUp:
      p.drawPolygon(
          QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, r), at + QPointF(-r - 1, r)}));
      return;
    case MarkerShape::TriangleDown:
      p.drawPolygon(
          QPolygonF({at + QPointF(0, r + 1), at + QPointF(r + 1, -r), at + QPointF(-r - 1, -r)}));
      return;
    case MarkerShape::Diamond:
      p.drawPolygon(QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, 0),
                               at + QPointF(0, r + 1), at + QPointF(-r - 1, 0)}));
      return;
    case MarkerShape::Star: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? r + 2 : r * 0.5;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << at + QPointF(radius * std::cos(angle), radius * std::sin(angle));
      }
      p.drawPolygon(star);
      return;
    }
    case MarkerShape::Cross:
      p.setPen(stroke);
      p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
      p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
      return;
    case MarkerShape::Plus:
      p.setPen(stroke);
      p.drawLine(at + QPointF(-r - 1, 0), at + QPointF(r + 1, 0));
      p.drawLine(at + QPointF(0, -r - 1), at + QPointF(0, r + 1));
      return;
    case MarkerShape::Ring:
      p.setPen(stroke);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at, r, r);
      return;
    case MarkerShape::Box:
      p.setPen(stroke);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
      return;
  }
}

// A marker drawn once at the device's scale and copied after: the same
// shape painted a hundred times over costs far more than copying it.
const QImage& MarkerSprite(MarkerShape shape, std::uint32_t rgb, double r, double scale) {
  static std::map<std::tuple<int, std::uint32_t, long, long>, QImage> sprites;
  const auto key =
      std::make_tuple(static_cast<int>(shape), rgb, std::lround(r * 10), std::lround(scale * 100));
  if (auto it = sprites.find(key); it != sprites.end()) return it->second;
  const int size = static_cast<int>(std::ceil((2 * r + 6) * scale)) | 1;
  QImage sprite(size, size, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  QPainter q(&sprite);
  q.setRenderHint(QPainter::Antialiasing, true);
  q.translate(size / 2.0, size / 2.0);
  q.scale(scale, scale);
  DrawMarker(q, shape, QPointF(0, 0), r, Colour(rgb));
  q.end();
  return sprites.emplace(key, std::move(sprite)).first->second;
}

// Markers at the chart's points: copied sprites where the painter only
// scales and moves, as a page's painter does; drawn one by one otherwise.
class MarkerPainter {
 public:
  explicit MarkerPainter(QPainter& p) : p_(p), world_(p.worldTransform()) {
    sprites_ = world_.type() <= QTransform::TxScale && world_.m11() > 0 &&
               std::abs(world_.m11() - world_.m22()) < 1e-9;
    if (sprites_) {
      p_.save();
      p_.setWorldTransform(QTransform::fromTranslate(world_.dx(), world_.dy()));
    }
  }
  ~MarkerPainter() {
    if (sprites_) p_.restore();
  }
  MarkerPainter(const MarkerPainter&) = delete;
  MarkerPainter& operator=(const MarkerPainter&) = delete;

  void Draw(MarkerShape shape, QPointF at, double r, std::uint32_t rgb) {
    if (!sprites_) {
      DrawMarker(p_, shape, at, r, Colour(rgb));
      return;
    }
    const double scale = world_.m11();
    const QImage& sprite = MarkerSprite(shape, rgb, r, scale);
    const QPointF device(at.x() * scale, at.y() * scale);
    p_.drawImage(QPoint(static_cast<int>(std::lround(device.x() - sprite.width() / 2.0)),
                        static_cast<int>(std::lround(device.y() - sprite.height() / 2.0))),
                 sprite);
  }

 private:
  QPainter& p_;
  QTransform world_;
  bool sprites_ = false;
};

void PaintLegend(QPainter& p, const QRect& area, const LineChart& chart) {
  p.setFont(GameFont(8, true));
  const int columns = chart.lines.size() > 5 ? 2 : 1;
  const int width = area.width() / columns;
  const int rows = static_cast<int>((chart.lines.size() + static_cast<std::size_t>(columns) - 1) /
                                    static_cast<std::size_t>(columns));
  const QFontMetrics metrics(p.font());
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    const ChartLine& line = chart.lines[i];
    const int column = static_cast<int>(i) / rows;
    const int row = static_cast<int>(i) % rows;
    const QRect cell(area.left() + column * width, area.top() + row * kLegendRow, width,
                     kLegendRow);
    DrawMarker(p, line.marker, QPointF(cell.left() + 9, cell.center().y() + 0.5), 4,
               Colour(line.rgb));
    p.setPen(Colour(line.rgb));
    const QString name =
        metrics.elidedText(ShownText(line.label), Qt::ElideRight, cell.width() - 22);
    p.drawText(cell.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
  }
}

}  // namespace

void PaintLineChart(QPainter& p, const QRect& area, const LineChart& chart, bool legend) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(area, kBackground);
  int legendHeight = 0;
  if (legend && !chart.lines.empty()) {
    const int columns = chart.lines.size() > 5 ? 2 : 1;
    const auto rows = (chart.lines.size() + static_cast<std::size_t>(columns) - 1) /
                      static_cast<std::size_t>(columns);
    legendHeight = static_cast<int>(rows) * kLegendRow + 6;
  }
  p.setFont(GameFont(9, true));
  p.setPen(kLime);
  const QRect titleRect(area.left(), area.top() + 2, area.width(), 16);
  p.drawText(titleRect, Qt::AlignCenter, ShownText(chart.title));
  if (chart.lines.empty()) {
    p.setPen(kAxisText);
    p.drawText(area, Qt::AlignCenter, ShownText(chart.empty));
    p.restore();
    return;
  }

  p.setFont(GameFont(8, false));
  const QFontMetrics metrics(p.font());
  int labelWidth = 0;
  for (double t : chart.yTicks)
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ShortAmount(t)));
  const QRectF plot(area.left() + labelWidth + 8, area.top() + 22, area.width() - labelWidth - 16,
                    area.height() - 22 - 30 - legendHeight);
  if (plot.width() < 10 || plot.height() < 10) {
    p.restore();
    return;
  }
  const double xSpan = std::max(1, chart.xMax - chart.xMin);
  const double yLow = ScaledY(chart, chart.yMin);
  const double yHigh = ScaledY(chart, chart.yMax);
  const double ySpan = yHigh > yLow ? yHigh - yLow : 1.0;
  auto X = [&](double x) { return plot.left() + (x - chart.xMin) / xSpan * plot.width(); };
  auto Y = [&](double y) {
    const double f = (ScaledY(chart, y) - yLow) / ySpan;
    return chart.yDownward ? plot.top() + f * plot.height() : plot.bottom() - f * plot.height();
  };

  // Grid and axes.
  p.setPen(QPen(kGrid, 1));
  for (double t : chart.yTicks) p.drawLine(QPointF(plot.left(), Y(t)), QPointF(plot.right(), Y(t)));
  for (int t : chart.xTicks) p.drawLine(QPointF(X(t), plot.top()), QPointF(X(t), plot.bottom()));
  p.setPen(kAxisText);
  for (double t : chart.yTicks) {
    p.drawText(QRectF(area.left() + 2, Y(t) - 8, labelWidth + 2, 16),
               Qt::AlignRight | Qt::AlignVCenter, ShortAmount(t));
  }
  for (int t : chart.xTicks) {
    p.drawText(QRectF(X(t) - 20, plot.bottom() + 2, 40, 14), Qt::AlignCenter,
               QString::number(t < 0 ? -t : t));
  }
  p.drawText(QRectF(plot.left(), plot.bottom() + 14, plot.width(), 14), Qt::AlignCenter,
             ShownText(chart.xTitle));

  // The lines, then their markers on top. With many heats a marker goes on
  // every few points and always on the last, so each line keeps its shape.
  p.setClipRect(plot.adjusted(-6, -6, 6, 6));
  // A line two pixels wide (on the device: scaled full screen, wider) as
  // strokes one device pixel wide laid side by side across and down, so a
  // steep line is as wide as a flat one: Qt draws those on its fast path,
  // where a wide stroke of fifty joined segments costs ten times as much.
  const double deviceScale = std::max(1.0, p.deviceTransform().m22());
  const int width = std::max(2, static_cast<int>(std::lround(2 * deviceScale)));
  std::vector<QPointF> shifts;
  const double centre = (width - 1) / 2.0;
  for (int t = 0; t < width; ++t) {
    shifts.emplace_back((t - centre) / deviceScale, -centre / deviceScale);
    if (t > 0) shifts.emplace_back(-centre / deviceScale, (t - centre) / deviceScale);
  }
  QPen pen(QColor(), 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
  pen.setCosmetic(true);
  p.setBrush(Qt::NoBrush);
  QPolygonF path;
  for (const ChartLine& line : chart.lines) {
    if (line.points.size() < 2) continue;
    pen.setColor(Colour(line.rgb));
    p.setPen(pen);
    for (const QPointF& shift : shifts) {
      path.clear();
      for (const ChartPoint& pt : line.points) path << QPointF(X(pt.x), Y(pt.y)) + shift;
      p.drawPolyline(path);
    }
  }
  {
    MarkerPainter markers(p);
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
      const ChartLine& line = chart.lines[i];
      const std::size_t n = line.points.size();
      const double perPoint = plot.width() / std::max<double>(1.0, double(n));
      const std::size_t every =
          perPoint >= 14 ? 1 : static_cast<std::size_t>(std::ceil(14 / perPoint));
      // Lines that share points are staggered, so their markers do not hide each other.
      const std::size_t offset = every > 1 ? i % every : 0;
      for (std::size_t k = 0; k < n; ++k) {
        if (k + 1 != n && (k % every) != offset) continue;
        const ChartPoint& pt = line.points[k];
        markers.Draw(line.marker, QPointF(X(pt.x), Y(pt.y)), 3.5, line.rgb);
      }
    }
  }
  p.setClipping(false);
  if (legendHeight > 0) {
    PaintLegend(p,
                QRect(area.left() + 4, area.bottom() - legendHeight + 4, area.width() - 8,
                      legendHeight - 4),
                chart);
  }
  p.restore();
}

LineChartView::LineChartView(QWidget* parent, const QString& name, QRect at, bool legend)
    : QWidget(parent), legend_(legend) {
  setObjectName(name);
  setGeometry(at);
}

void LineChartView::setChart(LineChart chart) {
  chart_ = std::move(chart);
  // What the chart says, for screen readers and tooltips.
  setAccessibleName(QString::fromStdString(chart_.title));
  update();
}

void LineChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLineChart(painter, rect(), chart_, legend_);
}

}  // namespace pastura
