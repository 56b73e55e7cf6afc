#include "shell/network_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <algorithm>

#include "game/services.h"
#include "game/table_seats.h"
#include "meeting/chat_panel.h"
#include "net/lan_discovery_qt.h"
#include "net/room_address.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "shell/main_menu_page.h"
#include "shell/network_table_qt.h"
#include "shell/settings_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 470;
constexpr int kHostHeight = 320;   // the host form's few fields, without the lists
constexpr int kLobbyHeight = 590;  // the seats, the watchers and the chat

QLineEdit* MakeField(QWidget* parent, const char* name, QRect at) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(at);
  field->setFont(GameFont(11));
  field->setStyleSheet(FieldStyle());
  return field;
}

QListWidget* MakeList(QWidget* parent, const char* name, QRect at) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(at);
  list->setFont(GameFont(10));
  list->setStyleSheet(ListStyle());
  return list;
}

// The address typed in `field` as the URL to open; one that cannot be is
// said in words, and the field keeps the focus to be mended.
std::optional<QUrl> TypedUrl(QLineEdit* field) {
  std::string error;
  const std::optional<std::string> url = RoomUrl(field->text().toStdString(), error);
  if (!url) {
    ShowMessage(error);
    field->setFocus();
    return std::nullopt;
  }
  return QUrl(QString::fromStdString(*url));
}

QString SeatLine(const SeatInfo& s) {
  QString state;
  if (!s.human) {
    state = Tr("NetworkPanel", "computer");
  } else if (PlaysHere(s.seat)) {
    state = Tr("NetworkPanel", "at this computer");
  } else if (s.state == "taken") {
    state = Tr("NetworkPanel", "joined");
  } else if (s.state == "away") {
    state = Tr("NetworkPanel", "away");
  } else if (s.state == "silent") {
    state = Tr("NetworkPanel", "silent");
  } else {
    state = Tr("NetworkPanel", "open");
  }
  return QStringLiteral("%1. %2 - %3").arg(s.seat).arg(ShownName(s.name), state);
}

}  // namespace

