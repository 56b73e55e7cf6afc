#include "ui/style_qt.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace pastura {

QFont GameFont(int pointSize, bool bold) {
  QFont font(kThemeFamily);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

QFrame* MakePanel(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(geometry);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, kTeal);
  p.setColor(QPalette::WindowText, kLime);
  p.setColor(QPalette::Light, kTeal.lighter(150));
  p.setColor(QPalette::Dark, kTeal.darker(200));
  panel->setPalette(p);
  return panel;
}

QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry, int pointSize) {
  auto* label = new QLabel(text, parent);
  // Captions show names and lines from other computers: what looks like
  // markup is shown as typed. A caption that draws markup says so itself.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(geometry);
  label->setFont(GameFont(pointSize));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, kLime);
  label->setPalette(p);
  return label;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text,
                        const QRect& geometry) {
  auto* choice = new QRadioButton(text, parent);
  choice->setObjectName(name);
  choice->setGeometry(geometry);
  choice->setFont(GameFont(10));
  choice->setStyleSheet(LimeTextStyle("QRadioButton"));
  return choice;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, ButtonLook look) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  if (look == ButtonLook::Race) {
    button->setStyleSheet(
        Themed(QStringLiteral(
                   "QPushButton { background-color: @panel; color: @text; font-family: '%1';"
                   " font-weight: bold; font-size: 13px; border: 2px outset #40a0a0; }"
                   "QPushButton:pressed { border-style: inset; }"
                   "QPushButton:focus { border: 2px solid @text; background-color: #009090; }"))
            .arg(kThemeFamily));
    return button;
  }
  button->setFont(GameFont(10));
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(Themed(QStringLiteral(
      "QPushButton { background-color: @panel; color: @text; border: 2px outset #40b0b0; }"
      "QPushButton:hover { background-color: #009090; }"
      "QPushButton:pressed { border-style: inset; background-color: #006868; }"
      // The focus is a solid lime frame: plain to see on teal, in the game's colours.
      "QPushButton:focus { border: 2px solid @text; background-color: #009090; }"
      "QPushButton:disabled { color: #4a8a4a; }")));
  return button;
}

}  // namespace pastura
