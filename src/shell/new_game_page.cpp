#include "shell/new_game_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "meeting/meeting_engine.h"
#include "meeting/new_game.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/page_switch.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
constexpr int kSlotTop = 50;
constexpr int kSlotHeight = 44;
constexpr int kNameLength = 16;

}  // namespace

NewGamePage::NewGamePage(PageSwitch& form) : form_(form) {
  QFrame* panel = MakePanel(this, QStringLiteral("startnewgamepanel"), QRect(110, 14, 580, 572));
  panel->setStyleSheet(GroupStyle());
  auto* caption =
      MakeCaption(panel, Tr("NewGamePage", "- Start new game - "), QRect(0, 8, 580, 28), 14);
  caption->setAlignment(Qt::AlignCenter);

  for (int i = 0; i < 10; ++i) {
    const int y = kSlotTop + i * kSlotHeight;
    MakeCaption(panel, QString::number(i + 1) + QStringLiteral("."), QRect(14, y + 12, 28, 22), 11)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* name = new QLineEdit(panel);
    name->setObjectName(QStringLiteral("playername%1").arg(i + 1));
    name->setGeometry(50, y + 10, 200, 26);
    name->setMaxLength(kNameLength);
    AcceptNameCharactersOnly(name);
    name->setFont(GameFont(11));
    name->setStyleSheet(FieldStyle());
    playername[static_cast<std::size_t>(i)] = name;

    auto* group = new QGroupBox(Tr("NewGamePage", "Player"), panel);
    group->setObjectName(QStringLiteral("playergroup%1").arg(i + 1));
    group->setGeometry(266, y, 296, 40);
    group->setFont(GameFont(8));
    auto* kind = new QButtonGroup(group);
    kind->setObjectName(QStringLiteral("playerkind%1").arg(i + 1));
    const char* items[3] = {"Human", "Computer", "None"};
    const QString shown[3] = {Tr("NewGamePage", "Human"), Tr("NewGamePage", "Computer"),
                              Tr("NewGamePage", "None")};
    for (int k = 0; k < 3; ++k) {
      auto* radio = new QRadioButton(shown[k], group);
      radio->setObjectName(
          QStringLiteral("player%1%2").arg(i + 1).arg(QString::fromLatin1(items[k])));
      radio->setGeometry(10 + k * 96, 15, 92, 22);
      radio->setFont(GameFont(10));
      kind->addButton(radio, k);
    }
    playergroup[static_cast<std::size_t>(i)] = group;
    playerkind[static_cast<std::size_t>(i)] = kind;
    auto* open = new QCheckBox(Tr("NewGamePage", "open"), panel);
    open->setObjectName(QStringLiteral("playeropen%1").arg(i + 1));
    open->setGeometry(186, y + 12, 76, 22);
    open->setFont(GameFont(10));
    open->setStyleSheet(LimeTextStyle("QCheckBox"));
    open->hide();
    playeropen[static_cast<std::size_t>(i)] = open;
    connect(kind, &QButtonGroup::idClicked, this, [this] { UpdateOpenMarks(); });
  }

  auto* options = new QGroupBox(Tr("NewGamePage", "Game options"), panel);
  options->setObjectName(QStringLiteral("gameoptionsgroup"));
  options->setGeometry(14, kSlotTop + 10 * kSlotHeight + 4, 400, 68);
  options->setFont(GameFont(9));
  randomcowbox = new QCheckBox(Tr("NewGamePage", "Each player starts with a random cow"), options);
  randomcowbox->setObjectName(QStringLiteral("randomcowbox"));
  randomcowbox->setGeometry(10, 16, 380, 22);
  randomcowbox->setFont(GameFont(10));
  randomcowbox->setChecked(true);  // checked when the program starts; opening the page keeps it
  auto* heatsLabel = new QLabel(Tr("NewGamePage", "Number of heats"), options);
  heatsLabel->setGeometry(10, 40, 150, 22);
  heatsLabel->setFont(GameFont(10));
  heatsbox = new QComboBox(options);
  heatsbox->setObjectName(QStringLiteral("heatsbox"));
  heatsbox->setGeometry(170, 40, 170, 22);
  heatsbox->setFont(GameFont(10));
  heatsbox->setEditable(false);
  heatsbox->setStyleSheet(DropDownStyle());
  for (const char* item : kHeatItems) heatsbox->addItem(ShownText(item));

  startgamebackbutton =
      MakeButton(panel, QStringLiteral("startgamebackbutton"), Tr("NewGamePage", "Back"),
                 QRect(440, kSlotTop + 10 * kSlotHeight + 2, 120, 26));
  OnClick(startgamebackbutton, this, &NewGamePage::startgamebackbuttonClick);
  startgamedonebutton =
      MakeButton(panel, QStringLiteral("startgamedonebutton"), Tr("NewGamePage", "Done"),
                 QRect(440, kSlotTop + 10 * kSlotHeight + 32, 120, 34));
  OnClick(startgamedonebutton, this, &NewGamePage::startgamedonebuttonClick);
  // Escape is the way back; Enter in a name starts the game as "Done" does.
  SetEscapeButton(this, startgamebackbutton);
  SetDefaultButton(this, startgamedonebutton);
}

