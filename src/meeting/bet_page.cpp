#include "meeting/bet_page.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "game/services.h"
#include "game/table_seats.h"
#include "meeting/bet.h"
#include "meeting/chat_panel.h"
#include "meeting/form_guide.h"
#include "meeting/form_guide_view.h"
#include "meeting/heat_cycle.h"
#include "meeting/help_texts.h"
#include "meeting/lineup_odds.h"
#include "meeting/page_columns.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/gamepad_qt.h"
#include "ui/grid_view.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {

QLineEdit* MakeField(QWidget* parent, const QString& name, QRect at, int maxLength) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setGeometry(at);
  field->setMaxLength(maxLength);
  field->setFont(GameFont(11));
  field->setStyleSheet(FieldStyle());
  return field;
}

// Lets the focus rest on a button only when the player took it there (Tab,
// Shift+Tab, the mouse); focus that falls to it by itself, as when the
// controls before it turn off, goes on to `instead`.
class DeliberateFocusOnly : public QObject {
 public:
  DeliberateFocusOnly(QWidget* button, QWidget* instead) : QObject(button), instead_(instead) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool chosen = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
      if (!chosen && instead_->isVisible() && instead_->isEnabled())
        instead_->setFocus(Qt::OtherFocusReason);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* instead_;
};

}  // namespace

