// Every file the game reads, through every kind of bad file a player or a
// broken disk can put in its place: each is refused with a message that names
// the file and says what is wrong, nothing blocks, nothing crashes, and no
// file in the folder changes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>

#include "game/file_checks.h"
#include "game/file_error.h"
#include "game/file_io.h"
#include "game/name_file.h"
#include "game/problem_report.h"
#include "game/registry_file.h"
#include "game/save_file.h"
#include "platform/mesh_loader.h"
#include "platform/mpeg_decoder.h"
#include "platform/picture_file_qt.h"
#include "scratch_dir.h"
#include "shell/game_folder_qt.h"
#include "shell/settings_qt.h"
#include "support/recorders.h"

namespace pastura {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// What a reader gives: empty when the file loaded, else the message shown.
using Reader = std::function<std::string(const std::string& path)>;

std::string Caught(const std::function<void()>& load) {
  try {
    load();
  } catch (const std::exception& e) {
    return MessageForPlayer(e);
  }
  return {};
}

Bytes Encoded(const QImage& image, const char* format, bool progressive = false) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return Bytes(data.begin(), data.end());
}

Bytes SmallBmp() {
  QImage image(33, 19, QImage::Format_RGB32);
  image.fill(Qt::white);
  return Encoded(image, "BMP");
}

// A BMP header that claims 30000 x 30000 pixels, with no pixels behind it.
Bytes HugeBmpHeader() {
  Bytes b = SmallBmp();
  b.resize(54);
  for (int i = 0; i < 4; ++i) {
    b[18 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(30000 >> (8 * i));
    b[22 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(30000 >> (8 * i));
  }
  return b;
}

Bytes ProgressiveJpeg() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  return Encoded(image, "JPEG", true);
}

// A progressive JPEG whose last scan is repeated: a small file the decoder
// would go over thousands of times. With `tem`, a TEM marker (which has no
// length) stands before each scan.
Bytes JpegOfManyScans(int scans, bool tem = false) {
  const Bytes real = ProgressiveJpeg();
  std::size_t last = 0;
  for (std::size_t i = 0; i + 1 < real.size(); ++i) {
    if (real[i] == 0xFF && real[i + 1] == 0xDA) last = i;
  }
  const Bytes scan(real.begin() + static_cast<std::ptrdiff_t>(last), real.end() - 2);
  Bytes out(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(last));
  for (int n = 0; n < scans; ++n) {
    if (tem) out.insert(out.end(), {0xFF, 0x01});
    out.insert(out.end(), scan.begin(), scan.end());
  }
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

Bytes SmallMesh() {
  return Text(
      "xof 0303txt 0032\n"
      "Mesh Triangle {\n 3;\n 0.0;0.0;0.0;,\n 1.0;0.0;0.0;,\n 0.0;1.0;0.0;;\n"
      " 1;\n 3;0,1,2;;\n}");
}

Bytes DeepMesh() {
  std::string s = "xof 0303txt 0032\n";
  for (int i = 0; i < 100000; ++i) s += "Frame f{";
  for (int i = 0; i < 100000; ++i) s += "}";
  return Text(s);
}

// A snapshot of the folder: every name with its kind, size, time and (for
// small files) content. A test compares it before and after a load.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> seen;
  for (const auto& e : fs::recursive_directory_iterator(".")) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    std::string what = std::to_string(st.st_mode) + "/" + std::to_string(st.st_size) + "/" +
                       std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (S_ISREG(st.st_mode) && st.st_size < 100000 && (st.st_mode & 0444) != 0) {
      const Bytes content = testing::ReadBytes(e.path());
      what += "/" + std::string(content.begin(), content.end());
    }
    seen[e.path().string()] = what;
  }
  return seen;
}

struct FileKind {
  const char* name;
  std::string path;
  Bytes sound;
  Reader read;
  // Expected messages after "<path>: " (nullopt: loads, or any message that
  // names the file; "" loads).
  std::optional<std::string> empty, oneShort, oneLong, random, huge;
  // A missing registry is a first start, not an error.
  std::string missing = "file not found";
};