NetworkPanel::NetworkPanel(MainMenuPage& menu) : QFrame(&menu), menu_(menu) {
  setObjectName(QStringLiteral("networkpanel"));
  setGeometry((800 - kWidth) / 2, (600 - kHeight) / 2, kWidth, kHeight);
  QFrame* self = MakePanel(this, QStringLiteral("networkpanelframe"), QRect(0, 0, kWidth, kHeight));
  frame_ = self;
  netcaption = MakeCaption(self, QString(), QRect(0, 10, kWidth, 28), 14);
  netcaption->setAlignment(Qt::AlignCenter);

  addresslabel = MakeCaption(self, Tr("NetworkPanel", "Address"), QRect(16, 50, 120, 26), 10);
  addressedit = MakeField(self, "addressedit", QRect(140, 50, 304, 26));
  addressedit->setMaxLength(200);
  addressedit->setPlaceholderText(QStringLiteral("192.168.1.20:%1").arg(kDefaultPort));
  roomlabel = MakeCaption(self, Tr("NetworkPanel", "Room code"), QRect(16, 84, 120, 26), 10);
  roomedit = MakeField(self, "roomedit", QRect(140, 84, 120, 26));
  roomedit->setMaxLength(6);
  roomedit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[A-Za-z]{0,6}")), roomedit));
  passwordlabel = MakeCaption(self, Tr("NetworkPanel", "Password"), QRect(16, 118, 120, 26), 10);
  passwordedit = MakeField(self, "passwordedit", QRect(140, 118, 304, 26));
  passwordedit->setEchoMode(QLineEdit::Password);
  passwordedit->setMaxLength(64);
  foundlabel =
      MakeCaption(self, Tr("NetworkPanel", "Games on your network"), QRect(16, 156, 428, 22), 10);
  foundlist = MakeList(self, "foundlist", QRect(16, 180, 428, 150));
  connect(foundlist, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    const QListWidgetItem* item = foundlist->item(row);
    addressedit->setText(item->data(Qt::UserRole).toString());
    roomedit->setText(item->data(Qt::UserRole + 1).toString());
  });
  connect(foundlist, &QListWidget::itemActivated, this, [this] { connectbuttonClick(); });

  joinaddresses = MakeCaption(self, QString(), QRect(16, 46, 428, 84), 11);
  joinaddresses->setObjectName(QStringLiteral("joinaddresses"));
  joinaddresses->setWordWrap(true);
  joinaddresses->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  joinaddresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
  seatlist = MakeList(self, "seatlist", QRect(16, 134, 428, 236));
  connect(seatlist, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
  connect(seatlist, &QListWidget::itemActivated, this, [this] {
    if (takeseatbutton->isVisible() && takeseatbutton->isEnabled()) takeseatbuttonClick();
  });
  watcherslabel = MakeCaption(self, QString(), QRect(16, 308, 428, 22), 10);
  watcherslabel->setObjectName(QStringLiteral("watcherslabel"));
  // The chat shows itself in every game across machines; the lobby's shows
  // in the lobby alone.
  lobbychatarea = new QWidget(self);
  lobbychatarea->setObjectName(QStringLiteral("lobbychatarea"));
  lobbychatarea->setGeometry(16, 334, 428, 160);
  lobbychat = new ChatPanel(lobbychatarea, QStringLiteral("lobbychatpanel"), QRect(0, 0, 428, 160));
  // Hosting: where the room is held, and its password.
  hostherebox =
      MakeRadio(self, QStringLiteral("hostherebox"),
                Tr("NetworkPanel", "This computer holds the game"), QRect(16, 50, 428, 26));
  hostserverbox = MakeRadio(self, QStringLiteral("hostserverbox"),
                            Tr("NetworkPanel", "A server holds it:"), QRect(16, 82, 428, 26));
  serveredit = MakeField(self, "serveredit", QRect(40, 112, 404, 26));
  serveredit->setMaxLength(200);
  serveredit->setPlaceholderText(QStringLiteral("pastura.example.org:%1").arg(kDefaultPort));
  connect(hostserverbox, &QRadioButton::toggled, this, [this](bool on) {
    serveredit->setEnabled(on);
    if (on && isVisible()) serveredit->setFocus();
  });
  hostpasswordlabel =
      MakeCaption(self, Tr("NetworkPanel", "Password"), QRect(16, 156, 120, 26), 10);
  hostpasswordedit = MakeField(self, "hostpasswordedit", QRect(140, 156, 304, 26));
  hostpasswordedit->setEchoMode(QLineEdit::Password);
  hostpasswordedit->setMaxLength(64);
  hosthint = MakeCaption(self,
                         Tr("NetworkPanel",
                            "Players who join type the room's code and this password. Leave it "
                            "empty for a game anyone who knows the code may join."),
                         QRect(16, 190, 428, 70), 10);
  hosthint->setObjectName(QStringLiteral("hosthint"));
  hosthint->setWordWrap(true);
  hosthint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  netstatus = MakeCaption(self, QString(), QRect(16, 376, 428, 40), 10);
  netstatus->setObjectName(QStringLiteral("netstatus"));
  netstatus->setWordWrap(true);

  connectbutton = MakeButton(self, QStringLiteral("connectbutton"), Tr("NetworkPanel", "Connect"),
                             QRect(16, 424, 206, 32));
  takeseatbutton = MakeButton(self, QStringLiteral("takeseatbutton"),
                              Tr("NetworkPanel", "Take seat"), QRect(16, 424, 136, 32));
  watchbutton = MakeButton(self, QStringLiteral("watchbutton"), Tr("NetworkPanel", "Watch"),
                           QRect(162, 424, 136, 32));
  hostnextbutton = MakeButton(self, QStringLiteral("hostnextbutton"), Tr("NetworkPanel", "Next"),
                              QRect(16, 424, 206, 32));
  hoststartbutton = MakeButton(self, QStringLiteral("hoststartbutton"),
                               Tr("NetworkPanel", "Start the game"), QRect(16, 424, 206, 32));
  netbackbutton = MakeButton(self, QStringLiteral("netbackbutton"), Tr("NetworkPanel", "Back"),
                             QRect(308, 424, 136, 32));
  OnClick(connectbutton, this, &NetworkPanel::connectbuttonClick);
  OnClick(takeseatbutton, this, &NetworkPanel::takeseatbuttonClick);
  OnClick(watchbutton, this, &NetworkPanel::watchbuttonClick);
  OnClick(hostnextbutton, this, &NetworkPanel::hostnextbuttonClick);
  OnClick(hoststartbutton, this, &NetworkPanel::hoststartbuttonClick);
  OnClick(netbackbutton, this, &NetworkPanel::netbackbuttonClick);
  connect(addressedit, &QLineEdit::returnPressed, this, [this] { roomedit->setFocus(); });
  connect(roomedit, &QLineEdit::returnPressed, this, [this] { passwordedit->setFocus(); });
  connect(passwordedit, &QLineEdit::returnPressed, this, [this] { connectbuttonClick(); });
  connect(serveredit, &QLineEdit::returnPressed, this, [this] { hostpasswordedit->setFocus(); });
  connect(hostpasswordedit, &QLineEdit::returnPressed, this, [this] { hostnextbuttonClick(); });
  SetEscapeButton(this, netbackbutton);
  FocusWhenShown(this);
  finder_ = new LanFinder(this);
  connect(finder_, &LanFinder::Found, this, &NetworkPanel::Found);
  hide();
}

