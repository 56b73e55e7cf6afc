// A top-level window for content of a fixed size (the main window's 800 x 600,
// the race windows' 640 x 480).
//
//   auto* host = new ScaledHost(content, QSize(640, 480), DisplayMode::FullScreen);
//   host->Present();   // shows it; Hide()/Present() again when screens change
//
// FullScreen: the window covers the screen in black and the content is scaled
// up uniformly (down, on a smaller screen) and centred; mouse and keyboard
// reach the content's controls at their scaled places.
// Windowed ("-window"): a bordered window of exactly the content's size that
// cannot be resized, centred on the screen.
//
// The host takes ownership of the content. Its caption is the content's
// windowTitle() at construction. `activated()` is emitted each time the
// window becomes the active window (the game's activation events), and
// `closed()` when it is closed.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

class QGraphicsProxyWidget;
class QGraphicsView;
class QVBoxLayout;

namespace pastura {

enum class DisplayMode { FullScreen, Windowed };

// Where content of size `content` goes on a screen of size `screen`: scaled
// uniformly to the largest size that fits, centred.
QRect FitRect(QSize screen, QSize content);

// Milliseconds between two refreshes of the display `widget` is on (60 Hz
// where the display does not say): drawing more often shows nothing more.
int RefreshPeriodMs(const QWidget* widget);

class ScaledHost : public QWidget {
  Q_OBJECT

 public:
  ScaledHost(QWidget* content, QSize contentSize, DisplayMode mode, QWidget* parent = nullptr);

  QWidget* content() const { return content_; }
  DisplayMode mode() const { return mode_; }
  QSize contentSize() const { return contentSize_; }
  // The scale the content is drawn at (1 in a window).
  double scale() const;

  // Shows the window full screen or as a centred fixed window and activates it.
  void Present();
  // Switches between full screen and window at once; a shown window is
  // presented again in the new mode.
  void SetMode(DisplayMode mode);

  // Asked before the window closes (window manager, Alt+F4, close()); false
  // keeps it open. Without a guard every close goes through.
  void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

 signals:
  void activated();
  void closed();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Rescale();
  void EmbedWindowed();
  void EmbedFullScreen();

  QWidget* content_;
  QSize contentSize_;
  DisplayMode mode_;
  QGraphicsView* view_ = nullptr;
  QGraphicsProxyWidget* proxy_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  std::function<bool()> closeGuard_;
};

}  // namespace pastura
