#include "ui/dialogs_qt.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>

#include "game/file_error.h"
#include "game/registry_care.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "platform/scaled_host_view.h"
#include "scratch_dir.h"
#include "support/window_wait.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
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
    QString read;  // what a screen reader says with the focused button
  };
  std::vector<Seen> seen;
  auto answer = [&](QWidget* modal) {
    auto* dialog = qobject_cast<TForm2*>(modal);
    if (!dialog) return false;
    seen.push_back({dialog->messagememo->toPlainText(), dialog->focusWidget() == dialog->okbutton,
                    dialog->windowTitle(), dialog->size(),
                    dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint),
                    QAccessible::queryAccessibleInterface(dialog->focusWidget())
                        ->text(QAccessible::Description)});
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
    EXPECT_EQ(s.read, s.text);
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
    QString read;  // what a screen reader says with the focused button
    bool closedByEscape = false;
    AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<TForm4*>(modal);
      if (!dialog) return false;
      asked = dialog->questionlabel->text();
      read = QAccessible::queryAccessibleInterface(dialog->focusWidget())
                 ->text(QAccessible::Description);
      // No close box: the buttons give the answer, and Escape is "No".
      if (yes) return Click(dialog->yesbutton);
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
      closedByEscape = !dialog->isVisible();
      return closedByEscape;
    });
    const bool answer = Ask("Are you sure you wanna clear save games?");
    if (answer) CreateSaveFile();

    EXPECT_EQ(asked, QStringLiteral("Are you sure you wanna clear save games?"));
    EXPECT_EQ(read, asked);
    EXPECT_EQ(closedByEscape, !yes);
    EXPECT_EQ(answer, yes);
    EXPECT_EQ(testing::ReadBytes(kSaveFileName) == before, !yes) << "answer " << yes;
  }
  EXPECT_EQ(yesNo.size(), QSize(296, 95));
  EXPECT_EQ(yesNo.windowTitle(), QStringLiteral("Pastura 3 information manager."));
  EXPECT_TRUE(yesNo.questionlabel->wordWrap());
}

// A long message or question is shown whole: the box grows with its text,
// wrapped at words, up to the smallest screen it is drawn over (a race
// window's 640 x 480); only a text larger than that scrolls.
TEST_F(Dialogs, BoxesGrowWithTheirTextAndWrapIt) {
  struct Case {
    std::string text;
    bool whole;  // shown without scrolling
  };
  const std::string lost =
      "The connection to the game is lost (The remote host closed the connection while the "
      "cows were running). The game tries to reach it again.";
  const std::string port =
      "The game cannot be hosted on port 47321: another program may use it. Choose another "
      "port in the settings.";
  std::string flood;
  for (int i = 0; i < 200; ++i) flood += "Cow number " + std::to_string(i) + " is home. ";
  const Case cases[] = {
      {lost, true}, {port, true}, {port + " " + lost + " " + port, true}, {flood, false}};
  for (const Case& c : cases) {
    struct Seen {
      QSize size;
      int scrolled = -1;  // pixels of text beyond the box
      int wide = -1;
    } message, question;
    AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<TForm2*>(modal);
      if (!dialog) return false;
      QCoreApplication::processEvents();
      message = {dialog->size(), dialog->messagememo->verticalScrollBar()->maximum(),
                 dialog->messagememo->horizontalScrollBar()->maximum()};
      return Click(dialog->okbutton);
    });
    ShowMessage(c.text);
    AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<TForm4*>(modal);
      if (!dialog) return false;
      QLabel* label = dialog->questionlabel;
      question = {dialog->size(), label->heightForWidth(label->width()) - label->height(), 0};
      return Click(dialog->nobutton);
    });
    Ask(c.text);
    for (const Seen& seen : {message, question}) {
      EXPECT_LE(seen.size.width(), 600) << c.text;
      EXPECT_LE(seen.size.height(), 440) << c.text;
    }
    EXPECT_EQ(message.wide, 0) << c.text;
    if (c.whole) {
      EXPECT_EQ(message.scrolled, 0) << c.text;
      EXPECT_LE(question.scrolled, 0) << c.text;
    }
  }
}

// A single Enter (or Space) on any of the destructive questions answers "No"
// and leaves the files as they were.
TEST_F(Dialogs, EnterOnADestructiveQuestionAnswersNo) {
  testing::ScratchDir dir;
  struct Case {
    const char* question;
    bool (*asked)();
    const char* file;
  };
  const Case cases[] = {
      {"Are you sure you wanna clear save games?", ClearSaveGamesAsked, kSaveFileName},
      {"Are you sure you wanna clear highscore?", ClearHighScoresAsked, kRegistryFileName},
      {"Are you sure you wanna reset and randomize all cow skills?", ResetCowStatsAsked,
       kRegistryFileName},
      {"Are you sure you wanna restore original cow names?", RestoreCowNamesAsked,
       kRegistryFileName},
  };
  const std::vector<unsigned char> before(5 * 7728, 0x5a);
  for (const Case& c : cases) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      testing::WriteBytes(c.file, before);
      QString asked;
      bool noFocused = false;
      AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TForm4*>(modal);
        if (!dialog) return false;
        asked = dialog->questionlabel->text();
        noFocused = dialog->focusWidget() == dialog->nobutton;
        // The key goes where the keyboard would send it: the focused button.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
        return !dialog->isVisible();
      });
      EXPECT_FALSE(c.asked()) << c.question << " " << key;
      EXPECT_EQ(asked, QString::fromLatin1(c.question));
      EXPECT_TRUE(noFocused) << c.question;
      EXPECT_EQ(testing::ReadBytes(c.file), before) << c.question << " " << key;
    }
  }
}

