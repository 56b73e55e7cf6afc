// The rules' texts as the windows show them, and typed names as the rules
// keep them. The rules hold every text as Windows-1252 bytes (game/cp1252.h);
// a window never hands them to Qt as UTF-8 or Latin-1.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QListWidget;

namespace pastura {

// A rules' text as the player reads it: its characters, each line in the
// language in use (platform/translation_qt.h).
QString ShownText(std::string_view bytes);

// Odds as every window writes them: whole tenths with one decimal, in the
// language's way ("2.6", "2,6"), however the rules' grid wrote them ("2.60").
// A cell that is no number shows as ShownText shows it.
QString ShownOdds(std::string_view written);

// The characters of a name (a cow's, a player's, a file's), never translated.
QString ShownName(std::string_view bytes);

// The bytes of a text `ShownName` made, exactly (a cell read back from a
// grid names the same cow).
std::string GameBytes(const QString& shown);

// The bytes a typed name is kept as. The text is composed first (an "e"
// followed by a combining acute becomes the code page's own "é"); characters
// a name cannot hold are left out, so a name is then cut by characters,
// never inside one.
std::string TypedText(const QString& typed);

// Makes the box take only characters a name can hold, as they are typed or
// pasted, so that it shows exactly what the name will be.
void AcceptNameCharactersOnly(QLineEdit* box);

// A tooltip that shows `text` as it is written: Qt draws a tip that looks
// like markup as markup, and names come from other computers.
QString PlainTip(const QString& text);
// Shows `text` in the label, ended with "…" where it is wider than the label;
// the tooltip then holds it whole.
void SetElidedText(QLabel* label, const QString& text);
// Gives each line of the list that is too wide to be shown whole (the list
// ends it with "…") its whole text as a tooltip.
void TipCutLines(QListWidget* list);

}  // namespace pastura
