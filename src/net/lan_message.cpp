/*
 * Turns the discovery query and answer into JSON datagrams and back, and counts answers against a
 * per-second budget. Both readers first pass the raw bytes through Open, which checks the size,
 * the JSON shape and the magic. They then use a Fields reader that insists on exactly the expected
 * keys before reading each one with its range, stops at the first fault and leaves its reason in
 * the caller's error string. WriteLanAnswer adds rooms one at a time and keeps the last text that
 * still fits kMaxLanDatagram.
 */
#include "net/lan_message.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "game/cp1252.h"
#include "game/json_limits.h"
#include "net/json_fields.h"

namespace pastura {

namespace {

using Json = nlohmann::json;

constexpr const char* kQueryMagic = "pastura3-find";
constexpr const char* kAnswerMagic = "pastura3-here";

// Reads one datagram's object field by field; the first fault is kept.
class Fields {
 public:
  // Holds references to the parsed object and to the caller's error string, so both must outlive
  // it; ReadLanAnswer gives every room's Fields the same string.
  Fields(const Json& j, std::string& error) : j_(j), error_(error) {}

  // Every key is one of `keys`, and each of `keys` is there.
  bool Exactly(std::initializer_list<std::string_view> keys) {
    // Unknown keys are reported before missing ones, and an unknown key's name is cut to 40 bytes
    // so that a huge key cannot swell the error text.
    for (const auto& item : j_.items())
      if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
        return Fail("\"" + item.key().substr(0, 40) + "\" does not belong here");
    for (std::string_view key : keys)
      if (!j_.contains(key)) return Fail("\"" + std::string(key) + "\" is missing");
    return true;
  }
  // Looks the key up on a const object, so callers run Exactly first to make sure the key is
  // there; the range check and its message come from ReadWholeNumber.
  bool Int(const char* key, int& out, int lo, int hi) {
    return ReadWholeNumber(j_[key], key, lo, hi, out, error_);
  }
  bool Bool(const char* key, bool& out) { return ReadTrueOrFalse(j_[key], key, out, error_); }
  // UTF-8 in the datagram, the code page's bytes in the answer.
  // One line of printable characters: a newline would split the entry a
  // finder lists it in.
  bool Name(const char* key, std::string& out, std::size_t maxBytes) {
    // Conversion comes first, so the control-character test runs on the code page bytes that a
    // finder will show.
    if (!ReadCodePageText(j_[key], key, maxBytes, out, error_)) return false;
    if (HasControlCharacter(out))
      return Fail(std::string("\"") + key + "\" holds a control character");
    return true;
  }
  bool Code(std::string& out) {
    const Json& v = j_["code"];
    // Exactly six ASCII capitals, such as "ABCDEF"; lowercase or accented letters are refused, and
    // the text is copied out only once it passes.
    if (!v.is_string() || v.get_ref<const std::string&>().size() != 6 ||
        !std::all_of(v.get_ref<const std::string&>().begin(), v.get_ref<const std::string&>().end(),
                     [](char c) { return c >= 'A' && c <= 'Z'; }))
      return Fail("\"code\" is not a code of six letters");
    out = v.get<std::string>();
    return true;
  }
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

