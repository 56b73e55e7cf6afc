/*
 * Builds the market page as two panels on one page: a list for choosing a player, and a trading
 * panel that holds the market grid `stock` with side buttons. Enter redraws the grid from the
 * market and fills the list with the human players seated at this computer, keeping each player's
 * number in the list item. Choosing a name records `marketPlayer_` and swaps in the trading panel.
 * Buy and Sell send an action through the page switch for that player and the cow in the selected
 * row, then reread the game state to refresh the money label and that row's owner cell; Done
 * returns to the in-game menu.
 */
#include "events/market_page.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "events/market.h"
#include "events/page_columns.h"
#include "game/table_seats.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/grid_view.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
constexpr int kOwnerColumn = 0;
constexpr int kCowColumn = 1;
constexpr int kVisibleRows = 24;  // the rest scrolls
constexpr int kRowHeight = 18;
}  // namespace

MarketPage::MarketPage(PageSwitch& form) : form_(form) {
  buysellchooseplayerpanel =
      MakePanel(this, QStringLiteral("buysellchooseplayerpanel"), QRect(250, 110, 300, 320));
  Label21 = MakeCaption(buysellchooseplayerpanel, Tr("MarketPage", "- Choose player -"),
                        QRect(0, 8, 300, 28), 14);
  Label21->setObjectName(QStringLiteral("Label21"));
  Label21->setAlignment(Qt::AlignCenter);
  ListBox1 = new QListWidget(buysellchooseplayerpanel);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(20, 44, 260, 256);
  ListBox1->setFont(GameFont(12));
  ListBox1->setStyleSheet(ListStyle());
  connect(ListBox1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
  // Enter on a name chooses it as a click does; Escape leaves the market as
  // "Done" does, with nothing bought or sold.
  connect(ListBox1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
  SetEscapeAction(buysellchooseplayerpanel, [this] { buyselldonebuttonClick(); });
  // A computer that holds no player's seat has nobody to trade for.
  marketnote = MakeCaption(buysellchooseplayerpanel,
                           Tr("MarketPage", "The players trade at their own computers."),
                           QRect(30, 120, 240, 100), 12);
  marketnote->setObjectName(QStringLiteral("marketnote"));
  marketnote->setWordWrap(true);
  marketnote->setAlignment(Qt::AlignCenter);
  marketnote->hide();

  buysellpanel = MakePanel(this, QStringLiteral("buysellpanel"), QRect(40, 20, 720, 560));
  // Only the row count is used here, title row included, so the grid is sized for every cow; Enter
  // fills the cells each time the page opens.
  const GridText empty = MarketGrid();
  stock = MakeGameGrid(buysellpanel, QStringLiteral("stock"), 16, 16,
                       {static_cast<int>(empty.rows.size()), kMarketColumns, kRowHeight, true});
  stock->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The 18 extra pixels make room for the scroll bar that is always shown; the height fits 24 rows
  // of 18 pixels, 24 × 18 + 2 = 434.
  stock->resize(stock->width() + 18, kVisibleRows * kRowHeight + 2);

  // The side column starts 14 pixels past the grid's right edge and runs to 14 pixels short of the
  // 720-wide panel; a grid ending at x = 500 gives side = 514 and sideWidth = 192.
  const int side = stock->x() + stock->width() + 14;
  const int sideWidth = 720 - side - 14;
  Label22 = MakeCaption(buysellpanel, QString(), QRect(side, 16, sideWidth, 24), 11);
  Label22->setObjectName(QStringLiteral("Label22"));
  Label23 = MakeCaption(buysellpanel, QString(), QRect(side, 44, sideWidth, 24), 11);
  Label23->setObjectName(QStringLiteral("Label23"));
  Label24 = MakeCaption(buysellpanel, Tr("MarketPage", "Click cow then click buy or sell."),
                        QRect(side, 80, sideWidth, 48), 10);
  Label24->setObjectName(QStringLiteral("Label24"));
  Label24->setWordWrap(true);

  // Each side button spans the column at height `y` and calls its member handler when clicked.
  auto button = [&](const char* name, const QString& text, int y, void (MarketPage::*h)()) {
    QPushButton* b =
        MakeButton(buysellpanel, QString::fromLatin1(name), text, QRect(side, y, sideWidth, 32));
    OnClick(b, this, h);
    return b;
  };
  buybutton = button("buybutton", Tr("MarketPage", "Buy"), 140, &MarketPage::buybuttonClick);
  sellbutton = button("sellbutton", Tr("MarketPage", "Sell"), 182, &MarketPage::sellbuttonClick);
  buysellchangebutton = button("buysellchangebutton", Tr("MarketPage", "Change player"), 340,
                               &MarketPage::buysellchangebuttonClick);
  buyselldonebutton = button("buyselldonebutton", Tr("MarketPage", "Done"), 382,
                             &MarketPage::buyselldonebuttonClick);
  // Escape with a player chosen leaves the market, as "Done" does.
  SetEscapeButton(buysellpanel, buyselldonebutton);
  buysellpanel->hide();
}

void MarketPage::Enter() {
  // No player is chosen until a name in the list is clicked again.
  marketPlayer_ = 0;
  buysellpanel->hide();
  ShowGridText(stock, MarketGrid());
  stock->clearSelection();
  stock->scrollToTop();
  ListBox1->clear();
  // Across machines a player trades for the seats played at this computer
  // alone: the others trade at their own.
  const std::vector<std::string> lines = MarketPlayerList();
  // MarketPlayerList lists players 1, 2, … in order, so line `i` belongs to player i + 1. Players
  // seated elsewhere are skipped, so a list row no longer matches a player number. The number is
  // kept in the item's UserRole. If player 1 sits at another computer, row 0 holds player 2.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int player = static_cast<int>(i) + 1;
    if (!PlaysHere(player)) continue;
    auto* item = new QListWidgetItem(ShownText(lines[i]), ListBox1);
    item->setData(Qt::UserRole, player);
  }
  TipCutLines(ListBox1);
  // The note shows only when no name was listed, and it says why the list is empty.
  marketnote->setVisible(ListBox1->count() == 0);
  buysellchooseplayerpanel->show();
  ListBox1->setFocus();
}

void MarketPage::ListBox1Click(int index) {
  const QListWidgetItem* item = ListBox1->item(index);
  // An index with no item does nothing, so the trading panel never opens without a chosen player.
  if (!item) return;
  marketPlayer_ = item->data(Qt::UserRole).toInt();
  SetElidedText(Label22, ShownText(MarketPlayerLabel(marketPlayer_)));
  Label23->setText(ShownText(MarketMoneyLabel(marketPlayer_)));
  buysellchooseplayerpanel->hide();
  buysellpanel->show();
}

int MarketPage::SelectedRow() const {
  const QList<QTableWidgetItem*> items = stock->selectedItems();
  return items.isEmpty() ? 0 : items.front()->row();
}

void MarketPage::buybuttonClick() {
  Trade(ActionKind::BuyCow);
}

void MarketPage::sellbuttonClick() {
  Trade(ActionKind::SellCow);
}

void MarketPage::Trade(ActionKind kind) {
  const int row = SelectedRow();
  // Row 0 of MarketGrid is its title row, so SelectedRow's 0 can only mean that nothing is
  // selected. The seat check runs again here because the chosen player came from an earlier
  // choice.
  if (row == 0 || !PlaysHere(marketPlayer_)) return;  // no cow chosen yet
  Action trade = Act(kind, marketPlayer_);
  // The action carries the cow's name as the grid shows it, and the receiver looks the cow up by
  // that name.
  trade.text = CellText(stock, row, kCowColumn);
  form_.Send(trade);
  // The row shows the cow's owner as the market has it now.
  const int cow = FindCowByName(trade.text);
  Label23->setText(ShownText(MarketMoneyLabel(marketPlayer_)));
  // If the name matches no cow, the owner cell is cleared.
  stock->item(row, kOwnerColumn)
      ->setText(cow > 0 ? ShownName(PlayerName(game.market[cow].owner)) : QString());
}

// The current player stays chosen until another name is clicked.
void MarketPage::buysellchangebuttonClick() {
  buysellpanel->hide();
  buysellchooseplayerpanel->show();
  ListBox1->setFocus();
}

// Any selection in the player panel is left as it is, since Enter rebuilds both panels on the next
// visit.
void MarketPage::buyselldonebuttonClick() {
  buysellpanel->hide();
  form_.ShowPage(PageSwitch::InGameMenu);
}

}  // namespace pastura
