#include "events/event_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

#include "events/event_state.h"
#include "game/file_io.h"
#include "game/problem_report.h"
#include "game/scope_guard.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/game_text_qt.h"
#include "platform/picture_file_qt.h"
#include "platform/scaled_host_view.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {

constexpr int kWidth = 595;
constexpr int kHeight = 462;
constexpr int kButtonHeight = 22;

QWidget* MakePage(QStackedWidget* notebook, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(caption);
  auto* back = new QLabel(page);
  back->setObjectName(QStringLiteral("Image"));
  back->setGeometry(0, 0, kWidth, kHeight);
  back->setPixmap(QPixmap(QStringLiteral(":/pictures/shell/eventback.png")));
  notebook->addWidget(page);
  return page;
}

QLabel* MakePicture(QWidget* page, const QString& name) {
  auto* picture = new QLabel(page);
  picture->setObjectName(name);
  picture->setGeometry((kWidth - 366) / 2, 8, 366, 234);
  picture->setAlignment(Qt::AlignCenter);
  return picture;
}

QLabel* MakeLabel(QWidget* page, const QString& name, int y) {
  auto* label = new QLabel(page);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // the lines name players
  label->setGeometry(20, y, kWidth - 40, 20);
  label->setFont(GameFont(10));
  label->setStyleSheet(Themed(QStringLiteral("color: @text;")));
  return label;
}

QPlainTextEdit* MakeMemo(QWidget* page, const QString& name, const QRect& geometry) {
  auto* memo = new QPlainTextEdit(page);
  memo->setObjectName(name);
  memo->setGeometry(geometry);
  memo->setReadOnly(true);
  memo->setFont(GameFont(10));
  memo->setStyleSheet(
      Themed(QStringLiteral("QPlainTextEdit { color: @text; background: black; }")) +
      ScrollBarStyle());
  return memo;
}

void ShowPicture(QLabel* picture, const std::string& file) {
  const LoadedPicture loaded = ReadPictureFile(file);
  // A picture that is there but cannot be used is reported; the event goes on
  // without it.
  if (loaded.image.isNull() && PathTaken(file)) ReportProblem(loaded.error);
  const QPixmap pixmap = QPixmap::fromImage(loaded.image);
  picture->setPixmap(pixmap.isNull() ? QPixmap()
                                     : pixmap.scaled(picture->size(), Qt::KeepAspectRatio));
}

void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  memo->clear();
  for (const auto& line : lines) memo->appendPlainText(ShownText(line));
}

}  // namespace

