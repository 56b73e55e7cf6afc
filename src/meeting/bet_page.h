// Page 6 "betpage": one human player's betting turn. The kind buttons open
// the bet panel; its fields move on with Enter; "OK" books through PlaceBet.
// The runner grids show the heat's cows; a click on an own cow shows its
// condition. "Done" passes the turn (computer players bet inside it).
#pragma once

#include "meeting/meeting_state.h"
#include "ui/notebook_page.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;
class ChatPanel;

class BetPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit BetPage(PageSwitch& form);

  QLabel* wholab;
  QLabel* moneylab;
  QPushButton* placebutton;
  QPushButton* winbutton;
  QPushButton* onetwobutton;
  // Beside each kind button: the bet of that kind booked this turn, "(4) 1000".
  QLabel* placebetlab;
  QLabel* winbetlab;
  QLabel* onetwobetlab;
  QPushButton* betbuytipbutton;
  QPushButton* betviewresultsbutton;
  QPushButton* betviewstatsbutton;
  QPushButton* betdonebutton;
  // At the host of a game across machines, in another computer's turn:
  // "Hand turn to computer".
  QPushButton* handoverbutton;
  QTableWidget* cgrid1;  // stats and odds
  QTableWidget* cgrid2;  // last results
  ChatPanel* chat;       // a game across machines: the room's chat

  QFrame* betpanel;
  QLabel* Label57;
  QLineEdit* Memo11;  // "Cow num."
  QLineEdit* Memo24;  // second cow, one-two only
  QLineEdit* Memo23;  // "Bet amount"
  // What the entry would pay if the bet comes in, as it is typed.
  QLabel* betpreviewlab;
  QPushButton* betokbutton;
  QPushButton* betcancelbutton;

  // Entering the page at the start of a heat: the runner grids and the turn.
  void Enter() override;
  // The runner grid the page has up; each turn starts on the statistics
  // and odds.
  void ShowRunnerGrid();
  // The labels and kind buttons of currentPlayer's turn; the bet panel closed.
  void ShowTurn();
  // After a bet or tip is applied: the money and kind buttons as they stand
  // now, the bet panel closed once its kind is booked.
  void ShowBooked();

  void placebuttonClick() { OpenBetPanel(BetKind::Place); }
  void winbuttonClick() { OpenBetPanel(BetKind::Win); }
  void onetwobuttonClick() { OpenBetPanel(BetKind::OneTwo); }
  void Memo11KeyUp();
  void Memo24KeyUp();
  void Memo23KeyUp();
  void betokbuttonClick();
  void betcancelbuttonClick();
  void betbuytipbuttonClick();
  void betviewresultsbuttonClick();
  void betviewstatsbuttonClick();
  void cgridClick(QTableWidget* grid, int row);
  void betdonebuttonClick();
  void handoverbuttonClick();

 private:
  void OpenBetPanel(BetKind kind);
  void CloseBetPanel();
  QPushButton* KindButton(BetKind kind) const;
  // The keyboard after the bet panel closes: never left nowhere.
  void FocusAfterPanel();
  void UpdatePreview();
  // The kind buttons as the rules leave them: a booked kind stays hidden.
  void UpdateKindButtons();
  void UpdateMoney();

  PageSwitch& form_;
  // What this page shows, which is no concern of the rules: the kind the
  // bet panel books and which runner grid is up.
  BetKind betKind_ = BetKind::Place;
  bool showLastResults_ = false;
};

}  // namespace pastura
