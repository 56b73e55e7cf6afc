#include "ui/keyboard_qt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>

#include "game/scope_guard.h"
#include "platform/scaled_host_view.h"
#include "platform/translation_qt.h"
#include "ui/style_qt.h"
#include "ui/style_sheets_qt.h"

namespace pastura {

namespace {

// Controls whose centres lie this close in height are on one line.
constexpr int kLineSlack = 10;

using EscapeAction = std::function<bool()>;

QHash<const QWidget*, EscapeAction>& EscapeActions() {
  static QHash<const QWidget*, EscapeAction> actions;
  return actions;
}

QHash<const QWidget*, QPointer<QAbstractButton>>& DefaultButtons() {
  static QHash<const QWidget*, QPointer<QAbstractButton>> buttons;
  return buttons;
}

QSet<const QWidget*>& FocusScopes() {
  static QSet<const QWidget*> scopes;
  return scopes;
}

QHash<const QWidget*, QList<QPointer<QWidget>>>& TabOrders() {
  static QHash<const QWidget*, QList<QPointer<QWidget>>> orders;
  return orders;
}

void Register(QWidget* scope, EscapeAction action) {
  if (!scope) return;
  if (!EscapeActions().contains(scope)) {
    QObject::connect(scope, &QObject::destroyed, [scope] { EscapeActions().remove(scope); });
  }
  EscapeActions().insert(scope, std::move(action));
}

bool Usable(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled();
}

// The buttons a button shares its choice with (itself included).
QList<QAbstractButton*> ChoicePeers(QAbstractButton* button) {
  if (QButtonGroup* group = button->group()) {
    if (group->exclusive()) return group->buttons();
    return {button};
  }
  if (!button->autoExclusive() || !button->parentWidget()) return {button};
  QList<QAbstractButton*> peers;
  for (auto* b :
       button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    if (b->autoExclusive() && !b->group()) peers.append(b);
  }
  return peers;
}

// The arrow keys inside a choice: the focus, and the check with it, go to the
// nearest usable button of the choice in the arrow's direction. Qt's buttons
// do this only while they are the application's focus widget, which a button
// drawn in a scaled view never is (the view is), so the game does it for
// every window alike. Returns the button moved to, or nullptr when there is
// none that way.
QAbstractButton* MoveInChoice(QAbstractButton* from, int key) {
  const QList<QAbstractButton*> peers = ChoicePeers(from);
  if (peers.size() < 2) return nullptr;
  QWidget* window = from->window();
  const QRect here(from->mapTo(window, QPoint(0, 0)), from->size());
  const QPoint goal = here.center();
  const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
  QAbstractButton* best = nullptr;
  qint64 bestScore = 0;
  for (QAbstractButton* b : peers) {
    if (b == from || b->window() != window || !Usable(b)) continue;
    const QRect there(b->mapTo(window, QPoint(0, 0)), b->size());
    const QPoint p = there.center();
    const bool ahead = key == Qt::Key_Up     ? p.y() < goal.y()
                       : key == Qt::Key_Down ? p.y() > goal.y()
                       : key == Qt::Key_Left ? p.x() < goal.x()
                                             : p.x() > goal.x();
    if (!ahead) continue;
    // Buttons in line with this one first, nearest along the arrow; then
    // the rest by distance.
    const qint64 dx = std::abs(p.x() - goal.x());
    const qint64 dy = std::abs(p.y() - goal.y());
    const bool inLine = vertical ? there.left() < here.right() && here.left() < there.right()
                                 : there.top() < here.bottom() && here.top() < there.bottom();
    const qint64 score = inLine ? (vertical ? (dy << 16) + dx : (dx << 16) + dy)
                                : (qint64{1} << 40) + dx * dx + dy * dy;
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  if (!best) return nullptr;
  if (from->isChecked() && best->isCheckable()) best->click();
  const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
  best->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return best;
}

// A choice of radio buttons is one stop: its checked button, or its first
// usable one while none is checked. The arrow keys move inside the choice.
bool IsChoiceStop(QRadioButton* radio) {
  const QList<QAbstractButton*> peers = ChoicePeers(radio);
  for (QAbstractButton* b : peers) {
    if (b->isChecked()) return b == radio;
  }
  for (QAbstractButton* b : peers) {
    if (Usable(b)) return b == radio;
  }
  return false;
}

bool IsStop(QWidget* w) {
  if (!Usable(w) || w->focusProxy()) return false;
  if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) return false;
  if (auto* radio = qobject_cast<QRadioButton*>(w)) return IsChoiceStop(radio);
  return true;
}

// Sorts `widgets` as they are read on `scope`: line by line, left to right.
void SortByLayout(QWidget* scope, std::vector<QWidget*>& widgets) {
  struct Placed {
    QWidget* widget;
    QPoint centre;
  };
  std::vector<Placed> placed;
  placed.reserve(widgets.size());
  for (QWidget* w : widgets) placed.push_back({w, w->mapTo(scope, w->rect().center())});
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.centre.y() < b.centre.y(); });
  auto line = placed.begin();
  while (line != placed.end()) {
    const int top = line->centre.y();
    auto end = std::find_if(line, placed.end(),
                            [top](const Placed& p) { return p.centre.y() - top > kLineSlack; });
    std::stable_sort(line, end,
                     [](const Placed& a, const Placed& b) { return a.centre.x() < b.centre.x(); });
    line = end;
  }
  for (std::size_t i = 0; i < placed.size(); ++i) widgets[i] = placed[i].widget;
}

