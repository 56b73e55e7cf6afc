#include "platform/scene3d_view.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace pastura {

SceneView::SceneView(QWidget* parent) : QOpenGLWidget(parent) {
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setDepthBufferSize(24);
  setFormat(format);
}

SceneView::~SceneView() {
  if (context()) {
    makeCurrent();
    renderer_.Release();
    doneCurrent();
  }
}

void SceneView::setScene(const Scene* scene) {
  scene_ = scene;
  update();
}

void SceneView::paintGL() {
  const qreal ratio = devicePixelRatioF();
  const int w = static_cast<int>(width() * ratio), h = static_cast<int>(height() * ratio);
  if (scene_ && renderer_.Render(*scene_, w, h)) return;
  QOpenGLFunctions* gl = context()->functions();
  gl->glClearColor(0, 0, 0, 1);
  gl->glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace pastura