 private:
  const Json& j_;
  std::string& error_;
};

// The datagram as a JSON object carrying `magic`; discarded otherwise.
Json Open(std::string_view datagram, const char* magic, std::string& error) {
  // Checked before parsing, so an oversized datagram costs no parse work.
  if (datagram.size() > kMaxLanDatagram) {
    error = "the datagram is over " + std::to_string(kMaxLanDatagram) + " bytes";
    // A discarded value stands for failure, and callers test it with is_discarded.
    return Json(Json::value_t::discarded);
  }
  // An answer nests two deep: a room in the list of rooms.
  const JsonLimits limits{.maxBytes = kMaxLanDatagram, .maxDepth = 8};
  Json j;
  const JsonRefusal refusal = ParseJsonWithin(datagram, limits, j);
  // Only nesting gets its own reason; every other parser refusal, and valid JSON that is not an
  // object, is reported as not a JSON object.
  if (refusal == JsonRefusal::tooDeep) {
    error = "the datagram " + JsonRefusalText(refusal, limits);
    return Json(Json::value_t::discarded);
  }
  if (refusal != JsonRefusal::none || !j.is_object()) {
    error = "the datagram is not a JSON object";
    return Json(Json::value_t::discarded);
  }
  // A magic of the wrong type compares unequal and is refused like a wrong text, so a query is
  // never read as an answer or the other way round.
  if (!j.contains("magic") || j["magic"] != magic) {
    error = "the datagram is not from Pastura 3";
    return Json(Json::value_t::discarded);
  }
  return j;
}

// The host goes back from the code page to UTF-8 for the wire; ReadLanAnswer insists on exactly
// these five keys.
Json RoomJson(const LanRoom& room) {
  return Json{{"code", room.code},
              {"host", Cp1252ToUtf8(room.host)},
              {"players", room.players},
              {"open", room.open},
              {"password", room.password}};
}

}  // namespace

std::string WriteLanQuery() {
  return Json{{"magic", kQueryMagic}, {"version", kProtocolVersion}}.dump();
}

std::optional<int> ReadLanQuery(std::string_view datagram, std::string& error) {
  const Json j = Open(datagram, kQueryMagic, error);
  if (j.is_discarded()) return std::nullopt;
  Fields f(j, error);
  int version = 0;
  // The version is only range-checked here; what to do with a different one is left to the caller.
  if (!f.Exactly({"magic", "version"}) || !f.Int("version", version, 0, 1000000))
    return std::nullopt;
  return version;
}

std::string WriteLanAnswer(const LanAnswer& answer) {
  Json j{{"magic", kAnswerMagic},
         {"version", answer.version},
         {"host", Cp1252ToUtf8(answer.host)},
         {"port", answer.port},
         {"rooms", Json::array()}};
  // Rooms a player can sit down in come first; the rest as they were given.
  std::vector<const LanRoom*> order;
  // Partitioning pointers leaves the caller's rooms untouched, and the stable partition keeps the
  // given order within each group: rooms A, B, C with 0, 2 and 1 open seats go out as B, C, A.
  for (const LanRoom& room : answer.rooms) order.push_back(&room);
  std::stable_partition(order.begin(), order.end(), [](const LanRoom* r) { return r->open > 0; });
  // The answer with no rooms is the fallback, so even when no room fits, the finder still learns
  // the host and the port.
  std::string text = j.dump();
  for (const LanRoom* room : order) {
    if (j["rooms"].size() == kMaxLanRooms) break;
    j["rooms"].push_back(RoomJson(*room));
    // Each room is tried by dumping the whole object. If that goes over kMaxLanDatagram, the loop
    // stops and the last text that fit is returned, so the room just added to j is never sent.
    std::string longer = j.dump();
    if (longer.size() > kMaxLanDatagram) break;
    text = std::move(longer);
  }
  return text;
}

std::optional<LanAnswer> ReadLanAnswer(std::string_view datagram, std::string& error) {
  const Json j = Open(datagram, kAnswerMagic, error);
  if (j.is_discarded()) return std::nullopt;
  Fields f(j, error);
  LanAnswer answer;
  if (!f.Exactly({"magic", "version", "host", "port", "rooms"}) ||
      !f.Int("version", answer.version, 0, 1000000) ||
      !f.Name("host", answer.host, kMaxHostNameBytes) || !f.Int("port", answer.port, 1, 65535))
    return std::nullopt;
  // Exactly has already confirmed that "rooms" is present.
  const Json& rooms = j["rooms"];
  if (!rooms.is_array() || rooms.size() > kMaxLanRooms) {
    f.Fail("\"rooms\" is not a list of up to " + std::to_string(kMaxLanRooms) + " rooms");
    return std::nullopt;
  }
  for (const Json& one : rooms) {
    if (!one.is_object()) {
      f.Fail("a room is not a JSON object");
      return std::nullopt;
    }
    Fields r(one, error);
    LanRoom room;
    // "players" is read before "open" because open's upper bound is room.players, so a room of 4
    // players claiming 5 open seats is refused; the reason comes from r, which writes the caller's
    // error string.
    if (!r.Exactly({"code", "host", "players", "open", "password"}) || !r.Code(room.code) ||
        !r.Name("host", room.host, kMaxNameBytes) || !r.Int("players", room.players, 1, 10) ||
        !r.Int("open", room.open, 0, room.players) || !r.Bool("password", room.password))
      return std::nullopt;
    answer.rooms.push_back(std::move(room));
  }
  return answer;
}

bool AnswerBudget::Take(std::int64_t nowMs) {
  while (!sent_.empty() && sent_.front() <= nowMs - 1000) sent_.pop_front();
  if (sent_.size() >= perSecond_) return false;
  sent_.push_back(nowMs);
  return true;
}

}  // namespace pastura
