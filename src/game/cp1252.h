// Names in the game's records and files are one byte a character in
// Windows-1252, as files of these formats have always held them. Every text
// the rules build (a grid row, a label, a message) is bytes of that code page
// too: the literals are ASCII and the names are copied in as they are stored.
// These routines turn the bytes into characters for whatever shows them (the
// windows, the file tool's UTF-8 JSON) and characters back into bytes.
//
// The table is a bijection between the 256 bytes and 256 characters. The
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the C1 control character of the same number, as Windows itself
// decodes them: reading never fails and any byte a file holds survives a
// round trip through the file tool. Nobody types those controls, so a typed
// name never gains one (`TypedNameByte`).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pastura {

// The character a byte stands for.
char32_t Cp1252Char(unsigned char byte);
// The byte that holds `c`, or nothing when the code page has no byte for it.
std::optional<char> Cp1252Byte(char32_t c);

// The byte a typed character is kept as in a name. Characters the code page
// cannot hold are left out rather than replaced: a "?" would become part of
// a name the player never typed, and stay in the files. Control characters
// are left out as well.
std::optional<char> TypedNameByte(char32_t c);

// Whether a text of the code page's bytes holds a control character (C0,
// DEL, or one of the five bytes that stand for C1 controls): a name or a
// chat line with one could start a new line or move a terminal's cursor.
bool HasControlCharacter(std::string_view bytes);

// UTF-8 for a text of Windows-1252 bytes.
std::string Cp1252ToUtf8(std::string_view bytes);

// Windows-1252 bytes for UTF-8 text, keeping every character the code page
// holds. `wellFormed` is false when the text is not UTF-8 (each broken
// sequence is left out); `firstMissing` names the first character the code
// page cannot hold (left out too).
struct Cp1252FromUtf8 {
  std::string bytes;
  bool wellFormed = true;
  std::optional<char32_t> firstMissing;
};
Cp1252FromUtf8 Utf8ToCp1252(std::string_view text);

// A named field's UTF-8 text (from the network or a file) as the code
// page's bytes. Nothing, with the reason in words in `error`, when it is not
// UTF-8, holds a character the code page cannot, or is longer than
// `maxBytes` characters.
std::optional<std::string> FieldToCp1252(std::string_view field, std::string_view utf8,
                                         std::size_t maxBytes, std::string& error);

// `text` as it may be written to a terminal: well-formed UTF-8 stays as it
// is, and every byte of a broken sequence and every control character but a
// tab is written as \xNN, so that a file's bytes cannot move the cursor or
// change the terminal's settings.
std::string TerminalText(std::string_view text);

}  // namespace pastura
