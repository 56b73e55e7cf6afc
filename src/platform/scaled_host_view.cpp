#include "platform/scaled_host_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/pasture_surround_view.h"

namespace pastura {

namespace {

std::vector<ScaledHost*>& Hosts() {
  static std::vector<ScaledHost*> hosts;
  return hosts;
}

ScaledHost*& LastPresented() {
  static ScaledHost* last = nullptr;
  return last;
}

std::vector<QDialog*>& Overlays() {
  static std::vector<QDialog*> overlays;
  return overlays;
}

// Where the player last had the game's window, before full screen: it
// comes back there, at that size, when the window returns.
QRect& WindowedPlace() {
  static QRect place;
  return place;
}

std::function<void(DisplayMode)>& ModeSwitch() {
  static std::function<void(DisplayMode)> modeSwitch;
  return modeSwitch;
}

// Moves an embedded popup (a drop-down list, a menu) so that it lies inside
// its scene: beyond the scene's edge it would be cut off by the view, or lie
// off the screen.
void KeepInsideScene(QGraphicsProxyWidget* proxy) {
  if (!proxy || !proxy->scene()) return;
  const QRectF area = proxy->scene()->sceneRect();
  const QRectF r = proxy->sceneBoundingRect();
  qreal dx = 0;
  qreal dy = 0;
  if (r.right() > area.right()) dx = area.right() - r.right();
  if (r.left() + dx < area.left()) dx = area.left() - r.left();
  if (r.bottom() > area.bottom()) dy = area.bottom() - r.bottom();
  if (r.top() + dy < area.top()) dy = area.top() - r.top();
  if (dx != 0 || dy != 0) proxy->moveBy(dx, dy);
}

bool IsModeKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_F11) return true;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         key.modifiers().testFlag(Qt::AltModifier);
}

// Watches the whole application for what concerns every host: the keys
// that switch the display mode, and popups that open inside a scene.
class ScreenKeeper : public QObject {
 public:
  static void Install() {
    static ScreenKeeper* keeper = nullptr;
    if (keeper || !qApp) return;
    keeper = new ScreenKeeper;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        !IsModeKey(*static_cast<QKeyEvent*>(e))) {
      if (QWidget* popup = OpenPopupOf(watched)) {
        // The keys of a scene go to its focused item, which is not the
        // drop-down list open over it: Escape would close the dialog under
        // the list, and the arrows would not move in the list. They go to
        // the list, as they do to a list that is a window of its own.
        auto* key = static_cast<QKeyEvent*>(e);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       static_cast<quint16>(key->count()));
        QApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, &copy);
        return true;
      }
    }
    if (e->type() == QEvent::KeyPress && IsModeKey(*static_cast<QKeyEvent*>(e))) {
      ScaledHost* host = ScaledHost::OnScreen();
      if (!host) return false;
      const DisplayMode mode =
          host->mode() == DisplayMode::FullScreen ? DisplayMode::Windowed : DisplayMode::FullScreen;
      if (ModeSwitch()) {
        ModeSwitch()(mode);
      } else {
        for (ScaledHost* h : Hosts()) h->SetMode(mode);
      }
      return true;
    }
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget->windowType() == Qt::Popup) {
        // Whether it is drawn in a scene is known once it is placed there.
        std::erase_if(popups_, [widget](const QPointer<QWidget>& p) { return !p || p == widget; });
        popups_.emplace_back(widget);
      }
      if (widget->isWindow() && widget->windowType() == Qt::Popup &&
          widget->graphicsProxyWidget()) {
        KeepInsideScene(widget->graphicsProxyWidget());
        // The popup may still be placed after it is shown.
        QPointer<QWidget> later(widget);
        QTimer::singleShot(0, widget, [later] {
          if (later) KeepInsideScene(later->graphicsProxyWidget());
        });
      }
    }
    return false;
  }

 private:
  // The popup open in the scene `target` (a host's view or its viewport)
  // shows, the one opened last.
  QWidget* OpenPopupOf(QObject* target) const {
    auto* view = qobject_cast<QGraphicsView*>(target);
    if (!view && target->isWidgetType())
      view = qobject_cast<QGraphicsView*>(static_cast<QWidget*>(target)->parentWidget());
    if (!view || !view->scene()) return nullptr;
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
      // An embedded popup counts as hidden: its item tells.
      QWidget* popup = *it;
      const QGraphicsProxyWidget* item = popup ? popup->graphicsProxyWidget() : nullptr;
      if (item && item->isVisible() && item->scene() == view->scene()) return popup;
    }
    return nullptr;
  }

  std::vector<QPointer<QWidget>> popups_;
};