EventWindow::EventWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(Tr("EventWindow", "Pastura 3 - Event"));
  setFixedSize(kWidth, kHeight);
  setModal(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  Notebook = new QStackedWidget(this);
  Notebook->setObjectName(QStringLiteral("Notebook"));
  Notebook->setGeometry(0, 0, kWidth, kHeight);

  QWidget* after = MakePage(Notebook, QStringLiteral("eventafter"));
  auto* eventspanel = new QFrame(after);
  eventspanel->setObjectName(QStringLiteral("eventspanel"));
  eventspanel->setGeometry(0, 0, kWidth, kHeight);
  eventspic = MakePicture(eventspanel, QStringLiteral("eventspic"));
  eventsmemo =
      MakeMemo(eventspanel, QStringLiteral("eventsmemo"), QRect(20, 250, kWidth - 40, 160));
  ColorButton1 = MakeButton(eventspanel, QStringLiteral("ColorButton1"), Tr("EventWindow", "OK"),
                            QRect((kWidth - 80) / 2, 422, 80, 25));
  OnClick(ColorButton1, this, &TForm5::ColorButton1Click);
  // News and results only inform: Escape closes them as their OK does. An
  // offer waits for a choice.
  SetEscapeButton(eventspanel, ColorButton1);

  QWidget* before1 = MakePage(Notebook, QStringLiteral("eventsbefore1"));
  event1pic = MakePicture(before1, QStringLiteral("event1pic"));
  event1label = MakeLabel(before1, QStringLiteral("event1label"), 246);
  event1memo = MakeMemo(before1, QStringLiteral("event1memo"), QRect(20, 268, kWidth - 40, 110));
  event1yes =
      MakeButton(before1, QStringLiteral("event1yes"), {}, QRect(0, 388, 100, kButtonHeight));
  event1no = MakeButton(before1, QStringLiteral("event1no"), {}, QRect(0, 416, 100, kButtonHeight));
  OnClick(event1yes, this, &TForm5::event1yesClick);
  OnClick(event1no, this, &TForm5::event1noClick);

  QWidget* before2 = MakePage(Notebook, QStringLiteral("eventsbefore2"));
  event2pic = MakePicture(before2, QStringLiteral("event2pic"));
  event2label = MakeLabel(before2, QStringLiteral("event2label"), 246);
  event2memo = MakeMemo(before2, QStringLiteral("event2memo"), QRect(20, 268, kWidth - 40, 92));
  event2but1 =
      MakeButton(before2, QStringLiteral("event2but1"), {}, QRect(0, 368, 100, kButtonHeight));
  event2but2 =
      MakeButton(before2, QStringLiteral("event2but2"), {}, QRect(0, 396, 100, kButtonHeight));
  event2but3 =
      MakeButton(before2, QStringLiteral("event2but3"), {}, QRect(0, 424, 100, kButtonHeight));
  OnClick(event2but1, this, &TForm5::event2but1Click);
  OnClick(event2but2, this, &TForm5::event2but2Click);
  OnClick(event2but3, this, &TForm5::event2but3Click);

  QWidget* before3 = MakePage(Notebook, QStringLiteral("beforeevents3"));
  event3pic = MakePicture(before3, QStringLiteral("event3pic"));
  event3label = MakeLabel(before3, QStringLiteral("event3label"), 246);
  enterpanel = MakePanel(before3, QStringLiteral("enterpanel"), QRect(120, 280, 355, 120));
  enterlabel = MakeCaption(enterpanel, {}, QRect(10, 8, 335, 24), 10);
  enterlabel->setObjectName(QStringLiteral("enterlabel"));
  enteredit = new QLineEdit(enterpanel);
  enteredit->setObjectName(QStringLiteral("enteredit"));
  enteredit->setGeometry(10, 44, 335, 24);
  enterbutton = MakeButton(enterpanel, QStringLiteral("enterbutton"), Tr("EventWindow", "OK"),
                           QRect((355 - 80) / 2, 82, 80, 25));
  OnClick(enterbutton, this, &TForm5::enterbuttonClick);
  // Enter in the amount is "OK", and only that: the result it brings up
  // must not be passed over by the same key.
  SetDefaultButton(enterpanel, enterbutton);
  // Escape in the amount takes back the yes: the offer's last answer, its no.
  SetEscapeAction(enterpanel, [this] {
    if (offerInPlay.offer) Answer(static_cast<int>(offerInPlay.offer->choices.size()));
  });
  enterpanel->hide();

  stealpanel = MakePanel(before3, QStringLiteral("stealpanel"), QRect(160, 268, 275, 190));
  steallabel = MakeCaption(stealpanel, {}, QRect(10, 4, 255, 20), 10);
  steallabel->setObjectName(QStringLiteral("steallabel"));
  stealstringgrid = new QTableWidget(10, 2, stealpanel);
  stealstringgrid->setObjectName(QStringLiteral("stealstringgrid"));
  stealstringgrid->horizontalHeader()->hide();
  stealstringgrid->verticalHeader()->hide();
  stealstringgrid->setColumnWidth(0, 124);
  stealstringgrid->setColumnWidth(1, 80);
  stealstringgrid->verticalHeader()->setMinimumSectionSize(13);
  stealstringgrid->verticalHeader()->setDefaultSectionSize(13);
  stealstringgrid->setFont(GameFont(8, false));
  stealstringgrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  stealstringgrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  stealstringgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  stealstringgrid->setSelectionMode(QAbstractItemView::SingleSelection);
  stealstringgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stealstringgrid->setGeometry((275 - 208) / 2, 28, 208, 10 * 13 + 4);
  stealbutton = MakeButton(stealpanel, QStringLiteral("stealbutton"), Tr("EventWindow", "OK"),
                           QRect((275 - 80) / 2, 160, 80, 25));
  OnClick(stealbutton, this, &TForm5::stealbuttonClick);
  stealpanel->hide();

  MakePage(Notebook, QStringLiteral("beforeevents4"));
  MakePage(Notebook, QStringLiteral("beforeevents5"));

  QWidget* result = MakePage(Notebook, QStringLiteral("eventresult"));
  resultpic = MakePicture(result, QStringLiteral("resultpic"));
  resultlabel = MakeLabel(result, QStringLiteral("resultlabel"), 246);
  resultmemo = MakeMemo(result, QStringLiteral("resultmemo"), QRect(20, 268, kWidth - 40, 140));
  resultokbutton = MakeButton(result, QStringLiteral("resultokbutton"), Tr("EventWindow", "OK"),
                              QRect((kWidth - 80) / 2, 422, 80, 25));
  OnClick(resultokbutton, this, &TForm5::resultokbuttonClick);
  SetEscapeButton(result, resultokbutton);
}

void TForm5::LayOutButtons(const std::vector<QPushButton*>& buttons) {
  // Ten pixels a character, and never narrower than the widest caption with
  // its edges: a two-letter answer in another language is still read whole.
  int longest = 0;
  int widest = 0;
  for (auto* b : buttons) {
    longest = std::max(longest, static_cast<int>(b->text().size()));
    widest = std::max(widest, b->fontMetrics().horizontalAdvance(b->text()) + 16);
  }
  const int width = std::min(std::max(10 * longest, widest), kWidth);
  for (auto* b : buttons) b->setGeometry((kWidth - width) / 2, b->y(), width, kButtonHeight);
}

