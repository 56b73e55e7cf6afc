#include "meeting/conditions_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "game/table_seats.h"
#include "meeting/form_guide.h"
#include "meeting/form_guide_view.h"
#include "meeting/heat_cycle.h"
#include "meeting/page_columns.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

ConditionsPage::ConditionsPage(PageSwitch& form) : form_(form) {
  QFrame* conditions =
      MakePanel(this, QStringLiteral("cowconditionspanel"), QRect(52, 16, 696, 252));
  MakeCaption(conditions, Tr("ConditionsPage", "Cow conditions and form"), QRect(0, 6, 696, 28), 14)
      ->setAlignment(Qt::AlignCenter);
  condition = MakeGameGrid(conditions, QStringLiteral("condition"), 11, 38,
                           {11, kConditionsColumns, 18, false});

  QFrame* bets = MakePanel(this, QStringLiteral("betsmadepanel"), QRect(118, 278, 564, 236));
  MakeCaption(bets, Tr("ConditionsPage", "Bets made"), QRect(0, 6, 564, 28), 14)
      ->setAlignment(Qt::AlignCenter);
  betg = MakeGameGrid(bets, QStringLiteral("betg"), 75, 38, {11, kBetsMadeColumns, 16, false});

  ColorButton1 = MakeButton(this, QStringLiteral("ColorButton1"), Tr("ConditionsPage", "Ok"),
                            QRect(340, 528, 120, 36));
  OnClick(ColorButton1, this, &ConditionsPage::ColorButton1Click);
}

void ConditionsPage::Enter() {
  ShowGridText(betg, meeting.betsMade);
  ShowGridText(condition, WithFormColumns(meeting.conditionsShown));
  ShowFormTips(condition);
  // Across machines the host's table runs the race.
  ColorButton1->setEnabled(PlaysHere(0));
  ColorButton1->setFocus();
}

void ConditionsPage::ColorButton1Click() {
  // The race is run by the meeting and shown in the race window the
  // settings choose.
  form_.Send(Act(ActionKind::RunRace));
}

}  // namespace pastura
