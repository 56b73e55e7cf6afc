/*
 * Converts room messages between Message and their JSON text, and supplies the Base64 and hashing
 * helpers they use. WriteMessage sets only the fields a type carries and leaves optional ones out
 * when they hold their default. ReadMessage caps size and depth, looks the type up in kTypeNames
 * and refuses any key that FieldsOf does not allow for it. It then runs one Reader call per field,
 * each chained with && so that the first fault's reason stays in the caller's error string. An
 * absent optional field leaves a fresh Message's value in place, which is why the writer can drop
 * it.
 */
#include "net/protocol.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/cp1252.h"
#include "game/json_limits.h"
#include "net/json_fields.h"

namespace pastura {

namespace {

using Json = nlohmann::json;

// Each name's position is its MessageType value: MessageTypeName indexes by the enum and
// ReadMessage turns a found position back into it, so this list and FieldsOf must follow the
// enum's order. The assertion checks only the count.
constexpr std::array<std::string_view, 19> kTypeNames = {
    "hello",     "join",   "spectate", "action",   "state",  "notice",  "race_start",
    "heat_hash", "resync", "chat",     "error",    "create", "created", "log",
    "applied",   "seats",  "takeover", "want_log", "clock",
};
static_assert(kTypeNames.size() == static_cast<std::size_t>(MessageType::Clock) + 1);

// The fields each type may carry besides "type".
const std::vector<std::string_view>& FieldsOf(MessageType type) {
  // Indexed by the type, like kTypeNames; "type" itself is always allowed and not listed. State
  // and Resync share one set, and want_log may carry nothing else.
  static const std::array<std::vector<std::string_view>, 19> fields = {{
      {"version", "room"},                                                   // hello
      {"room", "seat", "token", "password", "name"},                         // join
      {"room", "password"},                                                  // spectate
      {"action"},                                                            // action
      {"slot", "stage", "player", "heat", "choices", "step"},                // state
      {"seat", "text"},                                                      // notice
      {"slot", "draws", "in3d", "start_in", "now"},                          // race_start
      {"heat", "hash"},                                                      // heat_hash
      {"slot", "stage", "player", "heat", "choices", "step"},                // resync
      {"seat", "text"},                                                      // chat
      {"text"},                                                              // error
      {"action", "slot", "registry", "password", "held", "offers", "news"},  // create
      {"room"},                                                              // created
      {"text", "seq"},                                                       // log
      {"action", "seq"},                                                     // applied
      {"seats", "watchers"},                                                 // seats
      {"seat"},                                                              // takeover
      {},                                                                    // want_log
      {"now"},                                                               // clock
  }};
  return fields[static_cast<std::size_t>(type)];
}

// Reads the fields of one object. Every reader except Required succeeds on an absent key and
// leaves its output untouched, so a field is made mandatory only through Required.
class Reader {
 public:
  Reader(const Json& j, std::string& error) : j_(j), error_(error) {}