void NetworkPanel::Found(const LanGame& found) {
  if (found.answer.version != kProtocolVersion) return;  // it could not be joined
  QHostAddress address = found.address;
  bool mapped = false;
  const quint32 v4 = address.toIPv4Address(&mapped);
  if (mapped) address = QHostAddress(v4);
  const QString where =
      address.protocol() == QAbstractSocket::IPv6Protocol
          ? QStringLiteral("[%1]:%2").arg(address.toString()).arg(found.answer.port)
          : QStringLiteral("%1:%2").arg(address.toString()).arg(found.answer.port);
  for (const LanRoom& room : found.answer.rooms)
    AddFoundGame(where, QString::fromStdString(room.code), ShownName(room.host), room.open);
}

void NetworkPanel::OpenJoin() {
  mode_ = Mode::Join;
  menu_.mainmenupanel->hide();
  show();
  raise();
  foundlist->clear();
  // Tests keep every datagram on this machine.
  finder_->SetBroadcast(qEnvironmentVariableIsEmpty("PASTURA_NO_BROADCAST"));
  finder_->Start(3000);
  UpdateControls();
  addressedit->setFocus();
}

void NetworkPanel::OpenHost(std::function<void()> next) {
  hostNext_ = std::move(next);
  mode_ = Mode::Host;
  const GameSettings& settings = CurrentSettings();
  serveredit->setText(QString::fromStdString(settings.hostServer));
  (settings.hostOnServer ? hostserverbox : hostherebox)->setChecked(true);
  // A choice answers clicks on its mark and words only: each is as wide as
  // its words in the language shown.
  for (QRadioButton* choice : {hostherebox, hostserverbox})
    choice->resize(std::min(choice->sizeHint().width(), kWidth - 32), choice->height());
  serveredit->setEnabled(settings.hostOnServer);
  hostpasswordedit->clear();
  menu_.mainmenupanel->hide();
  show();
  raise();
  UpdateControls();
  (settings.hostOnServer ? static_cast<QWidget*>(serveredit) : hostherebox)->setFocus();
}

