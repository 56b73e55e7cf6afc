#include "platform/scene3d_view.h"

#include <QPainter>

namespace pastura {

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted each frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

SceneView::~SceneView() = default;

void SceneView::setScene(const Scene* scene) {
  scene_ = scene;
  update();
}

void SceneView::paintEvent(QPaintEvent*) {
  const bool drawn = scene_ && renderer_.Render(*scene_);
  QPainter painter(this);
  if (drawn) {
    PaintFittedPicture(painter, renderer_.picture(), rect(), &scaled_);
  } else {
    painter.fillRect(rect(), Qt::black);
  }
  emit frameShown();
}

void SceneView::hideEvent(QHideEvent* event) {
  // The scene's meshes and textures are let go while nothing is shown; the
  // next scene uploads its own.
  renderer_.Release();
  scaled_ = QImage();
  QWidget::hideEvent(event);
}

}  // namespace pastura
