// The keyboard kit on a small page of its own: what Tab visits and in which
// order, what Enter and Space press, and which way back Escape takes.
#include "ui/keyboard_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/scaled_host_view.h"
#include "shell/ui_helpers.h"
#include "support/window_wait.h"

namespace pastura {
namespace {

// A page laid out out of creation order: a field and a choice of three on the
// first line, a panel with OK and Cancel in the middle, Back at the bottom.
class KeyboardPage : public ::testing::Test {
 protected:
  KeyboardPage() {
    InstallKeyboard();
    page.setObjectName(QStringLiteral("page"));
    page.resize(400, 300);
    back = Button(&page, "back", QRect(10, 260, 80, 24));
    panel = new QFrame(&page);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(100, 100, 200, 80);
    cancel = Button(panel, "cancel", QRect(110, 40, 80, 24));
    ok = Button(panel, "ok", QRect(10, 40, 80, 24));
    // Creation order puts the choice before the field; the layout does not.
    auto* group = new QButtonGroup(&page);
    for (int i = 0; i < 3; ++i) {
      auto* radio = new QRadioButton(&page);
      radio->setObjectName(QStringLiteral("choice%1").arg(i));
      radio->setGeometry(150 + 60 * i, 12, 50, 20);
      group->addButton(radio, i);
      choice.push_back(radio);
    }
    choice[1]->setChecked(true);
    field = new QLineEdit(&page);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(10, 10, 120, 24);
    disabled = Button(&page, "disabled", QRect(10, 200, 80, 24));
    disabled->setEnabled(false);
    hidden = Button(&page, "hidden", QRect(110, 200, 80, 24));
    hidden->hide();
    for (QPushButton* b : {back, cancel, ok, disabled, hidden}) {
      QObject::connect(b, &QPushButton::clicked,
                       [this, b] { pressed.push_back(b->objectName().toStdString()); });
    }
    SetEscapeButton(&page, back);
    SetEscapeButton(panel, cancel);
    page.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page, testing::kWindowWaitMs));
  }

  static QPushButton* Button(QWidget* parent, const char* name, QRect at) {
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
  }

  static std::string Focused() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : "nothing";
  }

  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f ? f : QApplication::activeWindow(), key, modifiers);
  }

  QWidget page;
  QFrame* panel = nullptr;
  QPushButton* back = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* disabled = nullptr;
  QPushButton* hidden = nullptr;
  QLineEdit* field = nullptr;
  std::vector<QRadioButton*> choice;
  std::vector<std::string> pressed;
};

TEST_F(KeyboardPage, TabFollowsTheLayoutAndAChoiceIsOneStop) {
  // Line by line, left to right; the choice by its checked button; nothing
  // disabled or hidden.
  std::vector<std::string> order;
  for (QWidget* w : TabStops(&page)) order.push_back(w->objectName().toStdString());
  EXPECT_EQ(order, (std::vector<std::string>{"field", "choice1", "ok", "cancel", "back"}));

  // Tab walks the page and wraps round; Shift+Tab walks back. Inside a panel
  // with a way back it stays in the panel, as in a dialog, until the panel
  // is left by its buttons or Escape.
  struct Case {
    QWidget* from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> walked;
  };
  const Case cases[] = {
      {field, Qt::Key_Tab, Qt::NoModifier, {"choice1", "ok", "cancel", "ok"}},
      {back, Qt::Key_Tab, Qt::NoModifier, {"field", "choice1"}},
      {choice[1], Qt::Key_Tab, Qt::ShiftModifier, {"field", "back", "cancel"}},
      {ok, Qt::Key_Backtab, Qt::NoModifier, {"cancel", "ok"}},
  };
  for (const Case& c : cases) {
    c.from->setFocus();
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < c.walked.size(); ++i) {
      Key(c.key, c.modifiers);
      walked.push_back(Focused());
    }
    EXPECT_EQ(walked, c.walked) << "from " << c.from->objectName().toStdString();
  }
}

TEST_F(KeyboardPage, EnterReturnAndSpacePressTheFocusedButtonOnce) {
  struct Case {
    Qt::Key key;
    QPushButton* button;
    std::vector<std::string> pressed;
  };
  const Case cases[] = {
      {Qt::Key_Return, ok, {"ok"}},
      {Qt::Key_Enter, cancel, {"cancel"}},
      {Qt::Key_Space, back, {"back"}},
  };
  for (const Case& c : cases) {
    pressed.clear();
    c.button->setFocus();
    Key(c.key);
    EXPECT_EQ(pressed, c.pressed) << c.key;
  }
  // Enter in a field is the field's own: no button is pressed for it.
  pressed.clear();
  field->setFocus();
  Key(Qt::Key_Return);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(KeyboardPage, EscapeTakesTheInnermostWayBackThatAPlayerCouldPress) {
  struct Case {
    QWidget* focus;
    bool cancelShown;
    std::string pressed;
  };
  const Case cases[] = {
      {ok, true, "cancel"},   // inside the panel: the panel's Cancel
      {field, true, "back"},  // outside it: the page's Back
      {ok, false, "back"},    // no Cancel to press: the page's Back
  };
  for (const Case& c : cases) {
    pressed.clear();
    cancel->setVisible(c.cancelShown);
    c.focus->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{c.pressed}) << c.focus->objectName().toStdString();
  }
}

