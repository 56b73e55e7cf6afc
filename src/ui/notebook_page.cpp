#include "ui/notebook_page.h"

#include <QPainter>

namespace pastura {

NotebookPage::NotebookPage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void NotebookPage::SetBackground(const QPixmap& picture) {
  background_ = picture;
  update();
}

void NotebookPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!background_.isNull()) painter.drawPixmap(0, 0, background_);
}

}  // namespace pastura
