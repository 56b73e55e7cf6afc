#include "game/json_limits.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace pastura {

namespace {

// Builds the value from the parser's events as the library's own builder
// does, and stops the parse at the first container past the depth limit.
template <class J>
class LimitedBuilder final : public nlohmann::json_sax<J> {
 public:
  LimitedBuilder(J& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

  bool null() override { return Put(J(nullptr)); }
  bool boolean(bool value) override { return Put(J(value)); }
  bool number_integer(typename J::number_integer_t value) override { return Put(J(value)); }
  bool number_unsigned(typename J::number_unsigned_t value) override { return Put(J(value)); }
  bool number_float(typename J::number_float_t value, const typename J::string_t&) override {
    return Put(J(value));
  }
  bool string(typename J::string_t& value) override { return Put(J(std::move(value))); }
  bool binary(typename J::binary_t& value) override { return Put(J::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(J::object()); }
  bool key(typename J::string_t& key) override {
    key_ = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(J::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const typename J::exception&) override {
    refusal_ = JsonRefusal::notJson;
    return false;
  }

  JsonRefusal refusal() const { return refusal_; }

 private:
  // Where the value goes: the root, the end of the open array, or the open
  // object's last key (a repeated key keeps its last value, as the library does).
  J* Place(J&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    J& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    J& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }
  bool Put(J&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(J&& container) {
    if (static_cast<int>(open_.size()) >= maxDepth_) {
      refusal_ = JsonRefusal::tooDeep;
      return false;
    }
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  J& root_;
  int maxDepth_;
  std::vector<J*> open_;
  typename J::string_t key_;
  JsonRefusal refusal_ = JsonRefusal::none;
};

template <class J>
JsonRefusal Parse(std::string_view text, JsonLimits limits, J& out) {
  if (text.size() > limits.maxBytes) return JsonRefusal::tooLong;
  J value;
  LimitedBuilder<J> builder(value, limits.maxDepth);
  const bool read = J::sax_parse(text.begin(), text.end(), &builder);
  if (!read)
    return builder.refusal() == JsonRefusal::none ? JsonRefusal::notJson : builder.refusal();
  out = std::move(value);
  return JsonRefusal::none;
}

}  // namespace

JsonRefusal ParseJsonWithin(std::string_view text, JsonLimits limits, nlohmann::json& out) {
  return Parse(text, limits, out);
}

JsonRefusal ParseJsonWithin(std::string_view text, JsonLimits limits, nlohmann::ordered_json& out) {
  return Parse(text, limits, out);
}

std::string JsonRefusalText(JsonRefusal refusal, JsonLimits limits) {
  switch (refusal) {
    case JsonRefusal::none:
      return {};
    case JsonRefusal::tooLong:
      return "is over " + std::to_string(limits.maxBytes) + " bytes";
    case JsonRefusal::tooDeep:
      return "nests deeper than " + std::to_string(limits.maxDepth) + " levels";
    case JsonRefusal::notJson:
      return "is not JSON";
  }
  return {};
}

}  // namespace pastura
