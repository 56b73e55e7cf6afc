/*
 * Converts between Windows-1252 bytes and Unicode characters, and checks or escapes text on the
 * way. Decoding a byte looks it up in kHigh for 0x80..0x9F and otherwise keeps its number.
 * Encoding does the reverse with a search of the same table. Utf8ToCp1252, FieldToCp1252 and
 * TerminalText read UTF-8 with NextUtf8, and Cp1252ToUtf8 writes it with AppendUtf8.
 */
#include "game/cp1252.h"

#include <algorithm>
#include <array>

namespace pastura {

namespace {

// 0x80..0x9F; the rest of the code page is the character of the same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// One to three bytes suffice because every input is a Cp1252Char result; for example U+00E9
// becomes 0xC3 0xA9 (0xC0|0x03, then 0x80|0x29).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Every character of the code page is in the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character starting at text[i], and how many bytes it takes; nothing
// for a malformed sequence (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, or a value past U+10FFFF), which then takes
// one byte.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t i, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // Set before any check, so every malformed return consumes exactly one byte and the caller
  // resynchronises at the next byte.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t n = 0;
  char32_t least = 0;  // the smallest character a sequence of n bytes may hold
  // Leads 0xC0 and 0xC1 are refused here because they could only start overlong forms of values
  // below 0x80; leads above 0xF4 would start values past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  // The lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t c = lead & (0x7Fu >> n);
  // A sequence cut off by the end of the text is malformed.
  if (i + n > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3Fu);
  }
  // Catches overlong three- and four-byte forms (such as 0xE0 0x80 0x80), surrogates, and values
  // beyond U+10FFFF.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  length = n;
  return c;
}

}  // namespace

char32_t Cp1252Char(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80u] : char32_t{byte};
}

std::optional<char> Cp1252Byte(char32_t c) {
  // ASCII and U+00A0..U+00FF are their own byte; only the 0x80..0x9F range needs the table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // The table's index is the byte's offset from 0x80.
  const auto hit = std::find(kHigh.begin(), kHigh.end(), c);
  if (hit == kHigh.end()) return std::nullopt;
  return static_cast<char>(0x80 + (hit - kHigh.begin()));
}

std::optional<char> TypedNameByte(char32_t c) {
  // Excludes every C1 code point, so the five bytes that decode to C1 controls can never come from
  // typing.
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  return control ? std::nullopt : Cp1252Byte(c);
}

bool HasControlCharacter(std::string_view bytes) {
  for (const char b : bytes)
    if (!TypedNameByte(Cp1252Char(static_cast<unsigned char>(b)))) return true;
  return false;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) AppendUtf8(out, Cp1252Char(static_cast<unsigned char>(b)));
  return out;
}

Cp1252FromUtf8 Utf8ToCp1252(std::string_view text) {
  Cp1252FromUtf8 result;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const std::optional<char32_t> c = NextUtf8(text, i, length);
    i += length;
    if (!c) {
      // The broken byte is dropped and the scan goes on, so a single call reports all three
      // outcomes at once.
      result.wellFormed = false;
    } else if (const auto byte = Cp1252Byte(*c)) {
      result.bytes += *byte;
    } else if (!result.firstMissing) {
      result.firstMissing = *c;
    }
  }
  return result;
}

std::optional<std::string> FieldToCp1252(std::string_view field, std::string_view utf8,
                                         std::size_t maxBytes, std::string& error) {
  Cp1252FromUtf8 bytes = Utf8ToCp1252(utf8);
  const std::string quoted = "\"" + std::string(field) + "\"";
  if (!bytes.wellFormed || bytes.firstMissing) {
    error = quoted + " holds a character the game cannot write";
    return std::nullopt;
  }
  // After conversion each character is one byte, so the byte count is the character count in the
  // message.
  if (bytes.bytes.size() > maxBytes) {
    error = quoted + " is longer than " + std::to_string(maxBytes) + " characters";
    return std::nullopt;
  }
  return std::move(bytes.bytes);
}

std::string TerminalText(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const std::optional<char32_t> c = NextUtf8(text, i, length);
    // Newline and carriage return are escaped too; only tab passes among the C0 characters.
    const bool control = c && ((*c < 0x20 && *c != '\t') || (*c >= 0x7F && *c < 0xA0));
    if (c && !control) {
      out.append(text.substr(i, length));
    } else {
      // A malformed sequence has length 1, so a stray 0xC3 becomes "\xc3". An encoded C1 control
      // escapes both of its bytes, so U+0085 becomes "\xc2\x85".
      for (std::size_t k = i; k < i + length; ++k) {
        const auto b = static_cast<unsigned char>(text[k]);
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
      }
    }
    i += length;
  }
  return out;
}

}  // namespace pastura
