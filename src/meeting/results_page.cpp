#include "meeting/results_page.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "game/table_seats.h"
#include "meeting/heat_cycle.h"
#include "meeting/meeting_state.h"
#include "meeting/page_columns.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "race/race_replay.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

ResultsPage::ResultsPage(PageSwitch& form) : form_(form) {
  whowonpanel = MakePanel(this, QStringLiteral("whowonpanel"), QRect(180, 80, 440, 380));
  MakeCaption(whowonpanel, Tr("ResultsPage", "So did you win anything?"), QRect(0, 10, 440, 30), 15)
      ->setAlignment(Qt::AlignCenter);
  whowon =
      MakeGameGrid(whowonpanel, QStringLiteral("whowon"), 22, 50, {11, kWhoWonColumns, 22, false});
  ColorButton9 = MakeButton(whowonpanel, QStringLiteral("ColorButton9"), Tr("ResultsPage", "OK"),
                            QRect(90, 50 + 11 * 22 + 2 + 18, 120, 34));
  OnClick(ColorButton9, this, &ResultsPage::ColorButton9Click);
  replayracebutton =
      MakeButton(whowonpanel, QStringLiteral("replayracebutton"), Tr("ResultsPage", "Replay race"),
                 QRect(230, 50 + 11 * 22 + 2 + 18, 120, 34));
  OnClick(replayracebutton, this, &ResultsPage::replayracebuttonClick);
  whowonpanel->hide();

  Panel11 = MakePanel(this, QStringLiteral("Panel11"), QRect(150, 120, 500, 320));
  QLabel* prompter =
      MakeCaption(Panel11, Tr("ResultsPage", "Pastura News Prompter"), QRect(0, 10, 500, 28), 14);
  prompter->setObjectName(QStringLiteral("newspromptercaption"));
  prompter->setAlignment(Qt::AlignCenter);
  marketnewsmemo = new QPlainTextEdit(Panel11);
  marketnewsmemo->setObjectName(QStringLiteral("marketnewsmemo"));
  marketnewsmemo->setGeometry(20, 46, 460, 210);
  marketnewsmemo->setReadOnly(true);
  marketnewsmemo->setFocusPolicy(Qt::NoFocus);
  marketnewsmemo->setFont(GameFont(11));
  marketnewsmemo->setStyleSheet(MemoStyle(MemoLook::News));
  ColorButton5 = MakeButton(Panel11, QStringLiteral("ColorButton5"), Tr("ResultsPage", "OK"),
                            QRect(190, 270, 120, 34));
  OnClick(ColorButton5, this, &ResultsPage::ColorButton5Click);
  // The news only informs: Escape closes it as OK does.
  SetEscapeButton(Panel11, ColorButton5);
  Panel11->hide();
}

void ResultsPage::Enter() {
  Panel11->hide();
  GridText rows;
  rows.rows = meeting.whoWonRows;
  ShowGridText(whowon, rows);
  whowonpanel->show();
  UpdateButtons();
  // Across machines the host's table goes on to the news.
  ColorButton9->setEnabled(PlaysHere(0));
  ColorButton9->setFocus();
}

void ResultsPage::UpdateButtons() {
  replayracebutton->setVisible(replayRace_ && CanReplayRace());
}

void ResultsPage::replayracebuttonClick() {
  if (!replayRace_ || !CanReplayRace()) return;
  // Back from the replay, Enter goes on with the results rather than
  // showing the race once more.
  if (ColorButton9->isEnabled()) ColorButton9->setFocus();
  replayRace_();
}

void ResultsPage::ColorButton9Click() {
  whowonpanel->hide();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The news, the market news on this page's prompter, then the next page.
  form_.Send(Act(ActionKind::Continue));
}

void ResultsPage::ShowMarketNews(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += ShownText(line) + QLatin1Char('\n');
  marketnewsmemo->setPlainText(text);
  Panel11->show();
  Panel11->raise();
  ColorButton5->setFocus();
}

void ResultsPage::ColorButton5Click() {
  Panel11->hide();
  form_.ShowPage(PageSwitch::InGameMenu);
}

}  // namespace pastura