// The stops of `scope` in the order Tab visits them: those named by its tab
// order first, as named, then the rest as they are laid out.
void SortStops(QWidget* scope, std::vector<QWidget*>& stops) {
  SortByLayout(scope, stops);
  const auto order = TabOrders().constFind(scope);
  if (order == TabOrders().constEnd()) return;
  std::vector<QWidget*> sorted;
  sorted.reserve(stops.size());
  for (const QPointer<QWidget>& w : *order) {
    if (w && std::find(stops.begin(), stops.end(), w.data()) != stops.end()) sorted.push_back(w);
  }
  for (QWidget* w : stops) {
    if (std::find(sorted.begin(), sorted.end(), w) == sorted.end()) sorted.push_back(w);
  }
  stops = std::move(sorted);
}

// The innermost shown panel, page or dialog around `w` that has a way back.
QWidget* EscapeScope(QWidget* w) {
  for (QWidget* at = w; at; at = at->parentWidget()) {
    if (EscapeActions().contains(at) && at->isVisible()) return at;
    if (at->isWindow()) break;
  }
  return nullptr;
}

// A widget that only shows other widgets scaled: the keys go on to the
// control that has the focus inside it.
bool IsScalingView(QObject* o) {
  if (qobject_cast<QGraphicsView*>(o)) return true;
  auto* w = qobject_cast<QWidget*>(o);
  return w && qobject_cast<QGraphicsView*>(w->parentWidget()) &&
         static_cast<QGraphicsView*>(w->parentWidget())->viewport() == w;
}

// The default button of the innermost shown panel around `w` that has one.
QAbstractButton* DefaultButtonAround(QWidget* w) {
  for (QWidget* at = w; at; at = at->parentWidget()) {
    if (at->isVisible() && DefaultButtons().contains(at)) return DefaultButtons().value(at);
    if (at->isWindow()) break;
  }
  return nullptr;
}

