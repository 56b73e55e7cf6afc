// An installed game finds the player's folder from the environment, links the
// shipped data into it without touching the player's own files, and works there.
#include "shell/install_layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/file_error.h"

namespace pastura {
namespace {

namespace fs = std::filesystem;

class InstallLayoutTest : public ::testing::Test {
 protected:
  InstallLayoutTest() {
    old_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "pastura-install-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::create_directories(root_ / "usr/bin");
    fs::create_directories(root_ / "usr/share/pastura3/data");
    for (const char* name : {"back01.jpg", "cow.x", "intro.mp3"}) {
      std::ofstream(root_ / "usr/share/pastura3/data" / name) << "shipped " << name;
    }
  }
  ~InstallLayoutTest() override {
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  fs::path root_;

 private:
  fs::path old_;
};

TEST_F(InstallLayoutTest, TheUserFolderComesFromTheEnvironment) {
  const std::string bin = (root_ / "usr/bin").string();
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> folder;
  };
  const Case cases[] = {
      {"/x/data", "/home/p", fs::path("/x/data/pastura3")},
      {nullptr, "/home/p", fs::path("/home/p/.local/share/pastura3")},
      {"relative/data", "/home/p", fs::path("/home/p/.local/share/pastura3")},
      {"", "/home/p", fs::path("/home/p/.local/share/pastura3")},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto layout = FindInstallLayout(bin, c.xdg, c.home);
    ASSERT_EQ(layout.has_value(), c.folder.has_value()) << (c.xdg ? c.xdg : "(unset)");
    if (!layout) continue;
    EXPECT_EQ(layout->userFolder, *c.folder);
    EXPECT_EQ(layout->shareData, root_ / "usr/share/pastura3/data");
  }
  // A build tree, or a bin/ without the shared data, is not an install.
  EXPECT_FALSE(FindInstallLayout((root_ / "build/release").string(), "/x", "/home/p"));
  fs::create_directories(root_ / "opt/bin");
  EXPECT_FALSE(FindInstallLayout((root_ / "opt/bin").string(), "/x", "/home/p"));
}

TEST_F(InstallLayoutTest, EnteringLinksTheShippedDataAndKeepsThePlayersFiles) {
  const fs::path share = root_ / "usr/share/pastura3/data";
  const fs::path user = root_ / "xdg/pastura3";
  fs::create_directories(user / "data");
  std::ofstream(user / "data/back01.jpg") << "the player's own";
  fs::create_symlink(root_ / "old-install/cow.x", user / "data/cow.x");  // a stale link
  std::ofstream(user / "pastura.sav") << "saved";

  EnterUserFolder({share, user});
  EXPECT_EQ(fs::current_path(), user);
  EXPECT_FALSE(fs::is_symlink(user / "data/back01.jpg"));
  std::ifstream own(user / "data/back01.jpg");
  std::string text;
  std::getline(own, text);
  EXPECT_EQ(text, "the player's own");
  EXPECT_EQ(fs::read_symlink(user / "data/cow.x"), share / "cow.x");
  EXPECT_EQ(fs::read_symlink(user / "data/intro.mp3"), share / "intro.mp3");
  EXPECT_TRUE(fs::exists(user / "pastura.sav"));

  // Entering again changes nothing.
  EnterUserFolder({share, user});
  EXPECT_EQ(fs::read_symlink(user / "data/cow.x"), share / "cow.x");

  // A folder that cannot be made is an error naming it.
  std::ofstream(root_ / "blocked") << "a file where a folder should be";
  EXPECT_THROW(EnterUserFolder({share, root_ / "blocked/pastura3"}), FileError);
}

}  // namespace
}  // namespace pastura
