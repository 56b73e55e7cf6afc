#include "race/intro3d_overlay_view.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/style_sheets_qt.h"

namespace pastura {

namespace {
QFont OverlayFont(int pixelSize) {
  QFont font(kThemeFamily);
  font.setBold(true);
  font.setPixelSize(std::max(pixelSize, 1));
  return font;
}
}  // namespace

SceneOverlay::SceneOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
}

void SceneOverlay::Clear() {
  pictures_.clear();
  texts_.clear();
}

void SceneOverlay::AddText(const QString& text, int pixelSize, QColor colour, QPoint topLeft) {
  texts_.push_back({text, pixelSize, colour, topLeft});
}

int SceneOverlay::TextWidth(const QString& text, int pixelSize) {
  return QFontMetrics(OverlayFont(pixelSize)).horizontalAdvance(text);
}

void SceneOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const Picture& picture : pictures_) painter.drawPixmap(picture.target, picture.pixmap);
  for (const Text& text : texts_) {
    painter.setFont(OverlayFont(text.pixelSize));
    painter.setPen(text.colour);
    // Text hangs from its top-left corner; what passes the edge is cut off.
    painter.drawText(QRect(text.topLeft, QSize(4000, 400)), Qt::AlignLeft | Qt::AlignTop,
                     text.text);
  }
}

}  // namespace pastura