// The pasture around the content only (PaintPastureSurround). The content
// paints every pixel of its own area (a proxied widget draws its window
// background first), so anything under it would be painted and painted over
// in every frame. A border one unit wide inside the content is painted too:
// at a scale that puts the content's edge between pixels, the edge pixels
// are mixed with what lies under them. The strips around the content are
// drawn once for a size and kept: a frame copies them, and only where it
// reaches them.
class LetterboxView : public QGraphicsView {
 public:
  using QGraphicsView::QGraphicsView;

  // Lets the kept strips go (a hidden window keeps no pictures).
  void DropSurround() {
    strips_.clear();
    stripsFor_ = {};
  }

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override {
    const QTransform toDevice = painter->worldTransform();
    const QRect inside = toDevice.mapRect(sceneRect().adjusted(1, 1, -1, -1)).toRect();
    const QRect content = toDevice.mapRect(sceneRect()).toRect();
    const QSize screen = viewport()->size();
    if (stripsFor_ != std::pair(screen, inside)) {
      strips_.clear();
      for (const QRect& r : QRegion(QRect(QPoint(0, 0), screen)) - inside) {
        QImage strip(r.size(), QImage::Format_RGB32);
        QPainter p(&strip);
        p.translate(-r.topLeft());
        PaintPastureSurround(p, screen, content, r);
        strips_.emplace_back(r, std::move(strip));
      }
      stripsFor_ = {screen, inside};
    }
    const QRect asked = toDevice.mapRect(rect).toAlignedRect();
    painter->save();
    painter->resetTransform();
    for (const auto& [place, strip] : strips_) {
      const QRect part = place & asked;
      if (!part.isEmpty())
        painter->drawImage(part.topLeft(), strip, part.translated(-place.topLeft()));
    }
    painter->restore();
  }

 private:
  std::vector<std::pair<QRect, QImage>> strips_;
  std::pair<QSize, QRect> stripsFor_;
};

}  // namespace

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
  ScreenKeeper::Install();
  Hosts().push_back(this);
  setWindowTitle(content->windowTitle());
  setWindowIcon(content->windowIcon());
  content->setFixedSize(contentSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  // The view covers the window and paints all of it; filling the window and
  // the view's viewport first would paint every frame three times.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Smaller than four fifths of the content's size, the smallest captions
  // of the pages would be drawn under 8 pixels high and no longer read.
  setMinimumSize(contentSize * 4 / 5);

  auto* scene = new QGraphicsScene(this);
  scene->setSceneRect(0, 0, contentSize_.width(), contentSize_.height());
  view_ = new LetterboxView(scene, this);
  view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Everything that changed between two frames is painted as one rectangle:
  // a rectangle is copied line by line, while a region of many small pieces
  // sends the painter down its slow path, split over worker threads.
  view_->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAlignment(Qt::AlignCenter);
  view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                        QPainter::SmoothPixmapTransform);
  // The view learns its size after the window's layout ran: scale then.
  view_->viewport()->installEventFilter(this);
  layout->addWidget(view_);
  proxy_ = scene->addWidget(content_);
  proxy_->setPos(0, 0);
  // Embedded, the content counts as shown; it starts as hidden as its
  // window and shows with it.
  content_->hide();
  content_->installEventFilter(this);
  ApplyWindowFlags();
}

ScaledHost::~ScaledHost() {
  std::erase(Hosts(), this);
  if (LastPresented() == this) LastPresented() = nullptr;
  content_->removeEventFilter(this);
}

// Full screen: no frame of the window manager's, whatever it draws for
// others. A window: the usual frame, so that it can be moved and resized.
void ScaledHost::ApplyWindowFlags() {
  if (mode_ == DisplayMode::FullScreen) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  } else {
    setWindowFlags(Qt::Window);
  }
}

void ScaledHost::SetMode(DisplayMode mode) {
  if (mode == mode_) return;
  const bool shown = isVisible();
  if (shown && mode_ == DisplayMode::Windowed && placed_) WindowedPlace() = geometry();
  mode_ = mode;
  placed_ = false;
  // New flags take the window down and up again: the content stays as it is.
  switching_ = true;
  if (mode == DisplayMode::Windowed) setWindowState(windowState() & ~Qt::WindowFullScreen);
  ApplyWindowFlags();
  switching_ = false;
  if (!shown) return;
  Present();
  // The window was taken down and mapped anew. The new native window gets the
  // keyboard, but the widget side of Qt can miss that while the window is
  // still coming up, and then no control takes the focus or shows it. Once
  // the new window has the keyboard, it is made the active window, for a
  // second at most.
  auto* retry = new QTimer(this);
  connect(retry, &QTimer::timeout, this, [this, retry, tries = 20]() mutable {
    if (!isVisible() || QApplication::activeWindow() == this || --tries < 0) {
      retry->deleteLater();
      return;
    }
    if (windowHandle() && QGuiApplication::focusWindow() == windowHandle()) {
      QApplication::setActiveWindow(this);
    } else {
      activateWindow();
    }
  });
  retry->start(50);
}