bool MoveFocus(QWidget* from, bool forward) {
  QWidget* scope = EscapeScope(from);
  if (!scope) scope = from->window();
  std::vector<QWidget*> stops = TabStops(scope);
  if (stops.empty()) return false;
  const bool inside = from != scope && scope->isAncestorOf(from);
  if (inside && std::find(stops.begin(), stops.end(), from) == stops.end()) {
    // A control reached otherwise (a click, an arrow key) keeps its place in line.
    stops.push_back(from);
    SortStops(scope, stops);
  }
  auto at = std::find(stops.begin(), stops.end(), from);
  QWidget* next = nullptr;
  if (at == stops.end()) {
    next = forward ? stops.front() : stops.back();
  } else {
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t i = at - stops.begin();
    do {
      i = (i + (forward ? 1 : n - 1)) % n;
    } while (stops[static_cast<std::size_t>(i)] == from && n > 1);
    next = stops[static_cast<std::size_t>(i)];
  }
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// A list or grid that has the keyboard has a current row: Qt gives it the
// first one when the view takes the focus, but a view drawn in a scaled
// screen is not told when it does. Without it Enter would activate nothing
// and the first arrow would only choose where to start.
void GiveCurrentRow(QAbstractItemView* view) {
  QAbstractItemModel* model = view->model();
  QItemSelectionModel* selection = view->selectionModel();
  if (!model || !selection || view->currentIndex().isValid()) return;
  const QModelIndex first = model->index(0, 0, view->rootIndex());
  if (first.isValid() && (model->flags(first) & Qt::ItemIsEnabled)) {
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  }
}

// Room beside a cell's text: the grid style's padding and the frame.
constexpr int kKeyListCellPadding = 16;

// The key list, drawn over whatever is on the screen, closed by "Ok",
// Enter or Escape. F1 while it is open does nothing more. A table of two
// columns, the keys and what they do; what they do wraps within its column,
// so no language's longer words push a line out of the list.
void ShowKeyList() {
  static bool open = false;
  if (open) return;
  open = true;
  const ScopeGuard closed([] { open = false; });
  QDialog list;
  list.setObjectName(QStringLiteral("keylist"));
  list.setWindowTitle(Tr("Keyboard", "Keys"));
  list.setFixedSize(600, 440);
  list.setAutoFillBackground(true);
  QPalette p = list.palette();
  p.setColor(QPalette::Window, kTeal);
  list.setPalette(p);
  const std::vector<KeyHelp> keys = KeyList();
  auto* table = new QTableWidget(static_cast<int>(keys.size()), 2, &list);
  table->setObjectName(QStringLiteral("keylisttable"));
  table->setGeometry(8, 8, 584, 392);
  table->setAccessibleName(Tr("Keyboard", "Keys"));
  table->setAccessibleDescription(
      Tr("Keyboard", "Every key and game pad button, and what it does, a row each"));
  table->setFont(GameFont(9, false));
  table->setStyleSheet(GameGridStyle());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setWordWrap(true);
  table->setTextElideMode(Qt::ElideNone);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->verticalHeader()->hide();
  table->setHorizontalHeaderLabels({Tr("Keyboard", "Key"), Tr("Keyboard", "What it does")});
  table->horizontalHeader()->setFont(GameFont(9, true));
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->horizontalHeader()->setSectionsClickable(false);
  const QFontMetrics metrics(table->font());
  int keysWidth = metrics.horizontalAdvance(table->horizontalHeaderItem(0)->text());
  for (std::size_t row = 0; row < keys.size(); ++row) {
    const int r = static_cast<int>(row);
    table->setItem(r, 0, new QTableWidgetItem(keys[row].keys));
    table->setItem(r, 1, new QTableWidgetItem(keys[row].does));
    for (int c = 0; c < 2; ++c) {
      table->item(r, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      table->item(r, c)->setFlags(Qt::ItemIsEnabled);
    }
    keysWidth = std::max(keysWidth, metrics.horizontalAdvance(keys[row].keys));
  }
  // The keys on one line; what they do gets the rest and wraps. The rows
  // take the whole width unless they need the scroll bar beside them.
  keysWidth += kKeyListCellPadding;
  const int inside = table->width() - 2 * table->frameWidth();
  const auto fit = [&](int width) {
    table->setColumnWidth(0, keysWidth);
    table->setColumnWidth(1, std::max(1, width - keysWidth));
    table->resizeRowsToContents();
    int rows = table->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < table->rowCount(); ++r) rows += table->rowHeight(r);
    return rows <= table->height() - 2 * table->frameWidth();
  };
  if (!fit(inside)) fit(inside - table->verticalScrollBar()->sizeHint().width());
  QPushButton* ok = MakeButton(&list, QStringLiteral("keylistokbutton"), Tr("Keyboard", "Ok"),
                               QRect(517, 406, 75, 26));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &list, &QDialog::accept);
  SetEscapeButton(&list, ok);
  ok->setFocus();
  const ReturnFocus back;
  ScaledHost::ExecOver(list);
}

class KeyboardFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (EscapeActions().contains(w) || FocusScopes().contains(w)) FocusFirstControl(w);
      return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (QApplication::activePopupWidget() || IsScalingView(watched)) return false;
    auto* w = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (auto* items = qobject_cast<QAbstractItemView*>(w)) GiveCurrentRow(items);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: {
        if (qobject_cast<QLineEdit*>(w) && mods == Qt::NoModifier) {
          QAbstractButton* button = DefaultButtonAround(w);
          if (!button) return false;
          if (Usable(button) && !key->isAutoRepeat()) button->click();
          return true;
        }
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (mods != Qt::NoModifier || !button || !Usable(button)) return false;
        if (!key->isAutoRepeat()) button->click();
        return true;
      }
      case Qt::Key_Escape: {
        if (mods != Qt::NoModifier) return false;
        for (QWidget* scope = EscapeScope(w); scope; scope = EscapeScope(scope->parentWidget())) {
          if (EscapeActions().value(scope)()) return true;
          if (scope->isWindow()) break;
        }
        return false;
      }
      case Qt::Key_F1:
        if (mods != Qt::NoModifier) return false;
        ShowKeyList();
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab: {
        if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const bool forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        return MoveFocus(w, forward);
      }
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down: {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (mods != Qt::NoModifier || !button) return false;
        return MoveInChoice(button, key->key()) != nullptr;
      }
      default:
        return false;
    }
  }
};

}  // namespace

void InstallKeyboard() {
  static QPointer<KeyboardFilter> installed;
  if (installed || !qApp) return;
  installed = new KeyboardFilter(qApp);
  qApp->installEventFilter(installed);
}

namespace {
// The window the last modal window handed the keyboard back to: one modal
// window may follow another before the window system has activated it.
QPointer<QWidget>& HandedBackTo() {
  static QPointer<QWidget> window;
  return window;
}
}  // namespace

std::vector<KeyHelp> KeyList() {
  return {
      KeyHelp{
          Tr("Keyboard", "Enter, Return"),
          Tr("Keyboard",
             "press the button with the focus; in a text field, the panel's own button (\"Done\", "
             "\"OK\")")},
      KeyHelp{Tr("Keyboard", "Space"),
              Tr("Keyboard", "press the button with the focus, tick a box")},
      KeyHelp{Tr("Keyboard", "Escape"),
              Tr("Keyboard",
                 "close what is open innermost: a drop-down list, a dialog, a panel; on a page, go "
                 "back "
                 "(\"Back\", \"Done\", \"Cancel\", \"No\"); during a race replay, end it")},
      KeyHelp{Tr("Keyboard", "Tab, Shift+Tab"),
              Tr("Keyboard", "go to the next or the last control")},
      KeyHelp{Tr("Keyboard", "Arrows"), Tr("Keyboard", "move in a choice, a list or a grid")},
      KeyHelp{Tr("Keyboard", "S"), Tr("Keyboard", "during a race, skip to the finish")},
      KeyHelp{Tr("Keyboard", "F11, Alt+Enter"),
              Tr("Keyboard", "switch between full screen and a window")},
      KeyHelp{Tr("Keyboard", "F1"), Tr("Keyboard", "this list of keys")},
      KeyHelp{
          Tr("Keyboard", "Pad: d-pad, left stick"),
          Tr("Keyboard",
             "move the focus, as the arrows and Tab do; in a text field, change the character")},
      KeyHelp{Tr("Keyboard", "Pad: A"),
              Tr("Keyboard", "press the button with the focus, as Enter does")},
      KeyHelp{Tr("Keyboard", "Pad: B"), Tr("Keyboard", "go back, as Escape does")},
      KeyHelp{Tr("Keyboard", "Pad: LB, RB"),
              Tr("Keyboard", "go to the last or the next control, as Shift+Tab and Tab do")},
      KeyHelp{Tr("Keyboard", "Pad: Start"), Tr("Keyboard", "open the game menu during a game")},
  };
}