void NetworkPanel::OpenLobby() {
  mode_ = Mode::Lobby;
  menu_.mainmenupanel->hide();
  show();
  raise();
  UpdateControls();
}

void NetworkPanel::Redraw() {
  if (isHidden() || !table_) return;
  // A seat taken at this computer (or taken again with its kept token)
  // goes on into the game.
  if (mode_ == Mode::Seats && table_->following() && !Seats().here.empty()) {
    hide();
    if (enterGame_) enterGame_();
    return;
  }
  UpdateControls();
}

void NetworkPanel::AddFoundGame(const QString& address, const QString& room, const QString& host,
                                int openSeats) {
  for (int i = 0; i < foundlist->count(); ++i) {
    const QListWidgetItem* item = foundlist->item(i);
    if (item->data(Qt::UserRole).toString() == address &&
        item->data(Qt::UserRole + 1).toString() == room) {
      delete foundlist->takeItem(i);
      break;
    }
  }
  auto* item = new QListWidgetItem(
      Tr("NetworkPanel", "%1 (room %2, %n open seat(s))", nullptr, openSeats).arg(host, room),
      foundlist);
  item->setData(Qt::UserRole, address);
  item->setData(Qt::UserRole + 1, room);
  UpdateControls();
}

int NetworkPanel::ChosenSeat() const {
  const QListWidgetItem* item = seatlist->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

void NetworkPanel::UpdateControls() {
  const bool join = mode_ == Mode::Join;
  const bool seats = mode_ == Mode::Seats;
  const bool lobby = mode_ == Mode::Lobby;
  const bool host = mode_ == Mode::Host;
  if ((!join || isHidden()) && finder_->Searching()) finder_->Stop();
  // The panel keeps its buttons below what the mode shows.
  const int height = host ? kHostHeight : lobby ? kLobbyHeight : kHeight;
  setGeometry((800 - kWidth) / 2, (600 - height) / 2, kWidth, height);
  frame_->resize(kWidth, height);
  for (QPushButton* b : {connectbutton, takeseatbutton, watchbutton, hostnextbutton,
                         hoststartbutton, netbackbutton}) {
    b->move(b->x(), height - 46);
  }
  netcaption->setText(lobby || host ? Tr("NetworkPanel", "- Host network game -")
                                    : Tr("NetworkPanel", "- Join network game -"));
  for (QWidget* w :
       std::initializer_list<QWidget*>{hostherebox, hostserverbox, serveredit, hostpasswordlabel,
                                       hostpasswordedit, hosthint, hostnextbutton}) {
    w->setVisible(host);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{addresslabel, addressedit, roomlabel, roomedit,
                                                    passwordlabel, passwordedit, connectbutton}) {
    w->setVisible(join);
  }
  // The list of games found shows once a game was found.
  foundlabel->setVisible(join && foundlist->count() > 0);
  foundlist->setVisible(join && foundlist->count() > 0);
  joinaddresses->setVisible(seats || lobby);
  seatlist->setVisible(seats || lobby);
  // The lobby makes room below the seats for the watchers and the chat.
  seatlist->resize(seatlist->width(), lobby ? 170 : 236);
  netstatus->move(netstatus->x(), height - 94);
  watcherslabel->setVisible(lobby);
  lobbychatarea->setVisible(lobby);
  if (lobby) {
    watcherslabel->setText(Tr("NetworkPanel", "Watching without a seat: %1").arg(Seats().watchers));
    lobbychat->Redraw();
  }
  takeseatbutton->setVisible(seats);
  watchbutton->setVisible(seats);
  hoststartbutton->setVisible(lobby);

  const bool ready = table_ && table_->following() && table_->status() != QStringLiteral("closed");
  if ((seats || lobby) && table_) {
    // Made again as the room says, keeping the seat chosen; choosing
    // draws the buttons again, which must not make the list again.
    const QSignalBlocker quiet(seatlist);
    const int chosen = ChosenSeat();
    seatlist->clear();
    for (const SeatInfo& s : table_->seats()) {
      auto* item = new QListWidgetItem(SeatLine(s), seatlist);
      item->setData(Qt::UserRole, s.seat);
      if (s.seat == chosen) seatlist->setCurrentItem(item);
    }
    const QString room = QString::fromStdString(table_->room());
    QString where =
        Tr("NetworkPanel", "Room code: %1").arg(room.isEmpty() ? QStringLiteral("-") : room);
    if (lobby && !table_->Addresses().isEmpty()) {
      where += QLatin1Char('\n') + Tr("NetworkPanel", "Others join at: %1")
                                       .arg(table_->Addresses().join(QStringLiteral(", ")));
    }
    joinaddresses->setText(where);
  }
  bool openChosen = false;
  if (table_) {
    for (int seat : table_->OpenSeats()) openChosen = openChosen || seat == ChosenSeat();
  }
  takeseatbutton->setEnabled(ready && openChosen);
  watchbutton->setEnabled(ready);
  hoststartbutton->setEnabled(ready && table_->EveryOpenSeatTaken());

  QString status;
  if (table_ && table_->status() == QStringLiteral("lost")) {
    status = Tr("NetworkPanel", "The connection is lost. Trying again…");
  } else if (!Seats().roomError.empty()) {
    // The room's last word to this computer, until the next: it answered,
    // so the connection is made.
    status = ShownText(Seats().roomError);
  } else if (table_ && table_->status() == QStringLiteral("connecting")) {
    status = Tr("NetworkPanel", "Connecting…");
  } else if (lobby && ready && !table_->EveryOpenSeatTaken()) {
    status = Tr("NetworkPanel", "Waiting for players to join…");
  } else if (seats && ready) {
    status = Tr("NetworkPanel", "Choose an open seat, or watch.");
  }
  netstatus->setText(status);
}

void NetworkPanel::connectbuttonClick() {
  if (!table_) return;
  const std::optional<QUrl> url = TypedUrl(addressedit);
  if (!url) return;
  const QString room = roomedit->text().toUpper();
  if (room.size() != 6) {
    ShowMessage("The room code is six letters.");
    roomedit->setFocus();
    return;
  }
  roomedit->setText(room);
  mode_ = Mode::Seats;
  table_->Join(*url, room.toStdString(), passwordedit->text().toStdString());
  UpdateControls();
  seatlist->setFocus();
}

// The choice is kept for the next game hosted; the password is not.
void NetworkPanel::hostnextbuttonClick() {
  HostPlace place;
  const bool onServer = hostserverbox->isChecked();
  if (onServer) {
    const std::optional<QUrl> url = TypedUrl(serveredit);
    if (!url) return;
    place.server = *url;
  }
  place.password = hostpasswordedit->text().toStdString();
  place_ = std::move(place);
  GameSettings& settings = CurrentSettings();
  const std::string typed = serveredit->text().trimmed().toStdString();
  if (settings.hostOnServer != onServer || (onServer && settings.hostServer != typed)) {
    settings.hostOnServer = onServer;
    if (onServer) settings.hostServer = typed;
    WriteGameSettings(settings);
  }
  hide();
  menu_.mainmenupanel->show();
  if (hostNext_) hostNext_();
}

void NetworkPanel::takeseatbuttonClick() {
  if (table_) table_->TakeSeat(ChosenSeat());
}

void NetworkPanel::watchbuttonClick() {
  hide();
  if (enterGame_) enterGame_();
}

void NetworkPanel::hoststartbuttonClick() {
  hide();
  if (enterGame_) enterGame_();
}

void NetworkPanel::netbackbuttonClick() {
  finder_->Stop();
  if (table_) table_->Leave();
  mode_ = Mode::Join;
  hide();
  menu_.mainmenupanel->show();
}

}  // namespace pastura
