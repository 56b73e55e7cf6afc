#include "platform/scaled_host.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace pastura {

QRect FitRect(QSize screen, QSize content) {
  if (content.isEmpty() || screen.isEmpty()) return {};
  const double scale = std::min(static_cast<double>(screen.width()) / content.width(),
                                static_cast<double>(screen.height()) / content.height());
  const int w = static_cast<int>(std::lround(content.width() * scale));
  const int h = static_cast<int>(std::lround(content.height() * scale));
  return QRect((screen.width() - w) / 2, (screen.height() - h) / 2, w, h);
}

int RefreshPeriodMs(const QWidget* widget) {
  const QScreen* display = widget ? widget->screen() : QGuiApplication::primaryScreen();
  const qreal hz = display ? display->refreshRate() : 0;
  return static_cast<int>(std::lround(1000.0 / (hz >= 24 && hz <= 240 ? hz : 60.0)));
}

ScaledHost::ScaledHost(QWidget* content, QSize contentSize, DisplayMode mode, QWidget* parent)
    : QWidget(parent, Qt::Window), content_(content), contentSize_(contentSize), mode_(mode) {
  setWindowTitle(content->windowTitle());
  setWindowIcon(content->windowIcon());
  content->setFixedSize(contentSize);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  if (mode == DisplayMode::Windowed) {
    EmbedWindowed();
  } else {
    EmbedFullScreen();
  }
}

// The content sits in the window at its own size.
void ScaledHost::EmbedWindowed() {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  layout_->addWidget(content_);
  content_->show();
  setFixedSize(contentSize_);
}

// The content is drawn scaled into a view that fills the screen.
void ScaledHost::EmbedFullScreen() {
  setWindowFlags(Qt::Window);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (!view_) {
    auto* scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, contentSize_.width(), contentSize_.height());
    scene->setBackgroundBrush(Qt::black);
    view_ = new QGraphicsView(scene, this);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignCenter);
    view_->setBackgroundBrush(Qt::black);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
    // The view learns its size after the window's layout ran: scale then.
    view_->viewport()->installEventFilter(this);
    layout_->addWidget(view_);
  }
  proxy_ = view_->scene()->addWidget(content_);
  proxy_->setPos(0, 0);
  view_->show();
}

void ScaledHost::SetMode(DisplayMode mode) {
  if (mode == mode_) return;
  const bool shown = isVisible();
  mode_ = mode;
  if (mode == DisplayMode::Windowed) {
    // Out of the scene and back into the window, at its own size.
    proxy_->setWidget(nullptr);
    delete proxy_;
    proxy_ = nullptr;
    view_->hide();
    content_->setParent(this);
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    EmbedWindowed();
  } else {
    layout_->removeWidget(content_);
    content_->setParent(nullptr);
    EmbedFullScreen();
  }
  if (shown) Present();
}

bool ScaledHost::eventFilter(QObject* watched, QEvent* e) {
  if (view_ && watched == view_->viewport() && e->type() == QEvent::Resize) Rescale();
  return QWidget::eventFilter(watched, e);
}

double ScaledHost::scale() const {
  if (!view_ || mode_ == DisplayMode::Windowed) return 1.0;
  return view_->transform().m11();
}

void ScaledHost::Rescale() {
  if (!view_ || mode_ == DisplayMode::Windowed) return;
  const QRect fit = FitRect(view_->viewport()->size(), contentSize_);
  if (fit.isEmpty()) return;
  const double s = static_cast<double>(fit.width()) / contentSize_.width();
  view_->setTransform(QTransform::fromScale(s, s));
  view_->centerOn(contentSize_.width() / 2.0, contentSize_.height() / 2.0);
}

void ScaledHost::Present() {
  if (mode_ == DisplayMode::Windowed) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(contentSize_.width() / 2, contentSize_.height() / 2));
    }
    show();
  } else {
    // Covers the screen even where no window manager honours full screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    showFullScreen();
  }
  raise();
  activateWindow();
}

bool ScaledHost::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) emit activated();
  return QWidget::event(e);
}

void ScaledHost::closeEvent(QCloseEvent* e) {
  if (closeGuard_ && !closeGuard_()) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
  if (e->isAccepted()) emit closed();
}

}  // namespace pastura
