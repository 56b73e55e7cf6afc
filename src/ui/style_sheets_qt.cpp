#include "ui/style_sheets_qt.h"

#include <array>
#include <utility>

namespace pastura {

QString Themed(QString sheet) {
  // Longer names first, so that "@header" is not read as "@head…".
  static const std::array<std::pair<QLatin1StringView, const QColor*>, 8> colours = {{
      {QLatin1StringView("@headertext"), &kThemeHeaderText},
      {QLatin1StringView("@header"), &kThemeHeader},
      {QLatin1StringView("@panel"), &kTeal},
      {QLatin1StringView("@field"), &kThemeField},
      {QLatin1StringView("@text"), &kLime},
      {QLatin1StringView("@line"), &kThemeLine},
      {QLatin1StringView("@edge"), &kThemeEdge},
      {QLatin1StringView("@mark"), &kThemeFocus},
  }};
  for (const auto& [name, colour] : colours) sheet.replace(name, colour->name());
  return sheet;
}

QString ScrollBarStyle() {
  // Drawn in the theme instead of the system's white: a groove of the grid
  // lines' colour, a handle of the frames', no arrow buttons.
  return Themed(QStringLiteral(
      "QScrollBar:vertical { background: @line; width: 12px; margin: 0; border: none; }"
      "QScrollBar:horizontal { background: @line; height: 12px; margin: 0; border: none; }"
      "QScrollBar::handle { background: @edge; border: 1px solid @field; border-radius: 4px; }"
      "QScrollBar::handle:vertical { min-height: 20px; }"
      "QScrollBar::handle:horizontal { min-width: 20px; }"
      "QScrollBar::handle:hover { background: @text; }"
      "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
      "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"));
}

QString FieldStyle() {
  return Themed(
      QStringLiteral("QLineEdit { background-color: @field; color: @text; border: 1px solid @edge;"
                     " selection-background-color: @edge; }"
                     "QLineEdit:focus { border-color: @text; }"));
}

QString ListStyle() {
  return Themed(QStringLiteral(
             "QListWidget { background-color: @field; color: @text; border: 1px solid @edge; }"
             "QListWidget::item { padding: 3px; }"
             "QListWidget::item:selected, QListWidget::item:hover { background-color: @edge; }"
             "QListWidget:focus { border-color: @text; }")) +
         ScrollBarStyle();
}

QString DropDownStyle() {
  return Themed(QStringLiteral(
             "QComboBox { background-color: @field; color: @text; border: 1px solid @edge; }"
             "QComboBox QAbstractItemView { background-color: @field; color: @text;"
             " selection-background-color: @edge; }"
             "QComboBox:focus { border: 2px solid @text; }")) +
         ScrollBarStyle();
}

QString GroupStyle() {
  return Themed(
      QStringLiteral("QGroupBox { color: @text; border: 1px solid @edge; margin-top: 7px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
                     "QRadioButton, QCheckBox, QLabel { color: @text; }"
                     // The keyboard's place shows as on the other choices of the game.
                     "QRadioButton:focus, QCheckBox:focus { color: @mark; }"));
}

QString SliderStyle() {
  // A frame that lights up with the focus; the groove and the handle stay
  // the toolkit's own.
  return Themed(
      QStringLiteral("QSlider { border: 2px solid transparent; }"
                     "QSlider:focus { border: 2px solid @text; }"));
}

QString GameGridStyle() {
  return Themed(QStringLiteral(
             "QTableWidget { background-color: @field; color: @text; gridline-color: @line;"
             " border: 1px solid @edge; }"
             "QTableWidget::item:selected { background-color: @edge; color: @mark; }"
             "QHeaderView { background-color: @header; }"
             "QHeaderView::section { background-color: @header; color: @headertext;"
             " border: none; border-right: 1px solid @line; border-bottom: 1px solid @line;"
             " padding: 0 2px; }"
             "QTableWidget:focus { border-color: @text; }"
             "QTableCornerButton::section { background-color: @header; border: none; }")) +
         ScrollBarStyle();
}

QString HighScoreGridStyle() {
  return Themed(QStringLiteral(
             "QTableWidget { background-color: @field; color: @text; gridline-color: @line; }")) +
         ScrollBarStyle();
}

QString ProgressStyle() {
  return Themed(
      QStringLiteral("QProgressBar { border: 1px solid @text; background: @header; }"
                     "QProgressBar::chunk { background: @text; }"));
}

QString RaceGridStyle(RaceGridLook) {
  // Both race windows draw their grids alike, in the pages' grid colours.
  return Themed(QStringLiteral("QTableWidget { background-color: @field; color: @text;"
                               " gridline-color: @line; font-family: '%1'; font-size: %2px;"
                               " border: 1px solid @edge; }")
                    .arg(kThemeFamily)
                    .arg(kRaceGridTextPx));
}

QString LineupLabelStyle() {
  return Themed(QStringLiteral("QLabel { background-color: @field; color: @text;"
                               " font-family: '%1'; font-weight: bold; font-size: 12px;"
                               " padding-left: 3px; }")
                    .arg(kThemeFamily));
}

QString RaceBoardStyle() {
  return Themed(QStringLiteral("QLabel { background-color: @field; color: @text;"
                               " font-family: '%1'; font-weight: bold; font-size: 13px;"
                               " border: 1px solid @edge; padding: 0 4px; }")
                    .arg(kThemeFamily));
}

QString FinishCallStyle() {
  return Themed(QStringLiteral("QLabel { background-color: @field; color: @mark;"
                               " font-family: '%1'; font-weight: bold; font-size: 22px;"
                               " border: 2px solid @text; padding: 0 8px; }")
                    .arg(kThemeFamily));
}

QString LimeTextStyle(const char* widgetClass) {
  // A check box or radio button with the focus turns pale yellow, so the
  // keyboard's place shows without moving the text.
  const QString cls = QString::fromLatin1(widgetClass);
  return cls + Themed(QStringLiteral(" { color: @text; }")) + cls +
         Themed(QStringLiteral(":focus { color: @mark; }"));
}

QString MemoStyle(MemoLook look) {
  switch (look) {
    case MemoLook::News:
      return Themed(QStringLiteral("QPlainTextEdit { background-color: @field; color: @text;"
                                   " border: 1px solid @edge; }")) +
             ScrollBarStyle();
    case MemoLook::Rules:
      return Themed(QStringLiteral("QPlainTextEdit { background-color: @field; color: @text; }")) +
             ScrollBarStyle();
    case MemoLook::Dialog:
      break;
  }
  return Themed(QStringLiteral("QPlainTextEdit { background-color: @panel; color: @text; }")) +
         ScrollBarStyle();
}

}  // namespace pastura