bool ScaledHost::eventFilter(QObject* watched, QEvent* e) {
  if (watched == view_->viewport() && e->type() == QEvent::Resize) Rescale();
  // Closing the content (the window manager's close of the old desktop
  // window, close() in code) is closing the window it is shown in.
  if (watched == content_ && e->type() == QEvent::Close) {
    e->ignore();
    close();
    return true;
  }
  if (watched == content_ && followContent_ && !presenting_) {
    if (e->type() == QEvent::Show && !isVisible()) Present();
    if (e->type() == QEvent::Hide && isVisible()) hide();
  }
  return QWidget::eventFilter(watched, e);
}

double ScaledHost::scale() const {
  return view_->transform().m11();
}

void ScaledHost::Rescale() {
  const QRect fit = FitRect(view_->viewport()->size(), contentSize_);
  if (fit.isEmpty()) return;
  const double s = static_cast<double>(fit.width()) / contentSize_.width();
  view_->setTransform(QTransform::fromScale(s, s));
  view_->centerOn(contentSize_.width() / 2.0, contentSize_.height() / 2.0);
}

void ScaledHost::Present() {
  presenting_ = true;
  // One window of the game on the screen at a time.
  for (ScaledHost* other : Hosts()) {
    if (other != this && other->isVisible()) other->hide();
  }
  if (content_->isHidden()) content_->show();
  proxy_->setFocus();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (mode_ == DisplayMode::Windowed) {
    // Windows follow one another at the same place and size, as one screen.
    const ScaledHost* previous = LastPresented();
    if (previous && previous != this && previous->mode_ == DisplayMode::Windowed &&
        previous->placed_) {
      setGeometry(previous->geometry());
      placed_ = true;
    }
    if (!placed_ && WindowedPlace().isValid()) {
      setGeometry(WindowedPlace());
      placed_ = true;
    }
    if (!placed_) {
      resize(contentSize_);
      if (screen) move(screen->availableGeometry().center() - rect().center());
      placed_ = true;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    show();
  } else {
    // Covers the screen even where no window manager honours full screen.
    if (screen) setGeometry(screen->geometry());
    showFullScreen();
  }
  raise();
  activateWindow();
  view_->setFocus();
  LastPresented() = this;
  presenting_ = false;
}

ScaledHost* ScaledHost::OnScreen() {
  if (LastPresented() && LastPresented()->isVisible()) return LastPresented();
  for (ScaledHost* host : Hosts()) {
    if (host->isVisible()) return host;
  }
  return nullptr;
}

int ScaledHost::ExecOver(QDialog& dialog) {
  ScaledHost* host = OnScreen();
  if (!host || dialog.parentWidget() || dialog.graphicsProxyWidget()) return dialog.exec();
  return host->ExecOverlay(dialog);
}

QDialog* ScaledHost::Overlay() {
  return Overlays().empty() ? nullptr : Overlays().back();
}

void ScaledHost::SetModeSwitch(std::function<void(DisplayMode)> modeSwitch) {
  ModeSwitch() = std::move(modeSwitch);
}

// The dialog becomes a panel of the scene that blocks the rest of it, drawn
// centred over a shade of the content (shrunk where it would not fit), so it
// scales, and moves between full screen and window, with everything else.
int ScaledHost::ExecOverlay(QDialog& dialog) {
  QGraphicsScene* scene = view_->scene();
  const qreal z = 1000.0 + 10.0 * overlays_;
  auto* shade = scene->addRect(scene->sceneRect(), Qt::NoPen, QColor(0, 0, 0, 110));
  shade->setZValue(z);
  // The control the caller gave the keyboard to. Taken into the scene and
  // shown, the dialog can lose it to the first control in its tab order
  // (a text box), and Return would no longer press what it offers first.
  const QPointer<QWidget> focus = dialog.focusWidget();
  QGraphicsProxyWidget* proxy = scene->addWidget(&dialog);
  proxy->setZValue(z + 1);
  proxy->setFlag(QGraphicsItem::ItemIsPanel);
  proxy->setPanelModality(QGraphicsItem::SceneModal);
  const QSizeF size = dialog.size();
  const qreal fit =
      std::min({1.0, contentSize_.width() / size.width(), contentSize_.height() / size.height()});
  proxy->setScale(fit);
  const QPointF place((contentSize_.width() - size.width() * fit) / 2,
                      (contentSize_.height() - size.height() * fit) / 2);
  proxy->setPos(place);
  // Only the innermost dialog is modal. Two modal panels in one scene each
  // block the other: a message opened from a dialog on the screen would take
  // no key and no click, and nothing could close either. The one under it
  // stays blocked by the new one, and is modal again once that closes.
  QGraphicsProxyWidget* under = nullptr;
  for (QDialog* open : Overlays()) {
    if (open->graphicsProxyWidget() && open->graphicsProxyWidget()->scene() == scene)
      under = open->graphicsProxyWidget();
  }
  if (under) under->setPanelModality(QGraphicsItem::NonModal);
  ++overlays_;
  Overlays().push_back(&dialog);
  // Once shown: back to the centre should showing have moved it, and the
  // keyboard goes to the dialog.
  QPointer<QGraphicsProxyWidget> shown(proxy);
  QTimer::singleShot(0, proxy, [this, shown, place, focus] {
    if (!shown) return;
    shown->setPos(place);
    FocusOverlay(focus);
  });
  struct Restore {
    ScaledHost& host;
    QDialog& dialog;
    QGraphicsProxyWidget* proxy;
    QGraphicsRectItem* shade;
    QPointer<QGraphicsProxyWidget> under;
    ~Restore() {
      std::erase(Overlays(), &dialog);
      --host.overlays_;
      // Out of the scene the application still counts the dialog's control
      // as focused, and the next caller's setFocus on it would do nothing.
      if (QWidget* focused = dialog.focusWidget()) focused->clearFocus();
      proxy->setWidget(nullptr);
      delete proxy;
      delete shade;
      if (under) under->setPanelModality(QGraphicsItem::SceneModal);
      if (under || host.overlays_ == 0) host.GiveKeyboardTo(under ? under.data() : host.proxy_);
    }
  } restore{*this, dialog, proxy, shade, under};
  return dialog.exec();
}

// The keyboard goes to the dialog drawn on top: its scene's active panel,
// the view that passes keys into the scene, and `focus` or else the first
// control of the dialog that takes the keyboard.
void ScaledHost::FocusOverlay(QWidget* focus) {
  QGraphicsScene* scene = view_->scene();
  QDialog* top = nullptr;
  for (QDialog* d : Overlays()) {
    if (d->graphicsProxyWidget() && d->graphicsProxyWidget()->scene() == scene) top = d;
  }
  if (!top) return;
  scene->setActivePanel(top->graphicsProxyWidget());
  if (!view_->hasFocus()) view_->setFocus(Qt::ActiveWindowFocusReason);
  QWidget* target = focus && top->isAncestorOf(focus) ? focus : top->focusWidget();
  for (QWidget* w = top->nextInFocusChain(); !target && w && w != top; w = w->nextInFocusChain()) {
    if (top->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus))
      target = w;
  }
  if (target && target->isVisible() && target->isEnabled()) {
    target->setFocus(Qt::ActiveWindowFocusReason);
  }
}

