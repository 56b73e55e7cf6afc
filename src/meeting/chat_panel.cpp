/*
 * Shows the room's chat and its last error in a game across machines, and sends typed lines
 * through the seats' `say` callback. Each panel adds itself to a static list when constructed and
 * removes itself in the destructor, so RedrawAll reaches every live panel. Redraw rebuilds the
 * whole text from Seats().chat each time and hides the panel outside a network game.
 */
#include "meeting/chat_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "game/state.h"
#include "game/table_seats.h"
#include "platform/game_text_qt.h"
#include "platform/translation_qt.h"
#include "ui/style_qt.h"

namespace pastura {

namespace {
constexpr int kNoteHeight = 18;

// A function-local static, so the list exists before the first panel registers.
std::vector<ChatPanel*>& LivePanels() {
  static std::vector<ChatPanel*> panels;
  return panels;
}
}  // namespace

ChatPanel::ChatPanel(QWidget* parent, const QString& name, const QRect& geometry) : QFrame(parent) {
  setObjectName(name);
  setGeometry(geometry);
  // The backing frame covers the panel's own area from its origin, not the parent-relative
  // geometry.
  MakePanel(this, name + QStringLiteral("frame"), QRect(QPoint(0, 0), geometry.size()));
  chatlines = new QPlainTextEdit(this);
  chatlines->setObjectName(QStringLiteral("chatlines"));
  // The 44 pixels below the log leave room for the entry field. With the bet page's 110-pixel
  // height, the log is 66 high.
  chatlines->setGeometry(6, 6, geometry.width() - 12, geometry.height() - 44);
  chatlines->setReadOnly(true);
  chatlines->setFocusPolicy(Qt::NoFocus);
  chatlines->setFont(GameFont(9, false));
  chatlines->setStyleSheet(MemoStyle(MemoLook::News));
  chatnote = MakeCaption(
      this, QString(),
      QRect(6, geometry.height() - 36 - kNoteHeight, geometry.width() - 12, kNoteHeight), 9);
  chatnote->setObjectName(QStringLiteral("chatnote"));
  chatnote->setStyleSheet(QStringLiteral("color: #ff6060;"));
  chatnote->hide();
  chatfield = new QLineEdit(this);
  chatfield->setObjectName(QStringLiteral("chatfield"));
  chatfield->setGeometry(6, geometry.height() - 32, geometry.width() - 12, 26);
  chatfield->setMaxLength(120);
  chatfield->setFont(GameFont(10));
  chatfield->setStyleSheet(FieldStyle());
  chatfield->setPlaceholderText(Tr("ChatPanel", "Say something and press Enter"));
  AcceptNameCharactersOnly(chatfield);
  connect(chatfield, &QLineEdit::returnPressed, this, &ChatPanel::Say);
  LivePanels().push_back(this);
  // Called once here so the panel's visibility and text match the current seat state before any
  // later redraw.
  Redraw();
}

ChatPanel::~ChatPanel() {
  auto& panels = LivePanels();
  panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
}

void ChatPanel::Redraw() {
  setVisible(Seats().network);
  if (!Seats().network) return;
  QString text;
  using Kind = TableSeats::ChatLine::Kind;
  for (const TableSeats::ChatLine& line : Seats().chat) {
    // Only seats 1..10 are named; any other seat is shown as a watcher.
    const QString who = line.seat >= 1 && line.seat <= 10 ? ShownName(PlayerName(line.seat))
                                                          : Tr("ChatPanel", "Watcher");
    switch (line.kind) {
      case Kind::Said:
        text += who + QStringLiteral(": ") + ShownName(line.text);
        break;
      case Kind::Joined:
        text += Tr("ChatPanel", "%1 joined.").arg(who);
        break;
      case Kind::Left:
        text += Tr("ChatPanel", "%1 left.").arg(who);
        break;
      case Kind::Back:
        text += Tr("ChatPanel", "%1 is back.").arg(who);
        break;
    }
    text += QLatin1Char('\n');
  }
  chatlines->setPlainText(text);
  // Jumps to the newest line after each rebuild.
  chatlines->verticalScrollBar()->setValue(chatlines->verticalScrollBar()->maximum());
  // The room's last error, in one line above the field, until the next.
  const bool error = !Seats().roomError.empty();
  chatnote->setVisible(error);
  SetElidedText(chatnote, error ? ShownText(Seats().roomError) : QString());
  // While an error shows, the log shrinks by the note's height so they don't overlap; without an
  // error it grows back.
  chatlines->resize(chatlines->width(), height() - 44 - (error ? kNoteHeight : 0));
}

void ChatPanel::RedrawAll() {
  for (ChatPanel* panel : LivePanels()) panel->Redraw();
}

void ChatPanel::Say() {
  const std::string text = TypedText(chatfield->text().trimmed());
  // Blank or space-only input, or no `say` callback, leaves the field as typed.
  if (text.empty() || !Seats().say) return;
  Seats().say(text);
  chatfield->clear();
}

}  // namespace pastura
