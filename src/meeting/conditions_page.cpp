#include "meeting/conditions_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "meeting/heat_cycle.h"
#include "meeting/info_pages.h"
#include "meeting/page_columns.h"
#include "ui/error_report.h"
#include "ui/grid_view.h"
#include "ui/page_switch.h"
#include "ui/style.h"

namespace pastura {

ConditionsPage::ConditionsPage(PageSwitch& form, std::function<void()> openRace)
    : form_(form), openRace_(std::move(openRace)) {
  QFrame* conditions =
      MakePanel(this, QStringLiteral("cowconditionspanel"), QRect(118, 16, 564, 252));
  MakeCaption(conditions, QStringLiteral("Cow conditions"), QRect(0, 6, 564, 28), 14)
      ->setAlignment(Qt::AlignCenter);
  condition = MakeGameGrid(conditions, QStringLiteral("condition"), 10, 38,
                           {11, kConditionsColumns, 18, false});

  QFrame* bets = MakePanel(this, QStringLiteral("betsmadepanel"), QRect(118, 278, 564, 236));
  MakeCaption(bets, QStringLiteral("Bets made"), QRect(0, 6, 564, 28), 14)
      ->setAlignment(Qt::AlignCenter);
  betg = MakeGameGrid(bets, QStringLiteral("betg"), 75, 38, {11, kBetsMadeColumns, 16, false});

  ColorButton1 = MakeButton(this, QStringLiteral("ColorButton1"), QStringLiteral("Ok"),
                            QRect(340, 528, 120, 36));
  OnClick(ColorButton1, this, &ConditionsPage::ColorButton1Click);
}

void ConditionsPage::Enter() {
  const ConditionsPageData shown = EnterConditionsPage();
  ShowGridText(betg, shown.betsMade);
  ShowGridText(condition, shown.conditions);
  ColorButton1->setFocus();
}

void ConditionsPage::ColorButton1Click() {
  if (openRace_) openRace_();
}

}  // namespace pastura
