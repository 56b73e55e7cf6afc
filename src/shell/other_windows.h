// Windows whose contents come with later parts of the game: the event window
// and the 3D window exist from start-up on, with their captions and sizes.
#pragma once

#include <QWidget>

namespace pastura {

// The event window: 595 x 462, black, shown modally over the main window.
class TForm5 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);
};

// The 3D window: 640 x 480 content for the 3D race, the intro and the credits.
class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace pastura
