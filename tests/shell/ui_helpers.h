// Driving windows as a player would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/scaled_host.h"
#include "ui/error_report.h"

namespace pastura::testing {

// Clicks only a button a player could click: visible and enabled. The click
// goes through the event system, so handler exceptions reach the error report.
inline bool Click(QAbstractButton* button) {
  if (!button || !button->isVisible() || !button->isEnabled()) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

// Answers the next modal dialog: polls for it, hands it to `answer` once, and
// closes it unanswered if `answer` returns false or nothing was answered in
// time, so a test can never hang on a dialog. Start it before the step that
// opens the dialog.
inline void AnswerNextModal(std::function<bool(QWidget*)> answer, int giveUpMs = 10000) {
  auto* poll = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, clock, answer, giveUpMs] {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog drawn over the game's screen is modal inside the screen's scene.
    if (QDialog* overlay = ScaledHost::Overlay(); !modal && overlay && overlay->isVisible())
      modal = overlay;
    const bool late = clock->elapsed() > giveUpMs;
    if (!modal && !late) return;
    poll->stop();
    if (modal && (late || !answer(modal))) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
    }
    delete clock;
    poll->deleteLater();
  });
  poll->start();
}

// Keeps every error report of a test instead of showing an error box.
class RecordedErrors {
 public:
  RecordedErrors() {
    old_ = SetErrorReport([this](const std::string& m) { messages.push_back(m); });
  }
  ~RecordedErrors() { SetErrorReport(std::move(old_)); }
  std::vector<std::string> messages;

 private:
  ErrorReport old_;
};

}  // namespace pastura::testing
