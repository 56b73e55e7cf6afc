#include "platform/game_text_qt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTextDocument>
#include <QValidator>
#include <cmath>
#include <cstdio>

#include "game/cp1252.h"
#include "platform/translation_qt.h"

namespace pastura {

namespace {

QString NameCharacters(const QString& text) {
  QString kept;
  for (const QChar ch : text.normalized(QString::NormalizationForm_C)) {
    if (TypedNameByte(ch.unicode())) kept += ch;
  }
  return kept;
}

// Drops what a name cannot hold instead of refusing the whole edit, so a
// pasted "Łukasz" still gives "ukasz" and the cursor stays where it was.
class NameCharacterFilter : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    const QString before = NameCharacters(input.left(pos));
    input = before + NameCharacters(input.mid(pos));
    pos = static_cast<int>(before.size());
    return Acceptable;
  }
};

}  // namespace

QString ShownText(std::string_view bytes) {
  return TranslatedRuleLines(ShownName(bytes));
}

QString ShownOdds(std::string_view written) {
  const QString text = ShownName(written).trimmed();
  bool number = false;
  const double odds = text.toDouble(&number);  // the rules write a C decimal
  if (!number || !(std::fabs(odds) < 1e9)) return ShownText(written);
  // As the last heat's grid and the offers write them.
  char oneDecimal[32];
  std::snprintf(oneDecimal, sizeof oneDecimal, "%.1f", odds);
  return ShownText(oneDecimal);
}

QString ShownName(std::string_view bytes) {
  QString shown;
  shown.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char b : bytes) {
    shown += QChar(static_cast<char16_t>(Cp1252Char(static_cast<unsigned char>(b))));
  }
  return shown;
}

std::string GameBytes(const QString& shown) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(shown.size()));
  for (const QChar ch : shown) {
    if (const auto b = Cp1252Byte(ch.unicode())) bytes += *b;
  }
  return bytes;
}

std::string TypedText(const QString& typed) {
  std::string bytes;
  for (const QChar ch : typed.normalized(QString::NormalizationForm_C)) {
    if (const auto b = TypedNameByte(ch.unicode())) bytes += *b;
  }
  return bytes;
}

void AcceptNameCharactersOnly(QLineEdit* box) {
  box->setValidator(new NameCharacterFilter(box));
}

QString PlainTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  // As markup that says the text, so that the tip shows it as written.
  return QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

void SetElidedText(QLabel* label, const QString& text) {
  const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
  const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, room);
  label->setText(shown);
  label->setToolTip(shown == text ? QString() : PlainTip(text));
}

void TipCutLines(QListWidget* list) {
  const QFontMetrics metrics(list->font());
  // The text's own margins and the lines' padding, each side.
  const int margins =
      2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1 + 3);
  const int room = list->contentsRect().width() - margins;
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    item->setToolTip(metrics.horizontalAdvance(item->text()) > room ? PlainTip(item->text())
                                                                    : QString());
  }
}

}  // namespace pastura