class HostileFiles : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::World world;
  std::string wave =
      (fs::temp_directory_path() / ("pastura-wave-" + std::to_string(::getpid()) + ".wav"))
          .string();
  HostileFiles() { world.UseSeed(3); }
  ~HostileFiles() override { fs::remove(wave); }

  std::vector<FileKind> Kinds() {
    ResetGameState();
    MakeFreshRegistry();
    const Bytes registry = EncodeRegistryFile();
    Bytes save(kSaveFileSize, 0);
    const Bytes names(registry.begin(), registry.begin() + kNameFileSize);
    const std::string limit = "is 68719476736 bytes, more than the ";
    const std::string wavePath = wave;
    return {
        {"registry", "pastura.dat", registry,
         [](const std::string&) { return Caught(LoadRegistry); },
         "is 0 bytes, expected at least 6200", "is 6199 bytes, expected at least 6200", "", "",
         limit + "1048576 bytes it may have", ""},
        {"save file", "pastura.sav", save,
         [](const std::string&) {
           return Caught([] {
             ReadSlotNames();
             for (int slot = 1; slot <= kSaveSlots; ++slot) LoadGame(slot);
           });
         },
         "is 0 bytes, expected at least 38640", "is 38639 bytes, expected at least 38640", "",
         std::nullopt, limit + "1048576 bytes it may have"},
        {"name file", "herd.cow", names,
         [](const std::string& p) { return Caught([&] { ReadNameFile(p); }); },
         "is 0 bytes, expected at least 5760", "is 5759 bytes, expected at least 5760", "", "",
         limit + "1048576 bytes it may have"},
        {"picture", "data/back01.bmp", SmallBmp(),
         [](const std::string& p) { return ReadPictureFile(p).error; }, "is empty", std::nullopt,
         "", "is not a BMP, PNG or JPEG picture, or its header is damaged",
         limit + "75497472 bytes it may have"},
        {"mesh", "data/cow.x", SmallMesh(),
         [](const std::string& p) {
           MeshData mesh;
           std::string error;
           LoadXMesh(p, mesh, &error);
           return error;
         },
         "is not an X mesh file", "ends inside an unclosed '{'", "", "is not an X mesh file",
         limit + "8388608 bytes it may have"},
        {"intro music", "data/intro.mp3", testing::SilentMp3(4),
         [wavePath](const std::string& p) {
           return Caught([&] {
             MpegDecoder decoder;
             decoder.SetInput(p);
             decoder.SetOutput(wavePath);
             decoder.Play();
           });
         },
         "no MPEG audio found", std::nullopt, std::nullopt, std::nullopt,
         limit + "52428800 bytes it may have"},
    };
  }
};