BetPage::BetPage(PageSwitch& form) : form_(form) {
  // The player's turn and the kind buttons.
  QFrame* head = MakePanel(this, QStringLiteral("betheadpanel"), QRect(20, 14, 448, 128));
  wholab = MakeCaption(head, QString(), QRect(12, 8, 424, 28), 14);
  wholab->setObjectName(QStringLiteral("wholab"));
  moneylab = MakeCaption(head, QString(), QRect(12, 38, 424, 24), 12);
  moneylab->setObjectName(QStringLiteral("moneylab"));
  MakeCaption(head, Tr("BetPage", "Available Bets:"), QRect(12, 82, 140, 26), 11);
  placebutton = MakeButton(head, QStringLiteral("placebutton"), Tr("BetPage", "Place"),
                           QRect(156, 80, 86, 30));
  winbutton =
      MakeButton(head, QStringLiteral("winbutton"), Tr("BetPage", "Win"), QRect(250, 80, 86, 30));
  onetwobutton = MakeButton(head, QStringLiteral("onetwobutton"), Tr("BetPage", "1, 2"),
                            QRect(344, 80, 86, 30));
  placebutton->setToolTip(QString::fromStdString(BetKindTip(BetKind::Place)));
  winbutton->setToolTip(QString::fromStdString(BetKindTip(BetKind::Win)));
  onetwobutton->setToolTip(QString::fromStdString(BetKindTip(BetKind::OneTwo)));
  auto booked = [&](const char* name, int x) {
    QLabel* label = MakeCaption(head, QString(), QRect(x, 110, 86, 16), 9);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  placebetlab = booked("placebetlab", 156);
  winbetlab = booked("winbetlab", 250);
  onetwobetlab = booked("onetwobetlab", 344);
  OnClick(placebutton, this, &BetPage::placebuttonClick);
  OnClick(winbutton, this, &BetPage::winbuttonClick);
  OnClick(onetwobutton, this, &BetPage::onetwobuttonClick);

  // The bet panel, shown by a kind button.
  betpanel = MakePanel(this, QStringLiteral("betpanel"), QRect(478, 14, 302, 136));
  Label57 = MakeCaption(betpanel, QString(), QRect(12, 6, 200, 24), 13);
  Label57->setObjectName(QStringLiteral("Label57"));
  MakeCaption(betpanel, Tr("BetPage", "Cow num."), QRect(12, 36, 86, 24), 10);
  Memo11 = MakeField(betpanel, QStringLiteral("Memo11"), QRect(100, 34, 40, 26), 2);
  Memo24 = MakeField(betpanel, QStringLiteral("Memo24"), QRect(148, 34, 40, 26), 2);
  MakeCaption(betpanel, Tr("BetPage", "Bet amount"), QRect(12, 68, 86, 24), 10);
  Memo23 = MakeField(betpanel, QStringLiteral("Memo23"), QRect(100, 66, 88, 26), 6);
  for (QLineEdit* digits : {Memo11, Memo24, Memo23}) MarkDigitsField(digits);
  betokbutton = MakeButton(betpanel, QStringLiteral("betokbutton"), Tr("BetPage", "OK"),
                           QRect(204, 34, 86, 26));
  betcancelbutton = MakeButton(betpanel, QStringLiteral("betcancelbutton"), Tr("BetPage", "Cancel"),
                               QRect(204, 66, 86, 26));
  betpreviewlab = MakeCaption(betpanel, QString(), QRect(12, 96, 280, 18), 9);
  betpreviewlab->setObjectName(QStringLiteral("betpreviewlab"));
  MakeCaption(betpanel, Tr("BetPage", "Press Enter to move on."), QRect(12, 114, 280, 18), 8);
  for (QLineEdit* typed : {Memo11, Memo24, Memo23})
    connect(typed, &QLineEdit::textChanged, this, &BetPage::UpdatePreview);
  connect(Memo11, &QLineEdit::returnPressed, this, &BetPage::Memo11KeyUp);
  connect(Memo24, &QLineEdit::returnPressed, this, &BetPage::Memo24KeyUp);
  connect(Memo23, &QLineEdit::returnPressed, this, &BetPage::Memo23KeyUp);
  OnClick(betokbutton, this, &BetPage::betokbuttonClick);
  OnClick(betcancelbutton, this, &BetPage::betcancelbuttonClick);
  SetEscapeButton(betpanel, betcancelbutton);
  // A bet is typed field by field, then booked: the buttons beside the
  // cow fields come after the amount.
  SetTabOrder(betpanel, {Memo11, Memo24, Memo23, betokbutton, betcancelbutton});
  betpanel->hide();

  // The runners, in one of two grids at the same place.
  QFrame* runners = MakePanel(this, QStringLiteral("betrunnerspanel"), QRect(20, 152, 760, 250));
  MakeCaption(runners, Tr("BetPage", "You can click your own cows to view their condition."),
              QRect(12, 8, 736, 22), 10);
  cgrid1 =
      MakeGameGrid(runners, QStringLiteral("cgrid1"), 12, 36, {11, kStatsAndOddsColumns, 18, true});
  cgrid2 =
      MakeGameGrid(runners, QStringLiteral("cgrid2"), 12, 36, {11, kLastResultsColumns, 18, true});
  cgrid2->hide();
  for (QTableWidget* grid : {cgrid1, cgrid2}) {
    connect(grid, &QTableWidget::cellClicked, this,
            [this, grid](int row, int) { cgridClick(grid, row); });
    // Enter on a row shows it as a click does.
    connect(grid, &QTableWidget::cellActivated, this,
            [this, grid](int row, int) { cgridClick(grid, row); });
  }

  // Switching grids, the tip, and the end of the turn.
  QFrame* foot = MakePanel(this, QStringLiteral("betfootpanel"), QRect(20, 412, 760, 54));
  betviewstatsbutton =
      MakeButton(foot, QStringLiteral("betviewstatsbutton"),
                 Tr("BetPage", "View stats and odds page"), QRect(12, 12, 200, 30));
  betviewresultsbutton =
      MakeButton(foot, QStringLiteral("betviewresultsbutton"),
                 Tr("BetPage", "View cows last results page"), QRect(220, 12, 218, 30));
  betbuytipbutton = MakeButton(foot, QStringLiteral("betbuytipbutton"),
                               Tr("BetPage", "By a race tip (3000)"), QRect(446, 12, 178, 30));
  betdonebutton = MakeButton(foot, QStringLiteral("betdonebutton"), Tr("BetPage", "Done"),
                             QRect(632, 12, 116, 30));
  OnClick(betviewstatsbutton, this, &BetPage::betviewstatsbuttonClick);
  OnClick(betviewresultsbutton, this, &BetPage::betviewresultsbuttonClick);
  OnClick(betbuytipbutton, this, &BetPage::betbuytipbuttonClick);
  OnClick(betdonebutton, this, &BetPage::betdonebuttonClick);
  // The host hands a silent seat's turn to the computer.
  handoverbutton = MakeButton(this, QStringLiteral("handoverbutton"),
                              Tr("BetPage", "Hand turn to computer"), QRect(478, 62, 302, 34));
  OnClick(handoverbutton, this, &BetPage::handoverbuttonClick);
  // It stands where the turn's own controls stand on the player's page, and
  // Enter clicks through the news: it is never where the focus lands when a
  // turn comes (Tab still reaches it), and it asks before it acts.
  new DeliberateFocusOnly(handoverbutton, betviewstatsbutton);
  handoverbutton->hide();

  // The room's chat in a game across machines.
  chat = new ChatPanel(this, QStringLiteral("betchatpanel"), QRect(20, 476, 760, 110));

  // Escape with no bet panel open goes back from the last results to the
  // statistics and odds; inside the panel it cancels the entry.
  SetEscapeButton(this, betviewstatsbutton);
}

void BetPage::Enter() {
  // Each player's turn opens on the runners' statistics and odds.
  showLastResults_ = false;
  ShowGridText(cgrid1, WithFormColumns(StatsAndOddsGrid()));
  ShowFormTips(cgrid1);
  ShowGridText(cgrid2, LastResultsGrid());
  ShowRunnerGrid();
  ShowTurn();
  chat->Redraw();
  // A new turn starts on the first bet kind, never on "Done".
  for (QPushButton* kind : {placebutton, winbutton, onetwobutton}) {
    if (!kind->isHidden()) {
      kind->setFocus();
      break;
    }
  }
}

void BetPage::ShowRunnerGrid() {
  cgrid1->setVisible(!showLastResults_);
  cgrid2->setVisible(showLastResults_);
}

void BetPage::ShowTurn() {
  const int player = game.currentPlayer;
  if (PlaysHere(player)) {
    wholab->setText(ShownText(WhoLabel()));
  } else {
    // Another computer's turn: the line-up stays to be read, and who is
    // acting is named.
    const QString name = ShownName(PlayerName(player));
    wholab->setText(SeatAway(player) ? Tr("BetPage", "Waiting for %1").arg(name)
                                     : Tr("BetPage", "%1 is placing bets…").arg(name));
  }
  UpdateMoney();
  UpdateKindButtons();
  CloseBetPanel();
  cgrid1->clearSelection();
  cgrid2->clearSelection();
}

void BetPage::ShowBooked() {
  UpdateMoney();
  UpdateKindButtons();
  if (betpanel->isVisible() && !meeting.betButtonShown[static_cast<int>(betKind_)]) {
    const QWidget* focus = window()->focusWidget();
    const bool typing = !focus || betpanel->isAncestorOf(focus);
    CloseBetPanel();
    if (typing) FocusAfterPanel();
  }
}

QPushButton* BetPage::KindButton(BetKind kind) const {
  switch (kind) {
    case BetKind::Place:
      return placebutton;
    case BetKind::Win:
      return winbutton;
    case BetKind::OneTwo:
      return onetwobutton;
  }
  return placebutton;
}

void BetPage::FocusAfterPanel() {
  // Back to the kind that opened the panel; once that is booked, the next
  // kind still open, and "Done" after the turn's last bet.
  for (QPushButton* b :
       {KindButton(betKind_), placebutton, winbutton, onetwobutton, betdonebutton}) {
    if (!b->isHidden() && b->isEnabled()) {
      b->setFocus();
      return;
    }
  }
}

void BetPage::UpdateMoney() {
  moneylab->setText(ShownText(MoneyLabel()));
}

void BetPage::UpdateKindButtons() {
  // Only the seat's own computer acts in its turn.
  const bool mine = PlaysHere(game.currentPlayer);
  for (QPushButton* b : {placebutton, winbutton, onetwobutton, betbuytipbutton, betdonebutton}) {
    b->setEnabled(mine);
  }
  handoverbutton->setVisible(!mine && PlaysHere(0) && Seats().takeover != nullptr);
  placebutton->setVisible(meeting.betButtonShown[static_cast<int>(BetKind::Place)]);
  winbutton->setVisible(meeting.betButtonShown[static_cast<int>(BetKind::Win)]);
  onetwobutton->setVisible(meeting.betButtonShown[static_cast<int>(BetKind::OneTwo)]);
  placebetlab->setText(ShownText(BookedBetText(BetKind::Place)));
  winbetlab->setText(ShownText(BookedBetText(BetKind::Win)));
  onetwobetlab->setText(ShownText(BookedBetText(BetKind::OneTwo)));
}

void BetPage::OpenBetPanel(BetKind kind) {
  betKind_ = kind;
  Label57->setText(ShownText(BetKindLabel(kind)));
  Memo11->clear();
  Memo24->clear();
  Memo23->clear();
  Memo24->setVisible(kind == BetKind::OneTwo);
  UpdatePreview();
  betpanel->show();
  betpanel->raise();
  Memo11->setFocus();
}

void BetPage::UpdatePreview() {
  const std::optional<std::int32_t> pays = PreviewPayout(
      betKind_, TypedText(Memo11->text()), TypedText(Memo24->text()), TypedText(Memo23->text()));
  if (!pays) {
    SetElidedText(betpreviewlab, QString());
    return;
  }
  const QString amount = ShownText(std::to_string(*pays));
  QString line;
  switch (betKind_) {
    case BetKind::Place:
      line = Tr("BetPage", "pays %1 if it places").arg(amount);
      break;
    case BetKind::Win:
      line = Tr("BetPage", "pays %1 if it wins").arg(amount);
      break;
    case BetKind::OneTwo:
      line = Tr("BetPage", "pays %1 if they finish 1, 2").arg(amount);
      break;
  }
  // At the largest text a long line ends in "…" and its tip holds it whole.
  SetElidedText(betpreviewlab, line);
}

void BetPage::CloseBetPanel() {
  Memo11->clear();
  Memo24->clear();
  Memo23->clear();
  betpanel->hide();
}

void BetPage::Memo11KeyUp() {
  (betKind_ == BetKind::OneTwo ? Memo24 : Memo23)->setFocus();
  Memo11->setCursorPosition(0);
}

void BetPage::Memo24KeyUp() {
  Memo23->setFocus();
  Memo24->setCursorPosition(0);
}

void BetPage::Memo23KeyUp() {
  betokbuttonClick();
}

void BetPage::betokbuttonClick() {
  if (!betpanel->isVisible() || !PlaysHere(game.currentPlayer)) return;
  Action bet = Act(ActionKind::PlaceBet, game.currentPlayer);
  bet.number = static_cast<int>(betKind_);
  bet.text = TypedText(Memo11->text());
  bet.text2 = TypedText(Memo24->text());
  bet.text3 = TypedText(Memo23->text());
  form_.Send(bet);
  ShowBooked();
  if (betpanel->isVisible()) {
    // Refused, or not yet answered by the host: the entry stays, to be
    // corrected, and the panel closes once the bet is booked.
    Memo11->setFocus();
    Memo11->selectAll();
  }
}

void BetPage::betcancelbuttonClick() {
  CloseBetPanel();
  FocusAfterPanel();
}

void BetPage::betbuytipbuttonClick() {
  form_.Send(Act(ActionKind::BuyTip, game.currentPlayer));
  UpdateMoney();
}

void BetPage::betviewresultsbuttonClick() {
  showLastResults_ = true;
  ShowRunnerGrid();
}

void BetPage::betviewstatsbuttonClick() {
  showLastResults_ = false;
  ShowRunnerGrid();
}

void BetPage::cgridClick(QTableWidget* grid, int row) {
  if (row < 1 || !PlaysHere(game.currentPlayer)) return;  // the header; another's turn
  OwnCowClick(row, CellText(grid, row, 1));
}

void BetPage::handoverbuttonClick() {
  const int player = game.currentPlayer;
  if (PlaysHere(player) || !PlaysHere(0) || !Seats().takeover) return;
  // The seat's player may be about to act: the host says so first.
  if (!Ask("Are you sure you want to hand " + PlayerName(player) + "'s turn to the computer?"))
    return;
  // The turn may have moved on while the question was up.
  if (game.currentPlayer != player || PlaysHere(player)) return;
  Seats().takeover(player);
}

void BetPage::betdonebuttonClick() {
  // The meeting turns to the next human's fresh page, or to the conditions.
  form_.Send(Act(ActionKind::Done, game.currentPlayer));
}

}  // namespace pastura