void TForm5::PresentOffer(const EventOffer& offer) {
  const bool three = offer.page == 2;
  QLabel* picture = three ? event2pic : event1pic;
  ShowPicture(picture, offer.picture);
  (three ? event2label : event1label)->setText(ShownText(offer.label));
  ShowLines(three ? event2memo : event1memo, offer.lines);
  std::vector<QPushButton*> buttons =
      three ? std::vector<QPushButton*>{event2but1, event2but2, event2but3}
            : std::vector<QPushButton*>{event1yes, event1no};
  for (std::size_t i = 0; i < buttons.size() && i < offer.choices.size(); ++i)
    buttons[i]->setText(ShownText(offer.choices[i]));
  LayOutButtons(buttons);
  Notebook->setCurrentIndex(three ? eventsbefore2 : eventsbefore1);
  buttons.front()->setFocus();
  const ReturnFocus back;
  ScaledHost::ExecOver(*this);
}

void TForm5::PresentNews(const NewsItem& item) {
  eventsmemo->clear();
  Notebook->setCurrentIndex(eventafter);
  ShowLines(eventsmemo, item.lines);
  ShowPicture(eventspic, item.picture);
  ColorButton1->setFocus();
  const ReturnFocus back;
  ScaledHost::ExecOver(*this);
}

// An answer that fails closes the window before the failure is reported, so
// that the heat goes on behind it rather than leaving a window with no way on.
void TForm5::Answer(int choice) {
  ReportingFailures([&] {
    ScopeGuard close([this] { done(1); });
    if (SendAnswer(ActionKind::AnswerOffer, choice)) ShowAnswer(*offerInPlay.answer);
    close.Dismiss();
  });
}

bool TForm5::SendAnswer(ActionKind kind, int number, const std::string& text) {
  const std::optional<AnswerStep> before =
      offerInPlay.answer ? std::optional(offerInPlay.answer->step) : std::nullopt;
  Action action = Act(kind, game.currentPlayer);
  action.number = number;
  action.text = text;
  if (send_) send_(action);
  return offerInPlay.answer && (!before || offerInPlay.answer->step != *before);
}

void TForm5::ShowAnswer(const EventAnswer& reply) {
  for (const auto& wave : reply.waves) PlayWave(wave);
  const QString label = ShownText(reply.label);
  switch (reply.step) {
    case AnswerStep::Result:
      enterpanel->hide();
      stealpanel->hide();
      ShowPicture(resultpic, reply.picture);
      ShowLines(resultmemo, reply.lines);
      resultlabel->setText(label);
      Notebook->setCurrentIndex(eventresult);
      resultokbutton->setFocus();
      return;
    case AnswerStep::EnterAmount:
      ShowPicture(event3pic, reply.picture);
      event3label->setText(label);
      enterlabel->setText(ShownText(reply.prompt));
      enteredit->clear();
      stealpanel->hide();
      enterpanel->show();
      Notebook->setCurrentIndex(beforeevents3);
      enteredit->setFocus();
      return;
    case AnswerStep::ChooseCow:
    case AnswerStep::ChoosePlayer:
      ShowPicture(event3pic, reply.picture);
      event3label->setText(label);
      steallabel->setText(ShownText(reply.prompt));
      stealstringgrid->clearContents();
      stealstringgrid->setRowCount(static_cast<int>(reply.rows.rows.size()));
      for (int r = 0; r < stealstringgrid->rowCount(); ++r) {
        const auto& cells = reply.rows.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < 2 && c < static_cast<int>(cells.size()); ++c)
          stealstringgrid->setItem(r, c, new QTableWidgetItem(ShownText(cells[c])));
      }
      stealstringgrid->setCurrentCell(-1, -1);
      enterpanel->hide();
      stealpanel->show();
      Notebook->setCurrentIndex(beforeevents3);
      stealbutton->setFocus();
      return;
  }
}

void TForm5::event1yesClick() {
  Answer(1);
}
void TForm5::event1noClick() {
  Answer(2);
}
void TForm5::event2but1Click() {
  Answer(1);
}
void TForm5::event2but2Click() {
  Answer(2);
}
void TForm5::event2but3Click() {
  Answer(3);
}

void TForm5::enterbuttonClick() {
  ReportingFailures([this] {
    ScopeGuard close([this] { done(1); });
    if (SendAnswer(ActionKind::Invest, 0, TypedText(enteredit->text()))) {
      ShowAnswer(*offerInPlay.answer);
    } else {
      enteredit->clear();
      enteredit->setFocus();
    }
    close.Dismiss();
  });
}

void TForm5::stealbuttonClick() {
  ReportingFailures([this] {
    ScopeGuard close([this] { done(1); });
    const int row = stealstringgrid->currentRow();
    const ActionKind kind =
        game.eventKind == kMobster ? ActionKind::ChooseCow : ActionKind::ChoosePlayer;
    if (SendAnswer(kind, row)) ShowAnswer(*offerInPlay.answer);
    close.Dismiss();
  });
}

void TForm5::resultokbuttonClick() {
  ReportingFailures([this] {
    ScopeGuard close([this] { done(1); });
    SendAnswer(ActionKind::CloseOffer, 0);
  });
}

void TForm5::ColorButton1Click() {
  ResetSound();
  eventsmemo->clear();
  done(1);
}

}  // namespace pastura
