// A widget that draws a Scene with OpenGL. It needs a GL-capable platform
// (a real X server; under the "offscreen" platform it must not be shown).
#pragma once

#include <QOpenGLWidget>

#include "platform/scene3d.h"

namespace pastura {

class SceneView : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit SceneView(QWidget* parent = nullptr);
  ~SceneView() override;

  // The scene drawn from now on; null draws black.
  void setScene(const Scene* scene);

 protected:
  void paintGL() override;

 private:
  const Scene* scene_ = nullptr;
  SceneRenderer renderer_;
};

}  // namespace pastura