// A dialog drawn over the screen closed: the keys go to what is under it
// again (the dialog under it, or the content), to the control that had them
// there. Hiding an embedded dialog leaves the application with no active
// window and no focus at all, while the host's native window still has the
// system's keyboard: keys would reach nothing until a click.
void ScaledHost::GiveKeyboardTo(QGraphicsProxyWidget* panel) {
  if (!isVisible()) return;
  if (QApplication::activeWindow() != this && windowHandle() &&
      QGuiApplication::focusWindow() == windowHandle()) {
    QApplication::setActiveWindow(this);
  }
  view_->setFocus(Qt::ActiveWindowFocusReason);
  if (panel->isPanel()) view_->scene()->setActivePanel(panel);
  QWidget* dialog = panel->widget();
  QWidget* control = dialog ? dialog->focusWidget() : nullptr;
  if (control && control->isVisible() && control->isEnabled()) {
    control->setFocus(Qt::ActiveWindowFocusReason);
  } else {
    panel->setFocus(Qt::ActiveWindowFocusReason);
  }
}

bool ScaledHost::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    emit activated();
    // A window activated while a dialog is drawn over it (one that opened
    // with a message waiting) gives the keyboard to the dialog, once the
    // window's own activation has placed its focus.
    if (overlays_ > 0) {
      QTimer::singleShot(0, this, [self = QPointer<ScaledHost>(this)] {
        if (self) self->FocusOverlay(nullptr);
      });
    }
  }
  return QWidget::event(e);
}

void ScaledHost::hideEvent(QHideEvent* e) {
  // The content is shown only while its window is.
  presenting_ = true;
  if (!e->spontaneous() && !switching_) content_->hide();
  presenting_ = false;
  QWidget::hideEvent(e);
  // A hidden window still holds its backing store, a picture of the whole
  // screen shared with the X server (8 MB at 1920 x 1080), and the game keeps
  // three such windows. Once hidden for good, the native window goes, and
  // with it that store; showing creates both again.
  if (!e->spontaneous() && !switching_) {
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) return;
      static_cast<LetterboxView*>(view_)->DropSurround();
      if (testAttribute(Qt::WA_WState_Created)) destroy();
    });
  }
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
