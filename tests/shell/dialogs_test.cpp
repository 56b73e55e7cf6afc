#include "shell/dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "game/file_error.h"
#include "game/save_file.h"
#include "scratch_dir.h"
#include "shell/error_report.h"
#include "ui_helpers.h"

namespace pastura {
namespace {

using testing::AnswerNextModal;
using testing::Click;

class Dialogs : public ::testing::Test {
 protected:
  Dialogs() {
    old_ = SetDialogPresenter(std::make_unique<WindowDialogPresenter>(information, yesNo));
  }
  ~Dialogs() override { SetDialogPresenter(std::move(old_)); }

  TForm2 information;
  TForm4 yesNo;

 private:
  std::unique_ptr<DialogPresenter> old_;
};

TEST_F(Dialogs, InformationDialogShowsTheLatestTextWithFocusOnOk) {
  struct Seen {
    QString text;
    bool okFocused = false;
    QString caption;
    QSize size;
    bool closeBox = true;
  };
  std::vector<Seen> seen;
  auto answer = [&](QWidget* modal) {
    auto* dialog = qobject_cast<TForm2*>(modal);
    if (!dialog) return false;
    seen.push_back({dialog->messagememo->toPlainText(), dialog->focusWidget() == dialog->okbutton,
                    dialog->windowTitle(), dialog->size(),
                    dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint)});
    return Click(dialog->okbutton);
  };
  AnswerNextModal(answer);
  ShowMessage("Double up heat!");
  AnswerNextModal(answer);
  ShowMessage("Maximum bet on 1,2 is 50000 ");

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, QStringLiteral("Double up heat!"));
  EXPECT_EQ(seen[1].text, QStringLiteral("Maximum bet on 1,2 is 50000 "));
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.okFocused);
    EXPECT_EQ(s.caption, QStringLiteral("Pastura 3 information manager."));
    EXPECT_EQ(s.size, QSize(291, 77));
    EXPECT_FALSE(s.closeBox);
  }
  EXPECT_EQ(information.result(), QDialog::Accepted);
}

TEST_F(Dialogs, YesNoAnswerDecidesAndNoWritesNothing) {
  testing::ScratchDir dir;
  const std::vector<unsigned char> before(5 * 7728, 0x5a);
  for (const bool yes : {false, true}) {
    testing::WriteBytes(kSaveFileName, before);
    QString asked;
    bool escapeIgnored = false;
    AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<TForm4*>(modal);
      if (!dialog) return false;
      asked = dialog->questionlabel->text();
      // No close box and no Escape: only the buttons give an answer.
      QTest::keyClick(dialog, Qt::Key_Escape);
      escapeIgnored = dialog->isVisible();
      return Click(yes ? dialog->yesbutton : dialog->nobutton);
    });
    answer = !yes;
    if (Ask("Are you sure you wanna clear save games?")) CreateSaveFile();

    EXPECT_EQ(asked, QStringLiteral("Are you sure you wanna clear save games?"));
    EXPECT_TRUE(escapeIgnored);
    EXPECT_EQ(answer, yes);
    EXPECT_EQ(testing::ReadBytes(kSaveFileName) == before, !yes) << "answer " << yes;
  }
  EXPECT_EQ(yesNo.size(), QSize(296, 95));
  EXPECT_EQ(yesNo.windowTitle(), QStringLiteral("Pastura 3 information manager."));
  EXPECT_TRUE(yesNo.questionlabel->wordWrap());
}

struct Handlers : QObject {
  void saveClick() { throw FileError("pastura.sav", "cannot be written"); }
  void nextClick() { ++worked; }
  int worked = 0;
};

TEST(ErrorReport, AnExceptionInAHandlerIsReportedAndThePlayGoesOn) {
  testing::RecordedErrors errors;
  QWidget window;
  auto* failing = new QPushButton(QStringLiteral("Save"), &window);
  auto* working = new QPushButton(QStringLiteral("Next"), &window);
  working->move(0, 40);
  Handlers handlers;
  OnClick(failing, &handlers, &Handlers::saveClick);
  OnClick(working, &handlers, &Handlers::nextClick);
  window.show();

  EXPECT_TRUE(Click(failing));
  EXPECT_TRUE(Click(working));
  ASSERT_EQ(errors.messages.size(), 1u);
  EXPECT_EQ(errors.messages[0], "pastura.sav: cannot be written");
  EXPECT_EQ(handlers.worked, 1);
}

}  // namespace
}  // namespace pastura
