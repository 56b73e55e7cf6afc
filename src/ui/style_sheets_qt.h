// The game's one theme: its font family, its colours and the style sheets of
// every control, kept in one place so that every page, dialog and race
// window draws alike. Sheets are written with the colours' names ("@field",
// "@text") and filled from the one table of colours by `Themed`.
#pragma once

#include <QColor>
#include <QString>

namespace pastura {

// The one family every caption, grid and race board is drawn in. Liberation
// Sans has the metrics of Arial, which the pages' captions were laid out for.
inline const QString kThemeFamily = QStringLiteral("Liberation Sans");

// The colours of the theme.
inline const QColor kTeal(0, 128, 128);               // @panel: panels, dialogs, buttons
inline const QColor kLime(0, 255, 0);                 // @text: captions and cell text
inline const QColor kThemeField(0, 72, 72);           // @field: fields, lists, grids
inline const QColor kThemeHeader(0, 96, 96);          // @header: headers of grids and boards
inline const QColor kThemeHeaderText(255, 255, 255);  // @headertext
inline const QColor kThemeLine(0, 128, 128);          // @line: grid lines, scroll grooves
inline const QColor kThemeEdge(0, 160, 160);          // @edge: frames, selections, handles
inline const QColor kThemeFocus(255, 255, 128);       // @mark: the keyboard's place, picks

// `sheet` with every "@name" of a theme colour replaced by the colour.
QString Themed(QString sheet);

// Style sheets of the controls that are neither panels nor buttons. Every
// sheet of a control that scrolls carries the theme's scroll bars.
QString FieldStyle();     // text fields (QLineEdit)
QString ListStyle();      // lists to choose from (QListWidget)
QString DropDownStyle();  // drop-down lists (QComboBox)
QString GroupStyle();     // framed groups with their radio buttons, boxes and labels
QString SliderStyle();    // sliders (the settings' volumes)
QString GameGridStyle();  // the string grids of the pages
QString HighScoreGridStyle();
QString ProgressStyle();   // progress bars (QProgressBar)
QString ScrollBarStyle();  // scroll bars, in the sheet of what scrolls
// The text of `widgetClass` ("QCheckBox", "QRadioButton") in the theme.
QString LimeTextStyle(const char* widgetClass);
// The race windows' result and bet grids: the pages' grid colours, with the
// header row in the grids' header colour (kRaceGridHeader).
enum class RaceGridLook { Window2d, Window3d };
QString RaceGridStyle(RaceGridLook look);
inline const QColor kRaceGridHeader = kThemeHeader;
// Pixel size of the race grids' text, which fits their 14-pixel rows.
inline constexpr int kRaceGridTextPx = 11;
// The 2D window's line-up labels and its boards over the track.
QString LineupLabelStyle();
// The 2D window's running order over the track and its call of the finish.
QString RaceBoardStyle();
QString FinishCallStyle();
// Read-only text: the market news (framed), the rules, a dialog's message.
enum class MemoLook { News, Rules, Dialog };
QString MemoStyle(MemoLook look);

}  // namespace pastura
