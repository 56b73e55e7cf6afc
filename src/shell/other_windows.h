// Windows whose contents come with later parts of the game: the 3D window
// exists from start-up on, with its caption and size.
#pragma once

#include <QWidget>

namespace pastura {

// The 3D window: 640 x 480 content for the 3D race, the intro and the credits.
class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace pastura
