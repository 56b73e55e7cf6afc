#include "platform/scene3d_view.h"

#include <QPainter>

namespace pastura {

SceneView::SceneView(QWidget* parent)
    : QWidget(parent), black_(kSceneWidth, kSceneHeight, QImage::Format_RGB32) {
  black_.fill(Qt::black);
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
  PaintFittedPicture(painter, drawn ? renderer_.picture() : black_, rect(), &scaled_);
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