void NewGamePage::Open(const PageArgs& args) {
  hosting_ = args.network;
}

void NewGamePage::UpdateOpenMarks() {
  for (std::size_t i = 0; i < playeropen.size(); ++i) {
    const bool human = playerkind[i]->checkedId() == static_cast<int>(SlotChoice::Human);
    // Only a human seat can be open for someone who joins.
    playeropen[i]->setVisible(hosting_ && human);
    if (!human) playeropen[i]->setChecked(false);
    playername[i]->resize(hosting_ ? 130 : 200, playername[i]->height());
  }
}

std::vector<int> NewGamePage::SeatsHere() const {
  // The game seats the humans first, in the order of the slots.
  std::vector<int> here;
  int seat = 0;
  for (std::size_t i = 0; i < playerkind.size(); ++i) {
    if (playerkind[i]->checkedId() != static_cast<int>(SlotChoice::Human)) continue;
    ++seat;
    if (!playeropen[i]->isChecked()) here.push_back(seat);
  }
  return here;
}

void NewGamePage::Enter() {
  const NewGameForm defaults = DefaultNewGameForm(randomcowbox->isChecked());
  for (std::size_t i = 0; i < defaults.playerSlots.size(); ++i) {
    playername[i]->setText(ShownName(defaults.playerSlots[i].name));
    playerkind[i]->button(static_cast<int>(defaults.playerSlots[i].choice))->setChecked(true);
  }
  // The items are shown in the player's language; the rules know them in their own.
  const auto item = std::find(kHeatItems.begin(), kHeatItems.end(), defaults.heatsItem);
  heatsbox->setCurrentIndex(static_cast<int>(item - kHeatItems.begin()));
  for (QCheckBox* open : playeropen) open->setChecked(false);
  UpdateOpenMarks();
  playername[0]->setFocus();
}

NewGameForm NewGamePage::Form() const {
  NewGameForm f;
  for (std::size_t i = 0; i < f.playerSlots.size(); ++i) {
    const int id = playerkind[i]->checkedId();
    f.playerSlots[i].choice = id < 0 ? SlotChoice::None : static_cast<SlotChoice>(id);
    f.playerSlots[i].name = TypedText(playername[i]->text());
  }
  f.randomCow = randomcowbox->isChecked();
  const int item = heatsbox->currentIndex();
  f.heatsItem = item >= 0 && item < static_cast<int>(kHeatItems.size())
                    ? kHeatItems[static_cast<std::size_t>(item)]
                    : heatsbox->currentText().toStdString();
  return f;
}

// Back to the main menu with nothing set up: the page holds no game.
void NewGamePage::startgamebackbuttonClick() {
  form_.ShowPage(PageSwitch::MainMenu);
}

void NewGamePage::startgamedonebuttonClick() {
  // A refused form says why and stays; a game opens at the in-game menu.
  if (hosting_ && host_) {
    host_(Form(), SeatsHere());
    return;
  }
  form_.Send(NewGameAction(Form()));
}

}  // namespace pastura
