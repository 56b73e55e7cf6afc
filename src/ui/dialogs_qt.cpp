#include "ui/dialogs_qt.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "game/state.h"
#include "platform/game_text_qt.h"
#include "platform/scaled_host_view.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {

// The boxes as they were made for a short text, and the room around their
// text: the message box's text and its Ok row, the question's and its Yes
// and No row.
constexpr QSize kMessageTextSize(268, 30);
constexpr QSize kMessageChrome(11, 35);
constexpr QSize kQuestionTextSize(276, 56);
constexpr QSize kQuestionChrome(20, 39);

void MakeTeal(QDialog* dialog, QSize size) {
  dialog->setWindowTitle(kDialogCaption);
  // A caption bar and nothing else: no close, minimise or maximise box.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setFixedSize(size);
  dialog->setAutoFillBackground(true);
  QPalette p = dialog->palette();
  p.setColor(QPalette::Window, kTeal);
  dialog->setPalette(p);
}

// The largest a dialog grows to: it is drawn over the smallest screen of the
// game, a race window's 640 x 480, with a margin of the window around it.
constexpr QSize kLargestDialog(600, 440);

// The size of a box that shows `text` in `font` wrapped at words: at least
// `least`, growing wider first (up to half again as wide as it is high, a
// shape that reads well) and then higher, up to `most`. Beyond that the
// text scrolls.
QSize TextRoom(const QFont& font, const QString& text, QSize least, QSize most) {
  const QFontMetrics metrics(font);
  const auto heightAt = [&](int width) {
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
  };
  constexpr int kStep = 20;
  int width = least.width();
  while (width + kStep <= most.width() && heightAt(width) > std::max(least.height(), width / 3)) {
    width += kStep;
  }
  return QSize(width, std::clamp(heightAt(width), least.height(), most.height()));
}

void CentreOnScreen(QWidget* window) {
  // Drawn over the game's screen, the dialog is placed by its host.
  if (window->graphicsProxyWidget()) return;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
  }
}

}  // namespace

InformationDialog::InformationDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm2"));
  MakeTeal(this, QSize(291, 77));
  messagememo = new QPlainTextEdit(this);
  messagememo->setObjectName(QStringLiteral("messagememo"));
  messagememo->setGeometry(5, 4, 280, 42);
  messagememo->setReadOnly(true);
  messagememo->setFrameShape(QFrame::NoFrame);
  messagememo->setFont(GameFont(9, false));
  messagememo->setFocusPolicy(Qt::NoFocus);
  messagememo->setStyleSheet(MemoStyle(MemoLook::Dialog));
  okbutton =
      MakeButton(this, QStringLiteral("okbutton"), Tr("Dialogs", "Ok"), QRect(210, 49, 75, 24));
  okbutton->setDefault(true);
  OnClick(okbutton, this, &TForm2::okbuttonClick);
  SetEscapeButton(this, okbutton);
}

void TForm2::okbuttonClick() {
  accept();
}

void TForm2::SetMessage(const std::string& text) {
  messagememo->setPlainText(ShownText(text));
  // The box grows with its message, so that nothing is cut or hidden behind
  // a scroll bar: the plain text box keeps a margin of 4 pixels on each side
  // and a little more at the right for its cursor.
  constexpr int kMemoMargins = 12;
  const QSize textRoom =
      TextRoom(messagememo->font(), messagememo->toPlainText(), kMessageTextSize,
               kLargestDialog - kMessageChrome - QSize(kMemoMargins, kMemoMargins));
  const QSize memo = textRoom + QSize(kMemoMargins, kMemoMargins);
  setFixedSize(memo + kMessageChrome);
  messagememo->setGeometry(5, 4, memo.width(), memo.height());
  okbutton->move(width() - 81, height() - 28);
  // A screen reader says the focused button with its description: the message.
  setAccessibleDescription(messagememo->toPlainText());
  okbutton->setAccessibleDescription(messagememo->toPlainText());
}

void TForm2::showEvent(QShowEvent* e) {
  CentreOnScreen(this);
  QDialog::showEvent(e);
  okbutton->setFocus();
}

YesNoDialog::YesNoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm4"));
  MakeTeal(this, QSize(296, 95));
  questionlabel = MakeCaption(this, QString(), QRect(10, 6, 276, 56), 9);
  questionlabel->setObjectName(QStringLiteral("questionlabel"));
  questionlabel->setFont(GameFont(9, false));
  questionlabel->setWordWrap(true);
  questionlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  yesbutton =
      MakeButton(this, QStringLiteral("yesbutton"), Tr("Dialogs", "Yes"), QRect(134, 66, 75, 24));
  nobutton =
      MakeButton(this, QStringLiteral("nobutton"), Tr("Dialogs", "No"), QRect(214, 66, 75, 24));
  OnClick(yesbutton, this, &TForm4::yesbuttonClick);
  OnClick(nobutton, this, &TForm4::nobuttonClick);
  SetEscapeButton(this, nobutton);
}

void TForm4::SetQuestion(const std::string& text) {
  questionlabel->setText(ShownText(text));
  // The box grows with its question (see SetMessage).
  const QSize label = TextRoom(questionlabel->font(), questionlabel->text(), kQuestionTextSize,
                               kLargestDialog - kQuestionChrome);
  setFixedSize(label + kQuestionChrome);
  questionlabel->setGeometry(10, 6, label.width(), label.height());
  yesbutton->move(width() - 162, height() - 29);
  nobutton->move(width() - 82, height() - 29);
  // A screen reader says the focused button with its description: the question.
  setAccessibleDescription(questionlabel->text());
  for (QPushButton* b : {yesbutton, nobutton}) b->setAccessibleDescription(questionlabel->text());
}

void TForm4::yesbuttonClick() {
  answer_ = true;
  accept();
}

void TForm4::nobuttonClick() {
  answer_ = false;
  accept();
}

// Escape, or anything else that backs out of the question, answers "No".
void TForm4::reject() {
  nobuttonClick();
}

void TForm4::closeEvent(QCloseEvent* e) {
  // Closing by the window manager would leave the caller without an answer.
  if (isVisible() && result() == QDialog::Rejected) e->ignore();
}

void TForm4::showEvent(QShowEvent* e) {
  CentreOnScreen(this);
  QDialog::showEvent(e);
  // Every question the game asks is about to destroy something (save games,
  // high scores, the cows' statistics or names): Enter or Space alone must
  // not do it. "No" is the default; the player has to choose "Yes".
  yesbutton->setDefault(false);
  nobutton->setDefault(true);
  nobutton->setFocus();
}

void WindowDialogPresenter::PresentMessage(const std::string& text) {
  information_.SetMessage(text);
  const ReturnFocus back;
  ScaledHost::ExecOver(information_);
}

bool WindowDialogPresenter::PresentQuestion(const std::string& text) {
  yesNo_.SetQuestion(text);
  const ReturnFocus back;
  ScaledHost::ExecOver(yesNo_);
  return yesNo_.answer();
}

}  // namespace pastura
