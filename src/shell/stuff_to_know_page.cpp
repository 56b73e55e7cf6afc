#include "shell/stuff_to_know_page.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "meeting/meeting_state.h"
#include "ui/error_report.h"
#include "ui/keyboard.h"
#include "ui/page_switch.h"
#include "ui/style.h"

namespace pastura {

const QStringList& StuffToKnowLines() {
  static const QStringList lines{
      QStringLiteral("The advantages of owning a cow:"),
      QStringLiteral("--------------------"),
      QStringLiteral("You will win money when your cow is among the three first in a race heat."),
      QStringLiteral(
          "(Win = 20000, Second = 13000, Third = 7000) Note: Sometimes these are doubled "),
      QStringLiteral("(double up heat)."),
      QString(),
      QStringLiteral("You will also be able to see the condition of cows you own before you start "
                     "betting."),
      QString(),
      QString(),
      QStringLiteral("These are the possible cow conditions:"),
      QStringLiteral("--------------------"),
      QStringLiteral("Top form"),
      QStringLiteral("Got a read mooohve on"),
      QStringLiteral("This cow must be send from hell"),
      QStringLiteral("Totaly stoned"),
      QStringLiteral("Going to the butcher"),
      QStringLiteral("Average"),
      QStringLiteral("Mental Hangover"),
      QStringLiteral("Looks sick"),
      QStringLiteral("Need a miracle to win"),
      QString(),
      QString(),
      QStringLiteral("Betting:"),
      QStringLiteral("--------------------"),
      QStringLiteral("There are three types of bets:"),
      QString(),
      QStringLiteral("place - cow must be first, second or third"),
      QStringLiteral("win - cow must win"),
      QStringLiteral("1, 2 - first cow you choose must win and second cow must be second"),
      QString(),
      QStringLiteral("For each bet type there is a limit of how much you can bet:"),
      QStringLiteral("place=150000, win=150000, 1,2=50000"),
  };
  return lines;
}

StuffToKnowPage::StuffToKnowPage(PageSwitch& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("rulespanel"), QRect(60, 30, 680, 540));
  auto* caption = MakeCaption(panel, QStringLiteral("- Stuff to know -"), QRect(0, 8, 680, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  rulesmemo = new QPlainTextEdit(panel);
  rulesmemo->setObjectName(QStringLiteral("rulesmemo"));
  rulesmemo->setGeometry(16, 40, 648, 462);
  rulesmemo->setReadOnly(true);
  rulesmemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  rulesmemo->setFont(GameFont(9, false));
  rulesmemo->setStyleSheet(MemoStyle(MemoLook::Rules));
  rulesmemo->setPlainText(StuffToKnowLines().join(QLatin1Char('\n')));
  rulesbackbutton = MakeButton(panel, QStringLiteral("rulesbackbutton"), QStringLiteral("Back"),
                               QRect(199, 506, 282, 29));
  OnClick(rulesbackbutton, this, &StuffToKnowPage::rulesbackbuttonClick);
  SetEscapeButton(this, rulesbackbutton);
}

void StuffToKnowPage::rulesbackbuttonClick() {
  form_.ShowPage(meeting.sidePageReturn);
}

}  // namespace pastura
