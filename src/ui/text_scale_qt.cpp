#include "ui/text_scale_qt.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace pastura {

namespace {

constexpr const char* kBaseFont = "textScaleBaseFont";
constexpr const char* kBaseGeometry = "textScaleBaseGeometry";
constexpr const char* kPercent = "textScalePercent";

// The frame and padding a button draws around its caption.
constexpr int kButtonMargin = 12;
constexpr int kButtonFrame = 6;
// What a grid's cell keeps free either side of its text.
constexpr int kGridCellPadding = 3;

QString Caption(const QWidget* w) {
  QString text;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  text.remove(QLatin1Char('&'));
  return text;
}

int LinesWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The size a font was made with, kept the first time the text is scaled.
QFont BaseFont(QWidget* w) {
  const QVariant kept = w->property(kBaseFont);
  if (kept.isValid()) return kept.value<QFont>();
  // Only a font set on the widget itself is its own; the rest it inherits.
  const QFont own = w->font();
  w->setProperty(kBaseFont, own);
  w->setProperty(kBaseGeometry, w->geometry());
  return own;
}

QFont Scaled(QFont font, double factor) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  }
  return font;
}

// Where `w` may stand at `size`: about its middle (a button) or from its
// left (a caption, a box), else from its right; inside its parent and clear
// of the neighbours it was made clear of. An empty rectangle when nowhere.
QRect RoomFor(const QWidget* w, QSize size) {
  const QWidget* parent = w->parentWidget();
  const QRect base = w->property(kBaseGeometry).toRect();
  if (!parent || !base.isValid()) return {};
  // A page not shown may not have been given its size yet: its controls
  // still have their room.
  const QRect inside = QRect(QPoint(0, 0), parent->size()).united(base);
  const bool centred = qobject_cast<const QPushButton*>(w) != nullptr;
  const int grewX = size.width() - base.width();
  const int grewY = size.height() - base.height();
  std::vector<QRect> places;
  if (centred)
    places.emplace_back(base.x() - grewX / 2, base.y() - grewY / 2, size.width(), size.height());
  places.emplace_back(base.x(), base.y() - (centred ? grewY / 2 : 0), size.width(), size.height());
  places.emplace_back(base.right() + 1 - size.width(), base.y() - (centred ? grewY / 2 : 0),
                      size.width(), size.height());
  places.emplace_back(base.x(), base.y(), size.width(), size.height());
  for (const QRect& place : places) {
    if (!inside.contains(place)) continue;
    bool clear = true;
    for (const QObject* o : parent->children()) {
      const auto* other = qobject_cast<const QWidget*>(o);
      if (!other || other == w || other->isWindow()) continue;
      const QVariant b = other->property(kBaseGeometry);
      const QRect theirs = b.isValid() ? b.toRect() : other->geometry();
      if (theirs.intersects(base)) continue;  // made overlapping: not a neighbour
      if (theirs.intersects(place)) {
        clear = false;
        break;
      }
    }
    if (clear) return place;
  }
  return {};
}

// A grid keeps its columns and rows (the pages' own); its text grows as far
// as every header and cell still fits them.
void FitGrid(QTableWidget* grid) {
  QHeaderView* header = grid->horizontalHeader();
  const QVariant gridBase = grid->property(kBaseFont);
  const QVariant headerBase = header->property(kBaseFont);
  if (!gridBase.isValid()) return;
  const int percent = grid->property(kPercent).toInt();
  for (int p = std::max(percent, 100); p >= 100; p -= 5) {
    grid->setFont(Scaled(gridBase.value<QFont>(), p / 100.0));
    if (headerBase.isValid()) header->setFont(Scaled(headerBase.value<QFont>(), p / 100.0));
    if (p == 100 || GridTextWidthOver(grid) <= 0) return;
  }
}

void Fit(QWidget* w) {
  const QVariant base = w->property(kBaseGeometry);
  if (!base.isValid()) return;
  const QRect made = base.toRect();
  const int percent = w->property(kPercent).toInt();
  const QFont baseFont = w->property(kBaseFont).value<QFont>();
  // From the size asked down to the size it was made with, the largest text
  // that finds room.
  for (int p = std::max(percent, 100); p >= 100; p -= 5) {
    w->setFont(Scaled(baseFont, p / 100.0));
    const QSize needed(std::max(made.width(), TextWidthNeeded(w)),
                       std::max(made.height(), TextHeightNeeded(w)));
    if (needed == made.size()) {
      w->setGeometry(made);
      return;
    }
    if (const QRect room = RoomFor(w, needed); room.isValid()) {
      w->setGeometry(room);
      return;
    }
  }
  w->setGeometry(made);
}

}  // namespace

