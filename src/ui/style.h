// The look every window of the game shares: teal panels and buttons with bold
// lime Arial captions (Liberation Sans stands in for Arial where it is missing).
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace pastura {

inline const QColor kTeal(0, 128, 128);
inline const QColor kLime(0, 255, 0);

QFont GameFont(int pointSize, bool bold = true);

// Style sheets of the controls that are neither panels nor buttons, so that
// every page and dialog draws them alike: lime text on dark teal.
QString FieldStyle();     // text fields (QLineEdit)
QString ListStyle();      // lists to choose from (QListWidget)
QString DropDownStyle();  // drop-down lists (QComboBox)
QString GroupStyle();     // framed groups with their radio buttons, boxes and labels
QString GameGridStyle();  // the string grids of the pages
QString HighScoreGridStyle();
QString ProgressStyle();  // progress bars (QProgressBar)
// Lime text on whatever lies behind: "QCheckBox", "QRadioButton".
QString LimeTextStyle(const char* widgetClass);
// The race windows' result and bet grids: lime on black, in the 2D window's
// small serif or the 3D window's Arial; their header row is navy.
enum class RaceGridLook { Window2d, Window3d };
QString RaceGridStyle(RaceGridLook look);
inline const QColor kRaceGridHeader(0, 0, 128);
// The 2D window's line-up labels: bold italic black on light grey.
QString LineupLabelStyle();
// Read-only text: the market news (framed), the rules, a dialog's message.
enum class MemoLook { News, Rules, Dialog };
QString MemoStyle(MemoLook look);

// A teal panel with a raised edge.
QFrame* MakePanel(QWidget* parent, const QString& name, const QRect& geometry);
// A lime caption on the panel's teal.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry,
                    int pointSize = 12);
// The two kinds of button: the pages' and dialogs' (Arial 10 pt, a hover
// shade, a dimmed caption when disabled) and the race windows' smaller ones
// (13 pixels, on a 640 x 480 screen).
enum class ButtonLook { Page, Race };

// A teal button with a bold lime caption.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, ButtonLook look = ButtonLook::Page);

}  // namespace pastura
