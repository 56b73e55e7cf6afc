#include "net/room_address.h"

#include <algorithm>
#include <cctype>

#include "net/protocol.h"

namespace pastura {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

bool HostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool PortText(std::string_view digits) {
  // Allowing at most five digits keeps std::stoi from overflowing. "99999" passes the digit check
  // but fails the range check, and "0" fails too.
  if (digits.empty() || digits.size() > 5) return false;
  if (!std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  const int port = std::stoi(std::string(digits));
  return port >= 1 && port <= 65535;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

}  // namespace

std::optional<std::string> RoomUrl(std::string_view typed, std::string& error) {
  const std::string_view text = Trimmed(typed);
  if (text.empty()) {
    error = "type the address of the game, such as 192.168.1.20:" + std::to_string(kDefaultPort);
    return std::nullopt;
  }
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c < 32; })) {
    error = "an address holds no spaces";
    return std::nullopt;
  }
  std::string_view scheme = "ws://";
  std::string_view rest = text;
  for (std::string_view s : {std::string_view("ws://"), std::string_view("wss://")}) {
    if (StartsWith(text, s)) {
      scheme = s;
      rest = text.substr(s.size());
    }
  }
  if (rest == text && text.find("://") != std::string_view::npos) {
    error = "a game's address starts with ws:// or wss://";
    return std::nullopt;
  }
  // The host and port, up to the path a URL may go on with.
  const std::string_view authority = rest.substr(0, rest.find('/'));
  const std::string_view path = rest.substr(authority.size());
  if (!path.empty() && rest == text) {
    error = "an address with a path starts with ws:// or wss://";
    return std::nullopt;
  }
  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      error = "the address's [ has no ]";
      return std::nullopt;
    }
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        error = "only a port may follow the address";
        return std::nullopt;
      }
      port = after.substr(1);
    }
    // `host` keeps both brackets, so "[::1]" yields an inside of "::1". "[]" leaves it empty and
    // is refused.
    const std::string_view inside = host.substr(1, host.size() - 2);
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        })) {
      error = "the address in [ ] is no IPv6 address";
      return std::nullopt;
    }
  } else {
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      if (port.empty()) {
        error = "the port after the : is missing";
        return std::nullopt;
      }
    }
    if (host.empty() || !std::all_of(host.begin(), host.end(), HostCharacter)) {
      error = "the address needs a computer's name or number before the port";
      return std::nullopt;
    }
  }
  if (!port.empty() && !PortText(port)) {
    error = "the port is a number from 1 to 65535";
    return std::nullopt;
  }
  std::string url(scheme);
  url.append(host);
  url.push_back(':');
  url.append(port.empty() ? std::to_string(kDefaultPort) : std::string(port));
  url.append(path);
  return url;
}

}  // namespace pastura
