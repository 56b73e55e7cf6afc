// The look every window of the game shares: teal panels and buttons with bold
// lime captions in the theme's family (style_sheets_qt.h holds the theme).
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/style_sheets_qt.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pastura {

QFont GameFont(int pointSize, bool bold = true);

// A teal panel with a raised edge.
QFrame* MakePanel(QWidget* parent, const QString& name, const QRect& geometry);
// A lime caption on the panel's teal.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& geometry,
                    int pointSize = 12);
// The two kinds of button: the pages' and dialogs' (10 pt, a hover
// shade, a dimmed caption when disabled) and the race windows' smaller ones
// (13 pixels, on a 640 x 480 screen).
enum class ButtonLook { Page, Race };

// A teal button with a bold lime caption.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, ButtonLook look = ButtonLook::Page);
// A choice of a group with bold lime 10 pt words.
QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text,
                        const QRect& geometry);

}  // namespace pastura
