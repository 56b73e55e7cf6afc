#include "shell/other_windows.h"

namespace pastura {

namespace {
void MakeBlack(QWidget* window, const QString& name, const QString& caption, QSize size) {
  window->setObjectName(name);
  window->setWindowTitle(caption);
  window->setFixedSize(size);
  QPalette black = window->palette();
  black.setColor(QPalette::Window, Qt::black);
  window->setPalette(black);
  window->setAutoFillBackground(true);
}
}  // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent) {
  MakeBlack(this, QStringLiteral("TForm6"), QStringLiteral("Pastura 3"), QSize(640, 480));
}

}  // namespace pastura