int GridTextWidthOver(const QTableWidget* grid) {
  const QFontMetrics cell(grid->font());
  const QFontMetrics head(grid->horizontalHeader()->font());
  int over = 0;
  for (int r = 0; r < grid->rowCount(); ++r) {
    if (!grid->isRowHidden(r)) over = std::max(over, cell.height() - grid->rowHeight(r));
  }
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (grid->isColumnHidden(c)) continue;
    const int room = grid->columnWidth(c) - 2 * kGridCellPadding;
    if (!grid->horizontalHeader()->isHidden()) {
      const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
      over = std::max(over, head.horizontalAdvance(title) - room);
    }
    for (int r = 0; r < grid->rowCount(); ++r) {
      if (grid->isRowHidden(r)) continue;
      if (const QTableWidgetItem* item = grid->item(r, c))
        over = std::max(over, cell.horizontalAdvance(item->text()) - room);
    }
  }
  return over;
}

namespace {
// Whether a label lays its text out as markup rather than as plain lines.
bool DrawsMarkup(const QLabel* label) {
  return label->textFormat() == Qt::RichText ||
         (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}
}  // namespace

int TextWidthNeeded(const QWidget* w) {
  const QString text = Caption(w);
  if (text.isEmpty()) return 0;
  const QFontMetrics metrics(w->font());
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
    return w->sizeHint().width();
  if (qobject_cast<const QAbstractButton*>(w)) return LinesWidth(metrics, text) + kButtonMargin;
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->wordWrap() || !label->pixmap().isNull()) return 0;
    if (DrawsMarkup(label)) {
      QTextDocument document;
      document.setDefaultFont(label->font());
      document.setHtml(text);
      document.setDocumentMargin(0);
      return static_cast<int>(std::ceil(document.idealWidth())) + 2 * label->margin() +
             label->indent() + 2 * label->frameWidth();
    }
    return LinesWidth(metrics, text) + 2 * label->margin() + 2 * label->frameWidth() +
           std::max(0, label->indent());
  }
  return 0;
}

int TextHeightNeeded(const QWidget* w) {
  const QString text = Caption(w);
  if (text.isEmpty()) return 0;
  const QFontMetrics metrics(w->font());
  const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
    return std::max(metrics.height(), w->sizeHint().height() - 4);
  if (qobject_cast<const QAbstractButton*>(w)) return lines * metrics.height() + kButtonFrame;
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (!label->pixmap().isNull()) return 0;
    if (label->wordWrap()) return label->heightForWidth(label->width());
    if (DrawsMarkup(label)) return 0;
    return lines * metrics.height();
  }
  return 0;
}

void ScaleText(QWidget* root, int percent) {
  if (!root) return;
  QList<QWidget*> all = root->findChildren<QWidget*>();
  all.prepend(root);
  for (QWidget* w : all) {
    if (w != root && w->isWindow()) continue;
    // Fonts a widget inherits follow its parent's; only its own are scaled.
    if (!w->testAttribute(Qt::WA_SetFont) && !w->property(kBaseFont).isValid()) continue;
    const QFont base = BaseFont(w);
    w->setProperty(kPercent, percent);
    w->setFont(Scaled(base, percent / 100.0));
  }
  FitTexts(root);
}

void FitTexts(QWidget* root) {
  if (!root) return;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const QVariant percent = w->property(kPercent);
    if (!percent.isValid()) continue;
    if (auto* grid = qobject_cast<QTableWidget*>(w)) {
      FitGrid(grid);
      continue;
    }
    // Buttons and captions are placed; the parts of a grid or a list follow it.
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
    bool part = false;
    for (const QWidget* up = w->parentWidget(); up && !part; up = up->parentWidget())
      part = qobject_cast<const QAbstractScrollArea*>(up) != nullptr;
    if (part) continue;
    if (percent.toInt() <= 100 && !qobject_cast<QTableWidget*>(w)) {
      // At the size they were made with, the controls stand where they were made.
      w->setGeometry(w->property(kBaseGeometry).toRect());
      continue;
    }
    Fit(w);
  }
}

}  // namespace pastura
