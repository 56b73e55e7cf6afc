// The event window: an offer with its answers, the choice or amount some
// answers ask for, the result, and the news items on their own page. It only
// shows what the offer and news logic return.
#pragma once

#include <QDialog>
#include <functional>

#include "events/answers.h"
#include "events/news.h"
#include "game/actions.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace pastura {

// TForm5 is the name the older code and the tests know the event window by.
class EventWindow;
using TForm5 = EventWindow;

class EventWindow : public QDialog {
  Q_OBJECT
 public:
  enum PageIndex { eventafter = 0, eventsbefore1, eventsbefore2, beforeevents3, eventresult = 6 };

  explicit EventWindow(QWidget* parent = nullptr);

  // Where the answers go: the meeting checks and applies them, and the
  // window shows the answer it then holds (offerInPlay).
  void setSend(std::function<void(const Action&)> send) { send_ = std::move(send); }

  // Shows the offer modally; the answers are sent while it is open. Returns
  // once the result has been confirmed.
  void PresentOffer(const EventOffer& offer);
  // Shows one news item modally; returns on its OK.
  void PresentNews(const NewsItem& item);

  void event1yesClick();
  void event1noClick();
  void event2but1Click();
  void event2but2Click();
  void event2but3Click();
  void enterbuttonClick();
  void stealbuttonClick();
  void resultokbuttonClick();
  void ColorButton1Click();

  QStackedWidget* Notebook = nullptr;
  QLabel* eventspic = nullptr;
  QPlainTextEdit* eventsmemo = nullptr;
  QPushButton* ColorButton1 = nullptr;
  QLabel* event1pic = nullptr;
  QLabel* event1label = nullptr;
  QPlainTextEdit* event1memo = nullptr;
  QPushButton* event1yes = nullptr;
  QPushButton* event1no = nullptr;
  QLabel* event2pic = nullptr;
  QLabel* event2label = nullptr;
  QPlainTextEdit* event2memo = nullptr;
  QPushButton* event2but1 = nullptr;
  QPushButton* event2but2 = nullptr;
  QPushButton* event2but3 = nullptr;
  QLabel* event3pic = nullptr;
  QLabel* event3label = nullptr;
  QFrame* enterpanel = nullptr;
  QLabel* enterlabel = nullptr;
  QLineEdit* enteredit = nullptr;
  QPushButton* enterbutton = nullptr;
  QFrame* stealpanel = nullptr;
  QLabel* steallabel = nullptr;
  QTableWidget* stealstringgrid = nullptr;
  QPushButton* stealbutton = nullptr;
  QLabel* resultpic = nullptr;
  QLabel* resultlabel = nullptr;
  QPlainTextEdit* resultmemo = nullptr;
  QPushButton* resultokbutton = nullptr;

 protected:
  // The window closes only through its OK buttons: an answer always has an outcome.
  void reject() override {}

 private:
  void Answer(int choice);
  // Sends the answer of the player whose offer this is; true when the
  // meeting's answer moved on to another step.
  bool SendAnswer(ActionKind kind, int number, const std::string& text = {});
  std::function<void(const Action&)> send_;
  void ShowAnswer(const EventAnswer& reply);
  void LayOutButtons(const std::vector<QPushButton*>& buttons);
};

}  // namespace pastura
