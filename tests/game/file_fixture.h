// A fresh, empty working directory for each file test, and small helpers for
// writing hand-made bytes at known offsets.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/record_codec.h"
#include "support/recorders.h"

namespace pastura::testing {

class FileTest : public ::testing::Test {
 protected:
  FileTest() {
    old_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "pastura-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  ~FileTest() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  static Bytes Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  static void Spill(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Every file of the working directory with its bytes, but those named: what
  // must stay byte for byte.
  std::map<std::string, Bytes> Folder(const std::set<std::string>& besides = {}) const {
    std::map<std::string, Bytes> files;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      const std::string name = e.path().filename();
      if (!besides.contains(name)) files[name] = Slurp(e.path());
    }
    return files;
  }
  // The names of the files written, removed or added since `kept` was taken.
  std::vector<std::string> ChangedSince(const std::map<std::string, Bytes>& kept,
                                        const std::set<std::string>& besides = {}) const {
    const auto now = Folder(besides);
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : kept)
      if (!now.contains(name) || now.at(name) != bytes) changed.push_back(name);
    for (const auto& [name, bytes] : now)
      if (!kept.contains(name)) changed.push_back(name);
    return changed;
  }
  // Names in the working directory, e.g. to check that no temporary is left.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  World world;

 protected:
  // Runs the rest of the scope as an ordinary user, so that permissions hold
  // even when the tests run as root (who may read and rename anything).
  class AsOrdinaryUser {
   public:
    explicit AsOrdinaryUser(const std::filesystem::path& dir) {
      if (::geteuid() != 0) return;
      std::filesystem::permissions(dir, std::filesystem::perms::owner_all |
                                            std::filesystem::perms::others_exec |
                                            std::filesystem::perms::group_exec);
      dropped_ = ::seteuid(65534) == 0;  // nobody
    }
    ~AsOrdinaryUser() {
      if (dropped_ && ::seteuid(0) != 0) std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

   private:
    bool dropped_ = false;
  };
  AsOrdinaryUser OrdinaryUser() const { return AsOrdinaryUser(dir_); }

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

inline void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}
inline void PutText(Bytes& b, std::size_t at, const std::string& s) {
  b[at] = static_cast<std::uint8_t>(s.size());
  std::copy(s.begin(), s.end(), b.begin() + static_cast<long>(at + 1));
}

// A sound cow record as the game writes it, at byte `at`, for cow `i`; every
// byte the game never interprets gets a recognisable value.
inline void PutCow(Bytes& b, std::size_t at, int i, int skill = 3, int look = 4) {
  PutI32(b, at + 0, 100 + i);  // races
  PutI32(b, at + 4, 10 + i);   // firsts
  PutI32(b, at + 8, 20 + i);   // seconds
  PutI32(b, at + 12, 30 + i);  // thirds
  PutI32(b, at + 16, 40 + i);  // lasts
  for (int k = 0; k < 4; ++k) b[at + 20 + k] = static_cast<std::uint8_t>(0xA0 + k);
  for (int k = 0; k < 10; ++k) b[at + 24 + k] = static_cast<std::uint8_t>(k % 11);
  b[at + 34] = static_cast<std::uint8_t>(i);
  b[at + 35] = static_cast<std::uint8_t>(skill);
  PutText(b, at + 36, "Cow " + std::to_string(i));
  b[at + 55] = 0x5A;  // a character past the name's length
  for (int k = 0; k < 36; ++k) b[at + 56 + k] = static_cast<std::uint8_t>(0xC0 + k);
  PutI32(b, at + 92, look);
}

inline Bytes CowTableBytes() {
  Bytes b(kCowTableSize);
  for (int i = 1; i <= kCows; ++i) PutCow(b, (i - 1) * 96, i, (i - 1) % 6 + 1, (i - 1) % 9 + 1);
  return b;
}

}  // namespace pastura::testing
