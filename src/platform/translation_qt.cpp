#include "platform/translation_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/rule_texts_qt.h"

namespace pastura {

namespace {

const char* const kRuleContext = "RuleText";

// What a shown text was made from, so that it can be made again in another
// language.
struct Made {
  QByteArray context;  // empty: a rules' text
  QByteArray english;
  QByteArray disambiguation;
  int n = -1;
  QString ruleText;  // a rules' text as the rules wrote it
};

struct Pattern {
  QRegularExpression match;
  const char* english;
  QString asWritten;
  QString ruleTexts;
  qsizetype words = 0;  // characters outside the places
};

struct Languages {
  QString current = QStringLiteral("en");
  std::unique_ptr<QTranslator> game;
  std::unique_ptr<QTranslator> qtBase;
  QLocale locale{QLocale::English};
  // Shown text -> what it was made from, for the texts made in this language.
  QHash<QString, Made> made;
  // Rules' text -> shown text, in this language.
  QHash<QString, QString> ruleCache;
  QHash<QString, bool> fixedTexts;
  std::vector<Pattern> patterns;
};

Languages& State() {
  static Languages languages;
  return languages;
}

void BuildCatalog(Languages& l) {
  if (!l.fixedTexts.isEmpty()) return;
  static const QRegularExpression place(QStringLiteral("%([1-9])"));
  for (const RuleText& text : RuleTexts()) {
    const QString english = QString::fromUtf8(text.english);
    if (!english.contains(place)) {
      l.fixedTexts.insert(english, true);
      continue;
    }
    // The pattern's words exactly, each place any text at all.
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (auto it = place.globalMatch(english); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      expression += QRegularExpression::escape(english.mid(from, m.capturedStart() - from));
      expression += QStringLiteral("(?<p%1>.*?)").arg(m.captured(1));
      from = m.capturedEnd();
    }
    expression += QRegularExpression::escape(english.mid(from)) + QStringLiteral("$");
    l.patterns.push_back(
        // A place never spans lines: a memo's lines are each a text of their own.
        {QRegularExpression(expression), text.english, QString::fromLatin1(text.asWritten),
         QString::fromLatin1(text.ruleTexts), english.size() - 2 * english.count(place)});
  }
  // A pattern that holds rules' texts of its own first ("%1. It was moved
  // aside as %2.", whose %1 is a file problem with its numbers, before the
  // problem's own pattern, whose last number would take the rest); then
  // the one with the most words: "Player: %1   Money: %2" before
  // "Player: %1", which would take the whole rest as the name.
  std::stable_sort(l.patterns.begin(), l.patterns.end(), [](const Pattern& a, const Pattern& b) {
    if (a.ruleTexts.isEmpty() != b.ruleTexts.isEmpty()) return !a.ruleTexts.isEmpty();
    return a.words > b.words;
  });
}

// A whole number in thousands as the language groups them, from four digits
// in every language: sums of money stand in columns beside each other, and a
// "3150" among "25.000"s reads as a different kind of number. (QLocale leaves
// four Spanish digits whole and gets five wrong past a million, "1250.000",
// so the grouping is done here.)
QString GroupedNumber(const QString& digits, const Languages& l) {
  const bool negative = digits.startsWith(QLatin1Char('-'));
  const QString bare = negative ? digits.mid(1) : digits;
  QString grouped = bare;
  if (bare.size() >= 4) {
    for (qsizetype at = bare.size() - 3; at > 0; at -= 3)
      grouped.insert(at, l.locale.groupSeparator());
  }
  return negative ? l.locale.negativeSign() + grouped : grouped;
}

bool IsWholeNumber(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^-?[1-9][0-9]*$|^0$"));
  return whole.match(text).hasMatch();
}

bool IsDecimal(const QString& text) {
  static const QRegularExpression real(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
  return real.match(text).hasMatch();
}

QString TranslateRuleLine(const QString& english, Languages& l);

bool MatchesAPattern(const QString& text, const Languages& l) {
  return std::any_of(l.patterns.begin(), l.patterns.end(),
                     [&text](const Pattern& p) { return p.match.match(text).hasMatch(); });
}

// A name or number the rules put into a text, as the language writes it.
QString ShownPart(const QString& part, bool asWritten, bool ruleText, Languages& l) {
  static const QRegularExpression real(QStringLiteral("^-?[0-9]+\\.([0-9]+)$"));
  if (!asWritten) {
    if (IsWholeNumber(part)) return GroupedNumber(part, l);
    if (const QRegularExpressionMatch m = real.match(part); m.hasMatch()) {
      return l.locale.toString(part.toDouble(), 'f', static_cast<int>(m.capturedLength(1)));
    }
  }
  // A condition inside a longer text is the rules' text too; a name that
  // reads like one stays the name.
  if (ruleText && l.fixedTexts.contains(part)) {
    return QCoreApplication::translate(kRuleContext, part.toUtf8().constData());
  }
  // The system's reason as the C library writes it ("Permission denied"):
  // the catalog holds it as the game writes it, with a small first letter.
  if (ruleText && !part.isEmpty() && part.front().isUpper()) {
    QString small = part;
    small.front() = small.front().toLower();
    if (l.fixedTexts.contains(small)) {
      QString shown = QCoreApplication::translate(kRuleContext, small.toUtf8().constData());
      if (!shown.isEmpty()) shown.front() = shown.front().toUpper();
      return shown;
    }
  }
  // A problem inside a longer text ("pastura.dat: is 12 bytes, ... It was
  // moved aside as ..."): itself a text made with names and numbers.
  if (ruleText && MatchesAPattern(part, l)) return TranslateRuleLine(part, l);
  return part;
}

// A problem said as a sentence of its own: a text of the catalog with a
// full stop after it.
bool EndsASentence(const QString& english, const Languages& l) {
  if (!english.endsWith(QLatin1Char('.')) || english.size() < 2) return false;
  const QString before = english.chopped(1);
  return !before.endsWith(QLatin1Char('.')) &&
         (l.fixedTexts.contains(before) || MatchesAPattern(before, l));
}

QString TranslateRuleLine(const QString& english, Languages& l) {
  if (english.trimmed().isEmpty()) return english;
  // A number alone (a grid's cell, a label's figure).
  if (IsWholeNumber(english)) return GroupedNumber(english, l);
  if (IsDecimal(english)) return ShownPart(english, false, false, l);
  if (l.fixedTexts.contains(english)) {
    return QCoreApplication::translate(kRuleContext, english.toUtf8().constData());
  }
  for (const Pattern& p : l.patterns) {
    const QRegularExpressionMatch m = p.match.match(english);
    if (!m.hasMatch()) continue;
    QString shown = QCoreApplication::translate(kRuleContext, p.english);
    QString result;
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown[i] == QLatin1Char('%') && i + 1 < shown.size() &&
          shown[i + 1] >= QLatin1Char('1') && shown[i + 1] <= QLatin1Char('9')) {
        const QString name = QStringLiteral("p") + shown[i + 1];
        result += ShownPart(m.captured(name), p.asWritten.contains(shown[i + 1]),
                            p.ruleTexts.contains(shown[i + 1]), l);
        ++i;
      } else {
        result += shown[i];
      }
    }
    return result;
  }
  if (EndsASentence(english, l)) return TranslateRuleLine(english.chopped(1), l) + QLatin1Char('.');
  return english;
}

void Remember(const QString& shown, Made made) {
  State().made.insert(shown, std::move(made));
}

QString MakeAgain(const Made& m) {
  if (m.context.isEmpty()) return TranslatedRuleLines(m.ruleText);
  return Tr(m.context.constData(), m.english.constData(),
            m.disambiguation.isEmpty() ? nullptr : m.disambiguation.constData(), m.n);
}

// What the walk over the open windows knows of the language before.
struct Before {
  QHash<QString, Made> made;
  bool english = true;
};

// The line again in the language in use, or nothing when it was not made by
// Tr or ShownText. English rules' texts are their own source.
std::optional<QString> LineAgain(const QString& line, const Before& before) {
  if (const auto it = before.made.constFind(line); it != before.made.constEnd()) {
    return MakeAgain(*it);
  }
  if (before.english && RuleTextKnown(line)) return TranslatedRuleText(line);
  return std::nullopt;
}

// The text again in the language in use, or the text itself when it was not
// made by Tr or ShownText.
QString Again(const QString& text, const Before& before) {
  if (text.isEmpty()) return text;
  if (auto again = LineAgain(text, before)) return *again;
  // A memo: each line on its own.
  if (text.contains(QLatin1Char('\n'))) {
    QStringList lines = text.split(QLatin1Char('\n'));
    bool changed = false;
    for (QString& line : lines) {
      if (auto again = LineAgain(line, before)) {
        line = *again;
        changed = true;
      }
    }
    if (changed) return lines.join(QLatin1Char('\n'));
  }
  return text;
}

void Walk(QWidget* root, const Before& before) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->toolTip().isEmpty()) w->setToolTip(Again(w->toolTip(), before));
    if (w->isWindow() && !w->windowTitle().isEmpty()) {
      w->setWindowTitle(Again(w->windowTitle(), before));
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(Again(label->text(), before));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      button->setText(Again(button->text(), before));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      group->setTitle(Again(group->title(), before));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
      const QString text = memo->toPlainText();
      const QString again = Again(text, before);
      if (again != text) memo->setPlainText(again);
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < box->count(); ++i) box->setItemText(i, Again(box->itemText(i), before));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        list->item(i)->setText(Again(list->item(i)->text(), before));
      }
    } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < grid->columnCount(); ++c) {
        if (QTableWidgetItem* h = grid->horizontalHeaderItem(c)) {
          h->setText(Again(h->text(), before));
          h->setToolTip(Again(h->toolTip(), before));
        }
      }
      for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
          if (QTableWidgetItem* item = grid->item(r, c)) {
            item->setText(Again(item->text(), before));
            if (!item->toolTip().isEmpty()) item->setToolTip(Again(item->toolTip(), before));
          }
        }
      }
    }
  }
}

}  // namespace