TEST_F(HostileFiles, EveryReadFileRefusesEveryBadFileByName) {
  // The loads run as an ordinary user, so that "unreadable" holds for root too.
  fs::permissions(dir.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions("data", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const bool root = ::geteuid() == 0;
  std::mt19937 random(11);

  for (const FileKind& kind : Kinds()) {
    struct Case {
      std::string what;
      std::function<void(const std::string&)> make;
      std::optional<std::string> expected;
    };
    auto put = [](Bytes bytes) {
      return [bytes](const std::string& p) { testing::WriteBytes(p, bytes); };
    };
    Bytes shorter = kind.sound, longer = kind.sound, noise(kind.sound.size());
    shorter.pop_back();
    longer.push_back('\n');
    for (auto& b : noise) b = static_cast<unsigned char>(random());
    std::vector<Case> cases = {
        {"missing", [](const std::string&) {}, kind.missing},
        {"empty", put({}), kind.empty},
        {"one byte short", put(shorter), kind.oneShort},
        {"one byte long", put(longer), kind.oneLong},
        {"random", put(noise), kind.random},
        {"huge",
         [](const std::string& p) {
           testing::WriteBytes(p, {});
           fs::resize_file(p, std::uint64_t{64} << 30);
         },
         kind.huge},
        {"folder", [](const std::string& p) { fs::create_directory(p); },
         "is a folder, not a file"},
        {"named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
         "is a named pipe, not a file"},
        {"device",
         [root](const std::string& p) {
           if (root) {
             ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3));
           } else {
             fs::create_symlink("/dev/null", p);
           }
         },
         "is a device, not a file"},
        {"dangling link", [](const std::string& p) { fs::create_symlink("gone/nowhere", p); },
         // The message names where the link leads, from the link's own folder.
         "is a link to a file that does not exist (" +
             fs::path(kind.path).parent_path().append("gone/nowhere").string() + ")"},
        {"unreadable",
         [put, &kind](const std::string& p) {
           put(kind.sound)(p);
           ::chmod(p.c_str(), 0);
         },
         "cannot be read: permission denied"},
    };
    if (std::string(kind.name) == "picture") {
      cases.push_back({"30000 x 30000 header", put(HugeBmpHeader()),
                       "is 30000 x 30000 pixels, larger than the 4096 x 4096 the game accepts"});
      cases.push_back({"progressive JPEG", put(ProgressiveJpeg()), ""});
      cases.push_back({"JPEG of 20,000 scans", put(JpegOfManyScans(20000)),
                       "is a JPEG of more than 100 scans, more than a picture has"});
      cases.push_back({"JPEG of 20,000 scans, each after a TEM marker",
                       put(JpegOfManyScans(20000, true)),
                       "is a JPEG of more than 100 scans, more than a picture has"});
    }
    if (std::string(kind.name) == "intro music")
      cases.push_back({"11 minutes at 8 kHz", put(testing::SilentMp3At8k(11 * 60 * 1000 / 72)),
                       kIntroTooLongText});
    if (std::string(kind.name) == "mesh")
      cases.push_back({"100,000 levels deep", put(DeepMesh()), "nests more than 64 levels deep"});

    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
      c.make(kind.path);
      const auto before = Snapshot();
      std::string message;
      {
        const bool dropped = root && ::seteuid(65534) == 0;
        message = kind.read(kind.path);
        if (dropped && ::seteuid(0) != 0) std::abort();
      }
      if (c.expected) {
        EXPECT_EQ(message, c.expected->empty() ? "" : kind.path + ": " + *c.expected);
      } else if (!message.empty()) {
        EXPECT_EQ(message.rfind(kind.path + ": ", 0), 0u) << message;
      }
      EXPECT_EQ(Snapshot(), before) << "a file changed";
      std::error_code ignored;
      fs::remove_all(kind.path, ignored);
    }
  }
}

// Runs `work` as an ordinary user when the test runs as root, so that
// permissions hold for it.
template <typename Work>
void AsOrdinaryUser(Work&& work) {
  const bool dropped = ::geteuid() == 0 && ::seteuid(65534) == 0;
  work();
  if (dropped && ::seteuid(0) != 0) std::abort();
}

void MakeHuge(const std::string& p) {
  testing::WriteBytes(p, {});
  fs::resize_file(p, std::uint64_t{64} << 30);
}

