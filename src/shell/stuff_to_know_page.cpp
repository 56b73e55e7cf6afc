#include "shell/stuff_to_know_page.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "meeting/meeting_state.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

QStringList StuffToKnowLines() {
  const QStringList lines{
      Tr("StuffToKnowPage", "The advantages of owning a cow:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage",
         "You will win money when your cow is among the three first in a race heat."),
      Tr("StuffToKnowPage",
         "(Win = 20000, Second = 13000, Third = 7000) Note: Sometimes these are doubled "),
      Tr("StuffToKnowPage", "(double up heat)."),
      QString(),
      Tr("StuffToKnowPage",
         "You will also be able to see the condition of cows you own before you start "
         "betting."),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "These are the possible cow conditions:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage", "Top form"),
      Tr("StuffToKnowPage", "Got a read mooohve on"),
      Tr("StuffToKnowPage", "This cow must be send from hell"),
      Tr("StuffToKnowPage", "Totaly stoned"),
      Tr("StuffToKnowPage", "Going to the butcher"),
      Tr("StuffToKnowPage", "Average"),
      Tr("StuffToKnowPage", "Mental Hangover"),
      Tr("StuffToKnowPage", "Looks sick"),
      Tr("StuffToKnowPage", "Need a miracle to win"),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "Betting:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage", "There are three types of bets:"),
      QString(),
      Tr("StuffToKnowPage", "place - cow must be first, second or third"),
      Tr("StuffToKnowPage", "win - cow must win"),
      Tr("StuffToKnowPage", "1, 2 - first cow you choose must win and second cow must be second"),
      QString(),
      Tr("StuffToKnowPage", "For each bet type there is a limit of how much you can bet:"),
      Tr("StuffToKnowPage", "place=150000, win=150000, 1,2=50000"),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "How the bets pay:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage", "The stake is taken when you bet. A bet that comes in pays you back:"),
      QString(),
      Tr("StuffToKnowPage", "win - the stake times the odds."),
      Tr("StuffToKnowPage", "      1000 on a cow at 4.00 that wins pays 4000."),
      Tr("StuffToKnowPage",
         "place - the stake times 70% of the odds; at odds of 1.50 or less, 1.1 times the "
         "stake."),
      Tr("StuffToKnowPage",
         "      1000 on a cow at 4.00 that comes third pays 2800; at 1.40 it pays 1100."),
      Tr("StuffToKnowPage", "1, 2 - the stake times twice the sum of both cows' odds."),
      Tr("StuffToKnowPage",
         "      1000 on a cow at 2.00 to win and one at 5.00 to come second pays 14000."),
      QString(),
      Tr("StuffToKnowPage", "A bet that does not come in is lost."),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "How the odds come about:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage",
         "Every cow has a skill. Its odds for a heat are drawn from a range set by that "
         "skill:"),
      Tr("StuffToKnowPage",
         "the best cows run at about 1.2 to 2.6, the weakest at about 12 to 44."),
      Tr("StuffToKnowPage",
         "The odds know nothing of the cow's condition on the day: only owners see it "
         "before"),
      Tr("StuffToKnowPage", "betting, and a tip (3000) tells you something about the heat."),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "Event offers:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage",
         "Before a human player bets, someone may come with an offer: a medicine, a "
         "bribe,"),
      Tr("StuffToKnowPage",
         "an investment and more. Take it or leave it; what it brings is only known "
         "after."),
      Tr("StuffToKnowPage",
         "For an investment you type the amount: at least 1 and no more than your money."),
      Tr("StuffToKnowPage",
         "Between heats the news can bring money, take it, or change your cows' form."),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "The cow market:"),
      QStringLiteral("--------------------"),
      Tr("StuffToKnowPage",
         "\"Buy/sell cow stocks\" on the game menu: choose a player, then a cow, then "
         "Buy or Sell."),
      Tr("StuffToKnowPage",
         "You buy a cow at its listed value and sell it back for that value less 1000"),
      Tr("StuffToKnowPage",
         "(a cow worth 5000 brings 4000). A cow you own counts in your fortune at its "
         "value"),
      Tr("StuffToKnowPage", "and earns you prize money when it finishes among the first three."),
      Tr("StuffToKnowPage", "The computer players trade after every heat but the last."),
      QString(),
      QString(),
      Tr("StuffToKnowPage", "Keys (F1 shows them anywhere):"),
      QStringLiteral("--------------------"),
  };
  return lines + KeyListLines();
}

StuffToKnowPage::StuffToKnowPage(PageSwitch& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("rulespanel"), QRect(60, 30, 680, 540));
  auto* caption =
      MakeCaption(panel, Tr("StuffToKnowPage", "- Stuff to know -"), QRect(0, 8, 680, 28), 14);
  caption->setAlignment(Qt::AlignCenter);
  rulesmemo = new QPlainTextEdit(panel);
  rulesmemo->setObjectName(QStringLiteral("rulesmemo"));
  rulesmemo->setGeometry(16, 40, 648, 462);
  rulesmemo->setReadOnly(true);
  rulesmemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  rulesmemo->setFont(GameFont(9, false));
  rulesmemo->setStyleSheet(MemoStyle(MemoLook::Rules));
  rulesmemo->setPlainText(StuffToKnowLines().join(QLatin1Char('\n')));
  rulesbackbutton = MakeButton(panel, QStringLiteral("rulesbackbutton"),
                               Tr("StuffToKnowPage", "Back"), QRect(199, 506, 282, 29));
  OnClick(rulesbackbutton, this, &StuffToKnowPage::rulesbackbuttonClick);
  SetEscapeButton(this, rulesbackbutton);
}

// Made afresh each time, in the language in use: the key lines are put
// together from a key and what it does.
void StuffToKnowPage::Enter() {
  rulesmemo->setPlainText(StuffToKnowLines().join(QLatin1Char('\n')));
}

void StuffToKnowPage::Open(const PageArgs& args) {
  returnTo_ = args.returnTo >= 0 ? args.returnTo : PageSwitch::MainMenu;
}

void StuffToKnowPage::rulesbackbuttonClick() {
  form_.ShowPage(returnTo_);
}

}  // namespace pastura