QStringList KeyListLines() {
  QStringList lines;
  for (const KeyHelp& k : KeyList()) lines << k.keys + QStringLiteral(" \u2013 ") + k.does;
  return lines;
}

QWidget* FocusedControl() {
  QWidget* focus = QApplication::focusWidget();
  auto* view = qobject_cast<QGraphicsView*>(focus);
  if (!view || !view->scene()) return focus;
  auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
  if (!proxy || !proxy->widget()) return focus;
  QWidget* inside = proxy->widget()->focusWidget();
  return inside ? inside : proxy->widget();
}

ReturnFocus::ReturnFocus() : window_(QApplication::activeWindow()), focus_(FocusedControl()) {
  if (!window_) window_ = HandedBackTo();
}

ReturnFocus::~ReturnFocus() {
  if (!window_ || !window_->isVisible() || QApplication::activeModalWidget()) return;
  HandedBackTo() = window_;
  window_->activateWindow();
  if (focus_ && focus_->isVisible() && focus_->isEnabled()) {
    focus_->setFocus(Qt::ActiveWindowFocusReason);
  }
}

void SetEscapeButton(QWidget* scope, QAbstractButton* button) {
  QPointer<QAbstractButton> target(button);
  Register(scope, [target] {
    if (!target || !Usable(target)) return false;
    target->click();
    return true;
  });
}

void SetEscapeAction(QWidget* scope, std::function<void()> action) {
  Register(scope, [action = std::move(action)] {
    action();
    return true;
  });
}

void SetDefaultButton(QWidget* scope, QAbstractButton* button) {
  if (!scope) return;
  if (!DefaultButtons().contains(scope)) {
    QObject::connect(scope, &QObject::destroyed, [scope] { DefaultButtons().remove(scope); });
  }
  DefaultButtons().insert(scope, button);
}

void SetTabOrder(QWidget* scope, std::vector<QWidget*> order) {
  if (!scope) return;
  if (!TabOrders().contains(scope)) {
    QObject::connect(scope, &QObject::destroyed, [scope] { TabOrders().remove(scope); });
  }
  QList<QPointer<QWidget>> kept;
  for (QWidget* w : order) kept.append(w);
  TabOrders().insert(scope, kept);
}

void FocusWhenShown(QWidget* scope) {
  if (!scope || FocusScopes().contains(scope)) return;
  FocusScopes().insert(scope);
  QObject::connect(scope, &QObject::destroyed, [scope] { FocusScopes().remove(scope); });
}

std::vector<QWidget*> TabStops(QWidget* scope) {
  std::vector<QWidget*> stops;
  if (!scope) return stops;
  for (QWidget* w : scope->findChildren<QWidget*>()) {
    if (w->window() == scope->window() && IsStop(w)) stops.push_back(w);
  }
  SortStops(scope, stops);
  return stops;
}

void FocusFirstControl(QWidget* scope) {
  if (!scope) return;
  // The focus as the keys see it (through a scaling view to its content's
  // control), or the control the window gives it to when it is next active:
  // either inside `scope` means the focus was put there already.
  for (const QWidget* focus : {FocusedControl(), scope->window()->focusWidget()}) {
    if (focus && focus->isVisible() && scope->isAncestorOf(focus)) return;
  }
  const std::vector<QWidget*> stops = TabStops(scope);
  if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace pastura