TEST_F(KeyboardPage, APanelWithAWayBackTakesTheFocusWhenShown) {
  field->setFocus();
  panel->hide();
  EXPECT_EQ(Focused(), "field");
  panel->show();
  EXPECT_EQ(Focused(), "ok");
}

// In the game's screen the content is drawn in a view, which keeps the
// application's focus: keys reach the controls through the view, as they do
// for a player, in full screen and in a window alike.
TEST(KeyboardInTheScreen, ArrowsMoveTheChoiceAndEnterActivatesTheListsFirstRow) {
  InstallKeyboard();
  for (const DisplayMode mode : {DisplayMode::FullScreen, DisplayMode::Windowed}) {
    SCOPED_TRACE(mode == DisplayMode::FullScreen ? "full screen" : "window");
    auto* content = new QWidget;
    auto* group = new QButtonGroup(content);
    std::vector<QRadioButton*> choice;
    for (int i = 0; i < 3; ++i) {
      auto* radio = new QRadioButton(content);
      radio->setGeometry(10 + 60 * i, 10, 50, 20);
      group->addButton(radio, i);
      choice.push_back(radio);
    }
    choice[0]->setChecked(true);
    auto* list = new QListWidget(content);
    list->setGeometry(10, 50, 200, 100);
    std::vector<int> activated;
    QObject::connect(list, &QListWidget::itemActivated,
                     [&](QListWidgetItem* item) { activated.push_back(list->row(item)); });
    ScaledHost host(content, QSize(400, 300), mode);
    host.Present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host, testing::kWindowWaitMs));
    const auto key = [&host](Qt::Key k) {
      QWidget* f = QApplication::focusWidget();
      QTest::keyClick(f ? f : host.view(), k);
    };

    choice[0]->setFocus();
    ASSERT_EQ(FocusedControl(), choice[0]);
    key(Qt::Key_Right);
    EXPECT_EQ(group->checkedId(), 1);
    EXPECT_EQ(FocusedControl(), choice[1]);
    key(Qt::Key_Right);
    key(Qt::Key_Right);  // no button further right: it stays
    EXPECT_EQ(group->checkedId(), 2);
    key(Qt::Key_Left);
    EXPECT_EQ(group->checkedId(), 1);
    EXPECT_EQ(FocusedControl(), choice[1]);

    // A page draws its list anew while the list has the keyboard.
    list->setFocus();
    list->clear();
    list->addItems({QStringLiteral("first"), QStringLiteral("second")});
    ASSERT_EQ(FocusedControl(), list);
    key(Qt::Key_Return);
    EXPECT_EQ(activated, std::vector<int>{0});
    host.hide();
  }
}

// F1 anywhere: the list of keys over the screen, closed by Escape.
TEST(KeyboardInTheScreen, F1ShowsTheKeysOverTheScreen) {
  InstallKeyboard();
  auto* content = new QWidget;
  auto* button = new QPushButton(QStringLiteral("Go"), content);
  button->setGeometry(10, 10, 80, 30);
  ScaledHost host(content, QSize(400, 300), DisplayMode::FullScreen);
  host.Present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, testing::kWindowWaitMs));
  button->setFocus();
  // What the table shows, a row each: the keys, then what they do.
  std::vector<std::pair<QString, QString>> shown;
  testing::ScreenScript script({
      {[] { return ScaledHost::Overlay() && ScaledHost::Overlay()->isVisible(); },
       [&] {
         if (auto* table = ScaledHost::Overlay()->findChild<QTableWidget*>()) {
           for (int r = 0; r < table->rowCount(); ++r) {
             if (table->columnCount() == 2 && table->item(r, 0) && table->item(r, 1))
               shown.emplace_back(table->item(r, 0)->text(), table->item(r, 1)->text());
           }
         }
         testing::KeyOnScreen(host, Qt::Key_Escape);
       }},
  });
  testing::KeyOnScreen(host, Qt::Key_F1);  // returns once the list is closed
  EXPECT_TRUE(script.finished());
  std::vector<std::pair<QString, QString>> listed;
  for (const KeyHelp& k : KeyList()) listed.emplace_back(k.keys, k.does);
  EXPECT_EQ(shown, listed);
  // The pad's buttons are listed with the keys.
  for (const QString& padButton : {QStringLiteral("d-pad"), QStringLiteral("A"),
                                   QStringLiteral("B"), QStringLiteral("Start")}) {
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& row) {
      return row.first.startsWith(QStringLiteral("Pad:")) && row.first.contains(padButton);
    })) << padButton.toStdString();
  }
  EXPECT_EQ(ScaledHost::Overlay(), nullptr);
}

}  // namespace
}  // namespace pastura
