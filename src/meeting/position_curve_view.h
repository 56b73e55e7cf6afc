// The position curve picture (Image17 on the player view, Image19 on the end
// page): the lines PositionCurveOf gives, drawn one pixel wide on black, with
// its axes labelled around it (positions to the left, heats below).
#pragma once

#include <QImage>
#include <QLabel>

#include "meeting/player_stats.h"

namespace pastura {

// Green grid (0, 128, 0) and cyan curve (0, 255, 255) on a 257 x 97 black picture.
QImage RenderPositionCurve(const PositionCurve& curve);

class PositionCurveImage : public QLabel {
  Q_OBJECT

 public:
  // The picture's top left corner at (x, y); the labels stand around it.
  PositionCurveImage(QWidget* parent, const QString& name, int x, int y);
  void Draw(const PositionCurve& curve);
  const QImage& picture() const { return picture_; }

 private:
  QImage picture_;
};

}  // namespace pastura