QStringList GameLanguages() {
  return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es")};
}

QString SystemLanguage() {
  for (const QString& wanted : QLocale::system().uiLanguages()) {
    const QString code = wanted.left(2).toLower();
    if (GameLanguages().contains(code)) return code;
  }
  return QStringLiteral("en");
}

QString CurrentLanguage() {
  return State().current;
}

void SetLanguage(const QString& code) {
  Languages& l = State();
  BuildCatalog(l);
  const QString chosen = GameLanguages().contains(code) ? code : SystemLanguage();
  if (chosen == l.current && (chosen == QLatin1String("en") || l.game)) return;
  const bool wasEnglish = l.current == QLatin1String("en");
  if (l.game) QCoreApplication::removeTranslator(l.game.get());
  if (l.qtBase) QCoreApplication::removeTranslator(l.qtBase.get());
  l.game.reset();
  l.qtBase.reset();
  l.current = chosen;
  l.locale = chosen == QLatin1String("en") ? QLocale(QLocale::English) : QLocale(chosen);
  if (chosen != QLatin1String("en")) {
    auto game = std::make_unique<QTranslator>();
    if (game->load(QStringLiteral(":/i18n/pastura3_%1.qm").arg(chosen))) {
      l.game = std::move(game);
      QCoreApplication::installTranslator(l.game.get());
    }
    auto qtBase = std::make_unique<QTranslator>();
    if (qtBase->load(QStringLiteral("qtbase_%1").arg(chosen),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      l.qtBase = std::move(qtBase);
      QCoreApplication::installTranslator(l.qtBase.get());
    }
  }
  l.ruleCache.clear();
  const Before before{std::exchange(l.made, {}), wasEnglish};
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    for (QWidget* top : QApplication::topLevelWidgets()) Walk(top, before);
    // Windows that lay out by their captions' widths do it now, with the new
    // captions in place, rather than at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  // What the windows made and no longer show is remembered in the new
  // language too: the text of a hidden panel is shown again as it is.
  for (const Made& m : before.made) MakeAgain(m);
}

QString Tr(const char* context, const char* english, const char* disambiguation, int n) {
  const QString shown = QCoreApplication::translate(context, english, disambiguation, n);
  Remember(shown, {context, english, disambiguation, n, {}});
  return shown;
}

QString TranslatedRuleText(const QString& english) {
  Languages& l = State();
  if (l.current == QLatin1String("en")) return english;
  BuildCatalog(l);
  if (const auto it = l.ruleCache.constFind(english); it != l.ruleCache.constEnd()) return *it;
  QString shown = TranslateRuleLine(english, l);
  // Texts with names and numbers are many: the cache keeps a screenful.
  if (l.ruleCache.size() > 4096) l.ruleCache.clear();
  l.ruleCache.insert(english, shown);
  if (shown != english) Remember(shown, {{}, {}, {}, -1, english});
  return shown;
}

QString TranslatedRuleLines(const QString& english) {
  if (!english.contains(QLatin1Char('\n'))) return TranslatedRuleText(english);
  QStringList lines = english.split(QLatin1Char('\n'));
  for (QString& line : lines) line = TranslatedRuleText(line);
  return lines.join(QLatin1Char('\n'));
}

bool RuleTextKnown(const QString& english) {
  Languages& l = State();
  BuildCatalog(l);
  if (l.fixedTexts.contains(english)) return true;
  if (EndsASentence(english, l)) return true;
  for (const Pattern& p : l.patterns) {
    if (p.match.match(english).hasMatch()) return true;
  }
  return false;
}

}  // namespace pastura
