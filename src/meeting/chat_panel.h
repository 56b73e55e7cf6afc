// The room's chat in a game across machines: its last lines (who left, came
// back or joined among them), the room's last error and a one-line field to
// say something. Hidden in a game at one table.
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pastura {

class ChatPanel : public QFrame {
  Q_OBJECT

 public:
  ChatPanel(QWidget* parent, const QString& name, const QRect& geometry);
  ~ChatPanel() override;

  QPlainTextEdit* chatlines;
  QLabel* chatnote;  // the room's last error to this computer
  QLineEdit* chatfield;

  // Shown in a game across machines, with the lines as they stand.
  void Redraw();
  // Every chat panel draws the lines again (a line arrived).
  static void RedrawAll();

 private:
  void Say();
};

}  // namespace pastura