// Whatever is found as pastura.lock, only a running game's lock keeps a
// start out; a folder of that name is said to be one. Anything else is no
// game's (empty, garbage, huge, a pipe, a link to a device or to nothing,
// unreadable): it is taken over without being read, and the game starts.
// No other file changes.
TEST_F(HostileFiles, OnlyARunningGamesLockKeepsAStartOut) {
  fs::permissions(dir.path(), fs::perms::all);
  testing::WriteBytes("pastura.dat", Bytes(6200, 7));
  std::optional<GameFolderLock> running;
  auto hold = [&running](bool readable) {
    return [&running, readable] {
      running.emplace();
      ASSERT_EQ(running->TryLock(), "");
      if (!readable) ::chmod(kGameLockFileName, 0);
    };
  };
  auto put = [](Bytes bytes) { return [bytes] { testing::WriteBytes(kGameLockFileName, bytes); }; };
  const struct {
    const char* what;
    std::function<void()> make;
    std::string expected;
  } cases[] = {
      {"nothing", [] {}, ""},
      {"empty", put({}), ""},
      {"garbage", put(Text("\x01garbage\nno number")), ""},
      {"64 GiB sparse", [] { MakeHuge(kGameLockFileName); }, ""},
      {"named pipe", [] { ::mkfifo(kGameLockFileName, 0644); }, ""},
      {"link to /dev/zero", [] { fs::create_symlink("/dev/zero", kGameLockFileName); }, ""},
      {"dangling link", [] { fs::create_symlink("gone/nowhere", kGameLockFileName); }, ""},
      {"unreadable",
       [put] {
         put(Text("1\npastura3\nhost\n"))();
         ::chmod(kGameLockFileName, 0);
       },
       ""},
      {"a folder", [] { fs::create_directory(kGameLockFileName); },
       "pastura.lock is a folder. The game keeps a small file of that name while it runs; move "
       "the folder away, then start Pastura 3 again."},
      {"a running game's", hold(true), kAlreadyRunningText},
      {"a running game's, unreadable to this user", hold(false), kAlreadyRunningText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    auto before = Snapshot();
    std::string said = "not run";
    bool locked = false;
    AsOrdinaryUser([&] {
      GameFolderLock lock;
      said = lock.TryLock();
      locked = lock.IsLocked();
    });
    EXPECT_EQ(said, c.expected);
    EXPECT_EQ(locked, c.expected.empty());
    auto after = Snapshot();
    if (c.expected.empty()) {
      before.erase("./pastura.lock");
      after.erase("./pastura.lock");
    }
    EXPECT_EQ(after, before);
    running.reset();
    std::error_code ignored;
    fs::remove_all(kGameLockFileName, ignored);
  }
}

// A folder the game cannot write in, or a full disk, is said as it is, not
// as another game running.
TEST_F(HostileFiles, AFolderTheGameCannotWriteInIsSaidToBeOne) {
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_exec | fs::perms::others_exec);
  std::string said;
  AsOrdinaryUser([&] { said = GameFolderLock().TryLock(); });
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(said, "Pastura 3 cannot write in this folder (" + fs::current_path().string() +
                      "): permission denied. It keeps its games there, so it cannot start.");

  InjectWriteFault(WriteStep::Write, ENOSPC);
  EXPECT_EQ(FolderWriteProblem(kGameLockFileName), "no space left on device");
  InjectWriteFault(std::nullopt);
  EXPECT_EQ(FolderWriteProblem(kGameLockFileName), "");
  EXPECT_FALSE(PathTaken("pastura.lock.probe"));
}