  // An absent key returns true before ReadWholeNumber is reached, so its output keeps whatever it
  // held.
  bool Int(const char* key, int& out, int lo, int hi) {
    return !j_.contains(key) || ReadWholeNumber(j_[key], key, lo, hi, out, error_);
  }
  // UTF-8 on the wire, the code page's bytes in the message.
  bool Text(const char* key, std::string& out, std::size_t maxBytes) {
    return !j_.contains(key) || ReadCodePageText(j_[key], key, maxBytes, out, error_);
  }
  // A name or a chat line: one line of printable characters, so that no
  // text can start a line of its own on another screen.
  bool Line(const char* key, std::string& out, std::size_t maxBytes) {
    // Text converts first, so the control-character test runs on the code page bytes that will be
    // shown.
    if (!Text(key, out, maxBytes)) return false;
    if (HasControlCharacter(out))
      return Fail(std::string("\"") + key + "\" holds a control character");
    return true;
  }
  // A text kept as it came (passwords, tokens, codes).
  bool Raw(const char* key, std::string& out, std::size_t maxBytes) {
    // No conversion: the limit counts bytes exactly as they arrived, so a room longer than 6 bytes
    // is refused before its letters are ever checked.
    if (!j_.contains(key)) return true;
    if (!j_[key].is_string()) return Fail(std::string("\"") + key + "\" is not a text");
    const std::string& s = j_[key].get_ref<const std::string&>();
    if (s.size() > maxBytes)
      return Fail(std::string("\"") + key + "\" is longer than " + std::to_string(maxBytes));
    out = s;
    return true;
  }
  bool Bool(const char* key, bool& out) {
    return !j_.contains(key) || ReadTrueOrFalse(j_[key], key, out, error_);
  }
  bool Slot(Bytes& out) { return Base64("slot", out); }
  // Decoding happens while reading, so a bad slot or registry is refused with the message rather
  // than later, when it is used.
  bool Base64(const char* key, Bytes& out) {
    if (!j_.contains(key)) return true;
    if (!j_[key].is_string()) return Fail(std::string("\"") + key + "\" is not a text");
    std::optional<Bytes> bytes = Base64Decode(j_[key].get_ref<const std::string&>());
    if (!bytes) return Fail(std::string("\"") + key + "\" is not base64");
    out = std::move(*bytes);
    return true;
  }
  // Seat numbers, each at most once.
  bool Held(std::vector<int>& out) {
    if (!j_.contains("held")) return true;
    const Json& v = j_["held"];
    // At most ten entries, each an integer from 1 to 10 and none twice: [2, 5] is kept in that
    // order, while [2, 2] or [0] is refused. The range is tested on a 64-bit read before get<int>,
    // so a huge number cannot wrap into range.
    if (!v.is_array() || v.size() > 10) return Fail("\"held\" is not a list of seats");
    for (const Json& seat : v) {
      if (!seat.is_number_integer() || seat.get<std::int64_t>() < 1 ||
          seat.get<std::int64_t>() > 10 ||
          std::find(out.begin(), out.end(), seat.get<int>()) != out.end())
        return Fail("\"held\" is not a list of seats");
      out.push_back(seat.get<int>());
    }
    return true;
  }
  bool Seats(std::vector<SeatInfo>& out) {
    if (!j_.contains("seats")) return true;
    const Json& v = j_["seats"];
    if (!v.is_array() || v.size() > 10) return Fail("\"seats\" is not a list of up to ten seats");
    for (const Json& one : v) {
      if (!one.is_object()) return Fail("\"seats\" holds something other than a seat");
      SeatInfo seat;
      // The nested Reader shares error_, so a fault inside a seat becomes the whole message's
      // reason.
      Reader r(one, error_);
      // A seat is not a message type, so its keys are checked here by hand: "seat" and "state" are
      // required, while "name" and "human" are optional.
      for (const auto& item : one.items()) {
        if (item.key() != "seat" && item.key() != "name" && item.key() != "human" &&
            item.key() != "state")
          return Fail("\"" + item.key().substr(0, 40) + "\" does not belong in a seat");
      }
      if (!r.Required({"seat", "state"}, "seat") || !r.Int("seat", seat.seat, 1, 10) ||
          !r.Line("name", seat.name, kMaxNameBytes) || !r.Bool("human", seat.human) ||
          !r.Raw("state", seat.state, 10))
        return false;
      // The state is read raw, at most ten bytes, and must then match one of the five words
      // exactly.
      if (seat.state != "open" && seat.state != "taken" && seat.state != "silent" &&
          seat.state != "away" && seat.state != "computer")
        return Fail("a seat's \"state\" is not open, taken, silent, away or computer");
      out.push_back(std::move(seat));
    }
    return true;
  }
  bool ActionField(Action& out) {
    if (!j_.contains("action")) return true;
    // The nested object is dumped back to text and parsed again by ActionFromJson, which leaves
    // its reason in the same error string; that reason is then prefixed.
    std::optional<Action> a = ActionFromJson(j_["action"].dump(), error_);
    if (!a) return Fail("the action: " + error_);
    out = std::move(*a);
    return true;
  }
  bool Hash(std::uint64_t& out) {
    if (!j_.contains("hash")) return true;
    const Json& v = j_["hash"];
    // Exactly 16 lowercase hex digits, the form WriteMessage prints with %016llx. Sixteen digits
    // fit 64 bits, so stoull can neither overflow nor throw here: "00000000000000ff" reads as 255,
    // and uppercase is refused.
    if (!v.is_string() || v.get_ref<const std::string&>().size() != 16 ||
        !std::all_of(v.get_ref<const std::string&>().begin(), v.get_ref<const std::string&>().end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
      return Fail("\"hash\" is not 16 hex digits");
    out = std::stoull(v.get<std::string>(), nullptr, 16);
    return true;
  }
  bool Draws(std::vector<int>& out) {
    if (!j_.contains("draws")) return true;
    if (!j_["draws"].is_array()) return Fail("\"draws\" is not a list");
    for (const Json& v : j_["draws"]) {
      // Only the message size caps how many draws there are; each must lie within plus or minus
      // one billion, so get<int> cannot overflow.
      if (!v.is_number_integer() || v.get<std::int64_t>() < -1000000000 ||
          v.get<std::int64_t>() > 1000000000)
        return Fail("\"draws\" holds something other than a draw");
      out.push_back(v.get<int>());
    }
    return true;
  }
  bool Choices(std::vector<std::string>& out) {
    if (!j_.contains("choices")) return true;
    if (!j_["choices"].is_array() || j_["choices"].size() > 3)
      return Fail("\"choices\" is not a list of up to three texts");
    for (const Json& v : j_["choices"]) {
      // Each element is wrapped in a one-key object so that the same Text conversion and 200-byte
      // limit apply as for a named field; an element that is not a text fails there.
      Json one = Json::object();
      one["choice"] = v;
      Reader r(one, error_);
      std::string text;
      if (!r.Text("choice", text, 200)) return false;
      out.push_back(text);
    }
    return true;
  }
  // Checks presence only, and reports the type's name, as in: a join needs "seat".
  bool Required(std::initializer_list<const char*> keys, std::string_view type) {
    for (const char* key : keys)
      if (!j_.contains(key))
        return Fail(std::string("a ") + std::string(type) + " needs \"" + key + "\"");
    return true;
  }

 private:
  // Always returns false, so a reader can end with return Fail(...).
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }
  const Json& j_;
  std::string& error_;
};

// Six ASCII capitals, the shape a room must have in join, spectate and created.
bool IsRoomCode(const std::string& code) {
  return code.size() == 6 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// 32 lowercase hex digits; a join's token is checked against this only when one is sent.
bool IsToken(const std::string& token) {
  return token.size() == 32 && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string_view MessageTypeName(MessageType type) {
  // No bounds check, so type must be one of the enum's values.
  return kTypeNames[static_cast<std::size_t>(type)];
}

std::string Base64Encode(const Bytes& bytes) {
  std::string out;
  // Each group of three bytes becomes four characters. A short last group is filled with zero
  // bits, and '=' marks each missing byte: the single byte 0x4D gives n = 0x4D0000, then 'T' (19),
  // 'Q' (16), '=' and '=', so "TQ==". No bytes give an empty text.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) |
                            (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                            (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
    out.push_back(kBase64[(n >> 18) & 63]);
    out.push_back(kBase64[(n >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=');
    out.push_back(i + 2 < bytes.size() ? kBase64[n & 63] : '=');
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // Lengths that are not a multiple of four are refused, so text[i + 3] is always in range; empty
  // text decodes to no bytes.
  if (text.size() % 4 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // pad is 1 for a final "=" and 2 for a final "=="; an '=' anywhere else fails through value
    // returning -1, and padding is accepted only in the last group.
    const int pad = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
    if (pad > 0 && !last) return std::nullopt;
    std::uint32_t n = 0;
    for (int k = 0; k < 4; ++k) {
      // Padded positions count as zero bits. The group's 24 bits give three bytes, less one for
      // each '=', so "TQ==" has pad 2 and yields only 0x4D.
      const int v = k >= 4 - pad ? 0 : value(text[i + static_cast<std::size_t>(k)]);
      if (v < 0) return std::nullopt;
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

std::uint64_t SlotHash(const Bytes& slot) {
  // Mixes each byte in with xor and then multiplies, wrapping modulo 2^64, so both the bytes and
  // their order change the result; an empty slot hashes to the starting value.
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : slot) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::string WriteMessage(const Message& m) {
  // Texts from players are converted from the code page to UTF-8 here, while passwords, tokens and
  // room codes go out raw, matching how ReadMessage reads each field back.
  Json j = Json::object();
  j["type"] = std::string(MessageTypeName(m.type));
  switch (m.type) {
    case MessageType::Hello:
      j["version"] = m.version;
      if (!m.room.empty()) j["room"] = m.room;
      break;
    case MessageType::Join:
      j["room"] = m.room;
      j["seat"] = m.seat;
      if (!m.token.empty()) j["token"] = m.token;
      if (!m.password.empty()) j["password"] = m.password;
      if (!m.name.empty()) j["name"] = Cp1252ToUtf8(m.name);
      break;
    case MessageType::Spectate:
      j["room"] = m.room;
      if (!m.password.empty()) j["password"] = m.password;
      break;
    case MessageType::Action:
      // ActionToJson returns text, which is parsed here so that the action nests as an object
      // rather than as a quoted string.
      j["action"] = Json::parse(ActionToJson(m.action));
      break;
    case MessageType::State:
    case MessageType::Resync: {
      j["slot"] = Base64Encode(m.slot);
      j["stage"] = m.stage;
      j["player"] = m.currentPlayer;
      j["heat"] = m.heat;
      // Choices travel only together with a step, so a State without a step sends no choices even
      // if some are set.
      if (!m.step.empty()) {
        j["step"] = m.step;
        Json choices = Json::array();
        for (const std::string& c : m.choices) choices.push_back(Cp1252ToUtf8(c));
        j["choices"] = choices;
      }
      break;
    }
    case MessageType::RaceStart:
      j["slot"] = Base64Encode(m.slot);
      j["draws"] = m.draws;
      j["in3d"] = m.in3d;
      // start_in and now are left out at zero or below; the reader then leaves those fields as a
      // fresh Message holds them.
      if (m.startInMs > 0) j["start_in"] = m.startInMs;
      if (m.now > 0) j["now"] = m.now;
      break;
    case MessageType::HeatHash: {
      char hex[17];
      // Zero-padded to 16 lowercase digits, the exact form that Hash reads back.
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(m.hash));
      j["heat"] = m.heat;
      j["hash"] = hex;
      break;
    }
    case MessageType::Notice:
    case MessageType::Chat:
      // Seat 0 is left out, and the reader accepts seats 0 to 10.
      if (m.seat != 0) j["seat"] = m.seat;
      j["text"] = Cp1252ToUtf8(m.text);
      break;
    case MessageType::Error:
      j["text"] = Cp1252ToUtf8(m.text);
      break;
    case MessageType::Create:
      // An empty slot means a new game described by its action; otherwise the saved slot goes on
      // its own. ReadMessage refuses a create that has both or neither.
      if (m.slot.empty()) {
        j["action"] = Json::parse(ActionToJson(m.action));
      } else {
        j["slot"] = Base64Encode(m.slot);
      }
      if (!m.registry.empty()) j["registry"] = Base64Encode(m.registry);
      if (!m.password.empty()) j["password"] = m.password;
      // held is always written, even when it is empty.
      j["held"] = m.held;
      // Both are played unless the host turned them off.
      if (!m.offers) j["offers"] = false;
      if (!m.news) j["news"] = false;
      break;
    case MessageType::Created:
      j["room"] = m.room;
      break;
    case MessageType::Log:
      j["text"] = m.text;  // the log's own lines, UTF-8 already
      j["seq"] = m.seq;
      break;
    case MessageType::Applied:
      j["action"] = Json::parse(ActionToJson(m.action));
      j["seq"] = m.seq;
      break;
    case MessageType::Seats: {
      Json seats = Json::array();
      for (const SeatInfo& seat : m.seats) {
        Json one = Json::object();
        one["seat"] = seat.seat;
        if (!seat.name.empty()) one["name"] = Cp1252ToUtf8(seat.name);
        one["human"] = seat.human;
        one["state"] = seat.state;
        seats.push_back(std::move(one));
      }
      j["seats"] = std::move(seats);
      // Watchers are sent only when there are some.
      if (m.watchers > 0) j["watchers"] = m.watchers;
      break;
    }
    case MessageType::Takeover:
      j["seat"] = m.seat;
      break;
    case MessageType::WantLog:
      break;
    case MessageType::Clock:
      if (m.now > 0) j["now"] = m.now;
      break;
  }
  return j.dump();
}

std::optional<Message> ReadMessage(std::string_view text, std::string& error,
                                   std::size_t maxBytes) {
  // Checked before parsing. The reason gives whole kilobytes, so a 65536-byte limit reads "over 64
  // kB".
  if (text.size() > maxBytes) {
    error = "the message is over " + std::to_string(maxBytes / 1024) + " kB";
    return std::nullopt;
  }
  // A message nests three deep at most (a seat in the list of seats).
  const JsonLimits limits{.maxBytes = maxBytes, .maxDepth = 16};
  Json j;
  const JsonRefusal refusal = ParseJsonWithin(text, limits, j);
  if (refusal == JsonRefusal::tooDeep) {
    error = "the message " + JsonRefusalText(refusal, limits);
    return std::nullopt;
  }
  // Every parser refusal other than depth, and any JSON that is not an object, share this one
  // reason.
  if (refusal != JsonRefusal::none || !j.is_object()) {
    error = "the message is not a JSON object";
    return std::nullopt;
  }
  if (!j.contains("type") || !j["type"].is_string()) {
    error = "the message has no \"type\"";
    return std::nullopt;
  }
  const std::string& name = j["type"].get_ref<const std::string&>();
  // A linear search; an unknown name is quoted in the error, cut to 40 bytes.
  const auto found = std::find(kTypeNames.begin(), kTypeNames.end(), name);
  if (found == kTypeNames.end()) {
    error = "unknown message type \"" + name.substr(0, 40) + "\"";
    return std::nullopt;
  }
  Message m;
  m.type = static_cast<MessageType>(found - kTypeNames.begin());
  const std::vector<std::string_view>& allowed = FieldsOf(m.type);
  // Every key is checked against the type's allowed set before any is read, so an unknown key
  // fails even when all the known ones are valid.
  for (const auto& item : j.items()) {
    if (item.key() == "type") continue;
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      error = "\"" + item.key().substr(0, 40) + "\" does not belong in a " + name;
      return std::nullopt;
    }
  }
  Reader r(j, error);
  bool ok = true;
  switch (m.type) {
    case MessageType::Hello:
      ok = r.Required({"version"}, name) && r.Int("version", m.version, 0, 1000000) &&
           r.Raw("room", m.room, 6);
      break;
    case MessageType::Join:
      ok = r.Required({"room", "seat"}, name) && r.Raw("room", m.room, 6) &&
           r.Int("seat", m.seat, 1, 10) && r.Raw("token", m.token, 32) &&
           r.Raw("password", m.password, kMaxPasswordBytes) &&
           r.Line("name", m.name, kMaxNameBytes);
      // The token's shape is checked only after all the readers succeed, and only when a token was
      // sent.
      if (ok && !m.token.empty() && !IsToken(m.token)) {
        error = "\"token\" is not 32 hex digits";
        ok = false;
      }
      break;
    case MessageType::Spectate:
      ok = r.Required({"room"}, name) && r.Raw("room", m.room, 6) &&
           r.Raw("password", m.password, kMaxPasswordBytes);
      break;
    case MessageType::Action:
      ok = r.Required({"action"}, name) && r.ActionField(m.action);
      break;
    case MessageType::Create:
      ok = r.ActionField(m.action) && r.Slot(m.slot) && r.Base64("registry", m.registry) &&
           r.Raw("password", m.password, kMaxPasswordBytes) && r.Held(m.held) &&
           r.Bool("offers", m.offers) && r.Bool("news", m.news);
      // contains gives the same answer for both keys when both are there or both are absent, and
      // both cases are refused: exactly one must be present.
      if (ok && j.contains("action") == j.contains("slot")) {
        error = "a create needs a new game's \"action\" or a saved game's \"slot\"";
        ok = false;
      }
      break;
    case MessageType::Created:
      ok = r.Required({"room"}, name) && r.Raw("room", m.room, 6);
      break;
    case MessageType::Log:
      // A log's text is kept raw, since it is already UTF-8, up to kMaxRoomMessageBytes.
      ok = r.Required({"text", "seq"}, name) && r.Raw("text", m.text, kMaxRoomMessageBytes) &&
           r.Int("seq", m.seq, 0, 1000000000);
      break;
    case MessageType::Applied:
      ok = r.Required({"action", "seq"}, name) && r.ActionField(m.action) &&
           r.Int("seq", m.seq, 1, 1000000000);
      break;
    case MessageType::Seats:
      ok = r.Required({"seats"}, name) && r.Seats(m.seats) &&
           r.Int("watchers", m.watchers, 0, 1000000);
      break;
    case MessageType::Takeover:
      ok = r.Required({"seat"}, name) && r.Int("seat", m.seat, 1, 10);
      break;
    case MessageType::WantLog:
      break;
    case MessageType::Clock:
      // The clock's time must lie between zero and the largest int.
      ok = r.Int("now", m.now, 0, std::numeric_limits<int>::max());
      break;
    case MessageType::State:
    case MessageType::Resync:
      // Stage 0 to 6, player 0 to 10 and heat 0 to 1000; the step is raw, at most ten bytes.
      ok = r.Required({"slot", "stage", "player", "heat"}, name) && r.Slot(m.slot) &&
           r.Int("stage", m.stage, 0, 6) && r.Int("player", m.currentPlayer, 0, 10) &&
           r.Int("heat", m.heat, 0, 1000) && r.Raw("step", m.step, 10) && r.Choices(m.choices);
      break;
    case MessageType::RaceStart:
      // start_in is capped by kMaxRaceStartInMs; in3d, start_in and now are all optional.
      ok = r.Required({"slot", "draws"}, name) && r.Slot(m.slot) && r.Draws(m.draws) &&
           r.Bool("in3d", m.in3d) && r.Int("start_in", m.startInMs, 0, kMaxRaceStartInMs) &&
           r.Int("now", m.now, 0, std::numeric_limits<int>::max());
      break;
    case MessageType::HeatHash:
      ok = r.Required({"heat", "hash"}, name) && r.Int("heat", m.heat, 0, 1000) && r.Hash(m.hash);
      break;
    case MessageType::Notice:
      // A notice's text is converted with Text, up to 4096 bytes, while a chat line goes through
      // Line with kMaxChatBytes.
      ok = r.Required({"text"}, name) && r.Int("seat", m.seat, 0, 10) &&
           r.Text("text", m.text, 4096);
      break;
    case MessageType::Chat:
      ok = r.Required({"text"}, name) && r.Int("seat", m.seat, 0, 10) &&
           r.Line("text", m.text, kMaxChatBytes);
      break;
    case MessageType::Error:
      ok = r.Required({"text"}, name) && r.Text("text", m.text, 4096);
      break;
  }
  // Runs only when every reader succeeded, so an earlier reason is never overwritten. It applies
  // to the three types whose room must be a real code.
  if (ok &&
      (m.type == MessageType::Join || m.type == MessageType::Spectate ||
       m.type == MessageType::Created) &&
      !IsRoomCode(m.room)) {
    error = "\"room\" is not a code of six letters";
    ok = false;
  }
  if (!ok) return std::nullopt;
  return m;
}

}  // namespace pastura