// A message or question asked from inside a dialog that is itself drawn over
// the screen (the event window's "What kind of investment is that!", the
// file chooser's questions): it takes the keys and the clicks and closes, and
// then the dialog under it does too.
TEST_F(Dialogs, ADialogOverADialogOverTheScreenTakesKeysAndClicksAndCloses) {
  InstallKeyboard();
  ScaledHost host(new QWidget, QSize(800, 600), DisplayMode::FullScreen);
  host.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));

  QDialog outer;
  outer.setFixedSize(400, 300);
  bool answer = true;
  auto* ask = new QPushButton(QStringLiteral("Ask"), &outer);
  ask->setGeometry(20, 20, 100, 30);
  auto* tell = new QPushButton(QStringLiteral("Tell"), &outer);
  tell->setGeometry(140, 20, 100, 30);
  auto* done = new QPushButton(QStringLiteral("Done"), &outer);
  done->setGeometry(280, 250, 100, 30);
  QObject::connect(ask, &QPushButton::clicked, [&answer] {
    answer = Ask("Quit Pastura now? The game in progress will be lost.");
  });
  QObject::connect(tell, &QPushButton::clicked,
                   [] { ShowMessage("What kind of investment is that!"); });
  QObject::connect(done, &QPushButton::clicked, &outer, &QDialog::accept);

  struct Case {
    QPushButton* opener;
    Qt::Key key;  // Qt::Key_unknown: a click on the dialog's way out
    const char* what;
  };
  const Case cases[] = {
      {tell, Qt::Key_unknown, "message, click on Ok"}, {tell, Qt::Key_Return, "message, Return"},
      {tell, Qt::Key_Space, "message, Space"},         {tell, Qt::Key_Escape, "message, Escape"},
      {ask, Qt::Key_unknown, "question, click on No"}, {ask, Qt::Key_Return, "question, Return"},
      {ask, Qt::Key_Escape, "question, Escape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDialog* inner = c.opener == tell ? static_cast<QDialog*>(&information) : &yesNo;
    QAbstractButton* way = c.opener == tell ? information.okbutton : yesNo.nobutton;
    const auto on = [](QDialog* d) { return ScaledHost::Overlay() == d && d->isVisible(); };
    testing::ScreenScript script({
        {[&] { return on(&outer); }, [&] { testing::ClickOnScreen(host, c.opener); }},
        {[&] { return on(inner); },
         [&] {
           if (c.key == Qt::Key_unknown) {
             testing::ClickOnScreen(host, way);
           } else {
             testing::KeyOnScreen(host, c.key);
           }
         }},
        {[&] { return on(&outer) && !inner->isVisible(); },
         [&] { testing::ClickOnScreen(host, done); }},
    });
    answer = true;
    EXPECT_EQ(ScaledHost::ExecOver(outer), QDialog::Accepted);
    EXPECT_TRUE(script.finished()) << script.taken() << " steps";
    if (c.opener == ask) {
      EXPECT_FALSE(answer) << "every way out of the question is No";
    }
    EXPECT_EQ(ScaledHost::Overlay(), nullptr);
  }
}

struct Handlers : QObject {
  void saveClick() { throw FileError("pastura.sav", "cannot be written"); }
  void nextClick() { ++worked; }
  void memoryClick() { throw std::bad_alloc(); }
  void libraryClick() { throw std::length_error("basic_string::_M_create"); }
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

  auto* memory = new QPushButton(QStringLiteral("Memory"), &window);
  auto* library = new QPushButton(QStringLiteral("Library"), &window);
  memory->move(0, 80);
  library->move(0, 120);
  OnClick(memory, &handlers, &Handlers::memoryClick);
  OnClick(library, &handlers, &Handlers::libraryClick);
  window.show();

  EXPECT_TRUE(Click(failing));
  EXPECT_TRUE(Click(working));
  // A library's own text never reaches the player.
  EXPECT_TRUE(Click(memory));
  EXPECT_TRUE(Click(library));
  EXPECT_EQ(errors.messages,
            (std::vector<std::string>{"pastura.sav: cannot be written",
                                      "There was not enough memory to finish the operation.",
                                      "An unexpected error ended the operation."}));
  EXPECT_EQ(handlers.worked, 1);
}

}  // namespace
}  // namespace pastura