// The settings file as anything but a small regular file: set aside, the
// game starts with the default settings and says so, and the next change of
// a setting makes a sound file again.
TEST_F(HostileFiles, ABadSettingsFileIsSetAsideForTheDefaults) {
  fs::permissions(dir.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const std::string oldFolder = fs::path(SettingsFilePath()).parent_path().parent_path();
  SetSettingsFolder((dir.path() / "config").string());
  const std::string path = SettingsFilePath();
  fs::create_directories(fs::path(path).parent_path());
  GameSettings changed;
  changed.musicVolume = 40;
  changed.racePace = RacePace::ResultOnly;
  changed.hostOnServer = true;
  changed.hostServer = "pastura.example.org:47319";
  const struct {
    const char* what;
    std::function<void()> make;
    std::string problem;
  } cases[] = {
      {"named pipe", [&] { ::mkfifo(path.c_str(), 0644); }, "is a named pipe, not a file"},
      {"64 GiB sparse", [&] { MakeHuge(path); },
       "is 68719476736 bytes, more than the 65536 bytes it may have"},
      {"folder", [&] { fs::create_directory(path); }, "is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    std::string problem;
    EXPECT_EQ(ReadGameSettings(&problem), GameSettings{});
    EXPECT_EQ(
        problem.rfind(path + ": " + c.problem + ". It was moved aside as " + path + ".damaged-", 0),
        0u)
        << problem;
    EXPECT_TRUE(problem.ends_with(" The game starts with its default settings.")) << problem;
    EXPECT_FALSE(PathTaken(path));
    EXPECT_TRUE(WriteGameSettings(changed));
    EXPECT_EQ(ReadGameSettings(), changed);
    fs::remove(path);
  }
  // A race pace the game does not know is the normal pace, a server address
  // no one could have typed is dropped; the rest stands.
  {
    std::ofstream file(path);
    file << "[race]\npace=warp\n[sound]\nmusicVolume=40\n[network]\nserver="
         << std::string(300, 'x') << "\nhostOnServer=true\n";
  }
  const GameSettings unknownPace = ReadGameSettings();
  EXPECT_EQ(unknownPace.racePace, RacePace::Normal);
  EXPECT_EQ(unknownPace.musicVolume, 40);
  EXPECT_EQ(unknownPace.hostServer, "");
  EXPECT_TRUE(unknownPace.hostOnServer);
  fs::remove(path);
  // A link to /dev/zero cannot be moved aside: it is neither read nor
  // written this run.
  fs::create_symlink("/dev/zero", path);
  std::string problem;
  EXPECT_EQ(ReadGameSettings(&problem), GameSettings{});
  EXPECT_EQ(problem, path +
                         ": is a device, not a file. It is a link to /dev/zero, which the game "
                         "does not move aside, so it will not write over it; remove the link to "
                         "start afresh. The game starts with its default settings.");
  std::vector<std::string> reported;
  auto oldReport = SetProblemReport([&reported](const std::string& m) { reported.push_back(m); });
  EXPECT_FALSE(WriteGameSettings(changed));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(reported.size(), 1u);
  reported.clear();
  fs::remove(path);
  AllowWriting(path);

  // Settings that cannot be saved are said to be so once a run.
  SetSettingsFolder((dir.path() / "config").string());
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                    fs::perms::others_exec | fs::perms::group_exec);
  AsOrdinaryUser([&] {
    EXPECT_FALSE(WriteGameSettings(changed));
    EXPECT_FALSE(WriteGameSettings(changed));
  });
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all);
  EXPECT_EQ(reported, std::vector<std::string>{"Your settings could not be saved in " + path +
                                               ". They hold until the game ends."});
  SetProblemReport(oldReport);
  SetSettingsFolder(oldFolder);
}

// pastura.dat as a link to /dev/zero at the start: the message says why it
// stays (the game moves no device), the link stays, nothing is read from it.
TEST_F(HostileFiles, ARegistryLinkedToADeviceIsSaidToBeLeftAlone) {
  fs::create_symlink("/dev/zero", "pastura.dat");
  const std::optional<std::string> problem = StartUpRegistry();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->rfind("pastura.dat: is a device, not a file. It is a link to /dev/zero, "
                           "which the game does not move aside, so it will not write over it; "
                           "remove the link to start afresh.",
                           0),
            0u)
      << *problem;
  EXPECT_TRUE(fs::is_symlink("pastura.dat"));
  AllowWriting("pastura.dat");
}

// The deepest nesting the check lets through is parsed (on the parser's own
// thread) and its triangle found.
TEST_F(HostileFiles, TheDeepestMeshAllowedIsParsed) {
  std::string text = "xof 0303txt 0032\n";
  for (int i = 1; i < kMaxMeshNesting; ++i) text += "Frame f" + std::to_string(i) + " {\n";
  text += "Mesh { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;; 1; 3;0,1,2;; }\n";
  for (int i = 1; i < kMaxMeshNesting; ++i) text += "}\n";
  testing::WriteBytes("data/deep.x", Text(text));
  MeshData mesh;
  std::string error;
  EXPECT_TRUE(LoadXMesh("data/deep.x", mesh, &error)) << error;
  EXPECT_EQ(mesh.triangleCount(), 1u);
}

}  // namespace
}  // namespace pastura
