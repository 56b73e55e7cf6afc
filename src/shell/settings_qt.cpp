#include "shell/settings_qt.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <ctime>
#include <memory>

#include "game/damaged_file.h"
#include "game/file_io.h"
#include "game/problem_report.h"
#include "platform/translation_qt.h"

namespace pastura {

namespace {

// A settings file is a few hundred bytes; anything far larger is no settings
// file of ours, and reading it whole would fill the memory.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

struct Store {
  std::string folder;  // empty: the user's configuration folder
  // The file could not be checked or set aside: it is neither read nor
  // written while the game runs.
  bool keptAway = false;
  bool toldNotSaved = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::unique_ptr<QSettings> Open() {
  return std::make_unique<QSettings>(QFile::decodeName(SettingsFilePath().c_str()),
                                     QSettings::IniFormat);
}

SettingsApplier& Applier() {
  static SettingsApplier apply;
  return apply;
}

int Percent(const QSettings& store, const char* key, int fallback) {
  bool ok = false;
  const int value = store.value(QLatin1String(key), fallback).toInt(&ok);
  return ok ? std::clamp(value, 0, 100) : fallback;
}

bool Flag(const QSettings& store, const char* key, bool fallback) {
  return store.value(QLatin1String(key), fallback).toBool();
}

// A language the game speaks; anything else is the system's.
std::string Language(const QSettings& store, const char* key) {
  const QString code = store.value(QLatin1String(key)).toString();
  return GameLanguages().contains(code) ? code.toStdString() : std::string();
}

// An address as typed: printable ASCII of at most 200 characters; anything
// else is dropped, and the form starts empty.
std::string ServerAddress(const QSettings& store, const char* key) {
  const QString typed = store.value(QLatin1String(key)).toString();
  if (typed.size() > 200) return {};
  for (const QChar c : typed)
    if (c.unicode() < 32 || c.unicode() > 126) return {};
  return typed.toStdString();
}

// Checks the file as the game's own files are checked before QSettings
// opens it, which would wait forever on a named pipe or read a huge file
// whole. A bad file is set aside; what was wrong is returned.
std::string CheckSettingsFile() {
  Store& store = TheStore();
  store.keptAway = false;
  const std::string path = SettingsFilePath();
  if (!PathTaken(path)) return {};
  try {
    ReadWholeFile(path, 0, kMaxSettingsFileBytes);
    return {};
  } catch (const FileError& error) {
    const SetAside aside = SetDamagedFileAside(path, error, std::time(nullptr));
    store.keptAway = aside.movedTo.empty() && PathTaken(path);
    return aside.message + " The game starts with its default settings.";
  }
}

}  // namespace

void SetSettingsFolder(const std::string& folder) {
  TheStore() = Store{folder};
}

std::string SettingsFilePath() {
  std::string folder = TheStore().folder;
  if (folder.empty()) {
    folder =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .toStdString();
  }
  return folder + "/pastura3/pastura3.conf";
}

GameSettings ReadGameSettings(std::string* problem) {
  const std::string found = CheckSettingsFile();
  if (problem) *problem = found;
  const GameSettings d;
  if (TheStore().keptAway) return d;
  const auto held = Open();
  const QSettings& store = *held;
  GameSettings s;
  s.effectsVolume = Percent(store, "sound/effectsVolume", d.effectsVolume);
  s.musicVolume = Percent(store, "sound/musicVolume", d.musicVolume);
  s.effectsMuted = Flag(store, "sound/effectsMuted", d.effectsMuted);
  s.musicMuted = Flag(store, "sound/musicMuted", d.musicMuted);
  s.fullScreen = Flag(store, "display/fullScreen", d.fullScreen);
  s.use3dRace = Flag(store, "race/use3d", d.use3dRace);
  s.startSequence = Flag(store, "race/startSequence", d.startSequence);
  s.passMessage = Flag(store, "game/passMessage", d.passMessage);
  s.language = Language(store, "display/language");
  s.colourSafeLanes = Flag(store, "display/colourSafeLanes", d.colourSafeLanes);
  const int percent = store.value(QStringLiteral("display/textPercent"), d.textPercent).toInt();
  s.textPercent = percent == 125 || percent == 150 ? percent : d.textPercent;
  const std::string pace = store.value(QStringLiteral("race/pace")).toString().toStdString();
  s.racePace = RacePaceNamed(pace).value_or(d.racePace);
  const int port = store.value(QStringLiteral("network/port"), d.networkPort).toInt();
  s.networkPort = port >= 1024 && port <= 65535 ? port : d.networkPort;
  s.hostServer = ServerAddress(store, "network/server");
  s.hostOnServer = Flag(store, "network/hostOnServer", d.hostOnServer);
  return s;
}

bool WriteGameSettings(const GameSettings& s) {
  Store& kept = TheStore();
  bool saved = false;
  if (!kept.keptAway) {
    const auto held = Open();
    QSettings& store = *held;
    store.setValue(QStringLiteral("sound/effectsVolume"), s.effectsVolume);
    store.setValue(QStringLiteral("sound/musicVolume"), s.musicVolume);
    store.setValue(QStringLiteral("sound/effectsMuted"), s.effectsMuted);
    store.setValue(QStringLiteral("sound/musicMuted"), s.musicMuted);
    store.setValue(QStringLiteral("display/fullScreen"), s.fullScreen);
    store.setValue(QStringLiteral("race/use3d"), s.use3dRace);
    store.setValue(QStringLiteral("race/startSequence"), s.startSequence);
    store.setValue(QStringLiteral("game/passMessage"), s.passMessage);
    store.setValue(QStringLiteral("display/language"), QString::fromStdString(s.language));
    store.setValue(QStringLiteral("display/colourSafeLanes"), s.colourSafeLanes);
    store.setValue(QStringLiteral("display/textPercent"), s.textPercent);
    store.setValue(QStringLiteral("race/pace"), QString::fromUtf8(RacePaceName(s.racePace)));
    store.setValue(QStringLiteral("network/port"), s.networkPort);
    store.setValue(QStringLiteral("network/server"), QString::fromStdString(s.hostServer));
    store.setValue(QStringLiteral("network/hostOnServer"), s.hostOnServer);
    store.sync();
    saved = store.status() == QSettings::NoError;
  }
  // Said once a run: the player cannot mend the folder from the game, and
  // the settings still hold until the game ends.
  if (!saved && !kept.toldNotSaved) {
    kept.toldNotSaved = true;
    ReportProblem("Your settings could not be saved in " + SettingsFilePath() +
                  ". They hold until the game ends.");
  }
  return saved;
}

namespace {
// A room's code is six capital letters and a token 32 hex digits; anything
// else found in the file is no token of ours.
bool RoomCode(const std::string& room) {
  return room.size() == 6 &&
         std::all_of(room.begin(), room.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}
bool TokenText(const QString& token) {
  return token.size() == 32 && std::all_of(token.begin(), token.end(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
         });
}
}  // namespace

std::map<int, std::string> StoredSeatTokens(const std::string& room) {
  std::map<int, std::string> tokens;
  if (!RoomCode(room) || TheStore().keptAway) return tokens;
  const auto held = Open();
  for (int seat = 1; seat <= 10; ++seat) {
    const QString token =
        held->value(QStringLiteral("seats/%1/%2").arg(QString::fromStdString(room)).arg(seat))
            .toString();
    if (TokenText(token)) tokens[seat] = token.toStdString();
  }
  return tokens;
}

void StoreSeatToken(const std::string& room, int seat, const std::string& token) {
  if (!RoomCode(room) || seat < 1 || seat > 10 || TheStore().keptAway) return;
  const auto held = Open();
  const QString key = QStringLiteral("seats/%1/%2").arg(QString::fromStdString(room)).arg(seat);
  if (token.empty()) {
    held->remove(key);
  } else {
    held->setValue(key, QString::fromStdString(token));
  }
  held->sync();
}

std::vector<int> StoredHostedSeats(int slot) {
  std::vector<int> seats;
  if (TheStore().keptAway) return seats;
  const auto held = Open();
  const QStringList listed =
      held->value(QStringLiteral("hosted/%1").arg(slot)).toString().split(QLatin1Char(','));
  for (const QString& s : listed) {
    bool ok = false;
    const int seat = s.toInt(&ok);
    if (ok && seat >= 1 && seat <= 10 && std::find(seats.begin(), seats.end(), seat) == seats.end())
      seats.push_back(seat);
  }
  return seats;
}

void StoreHostedSeats(int slot, const std::vector<int>& seats) {
  if (TheStore().keptAway) return;
  const auto held = Open();
  QStringList listed;
  for (int seat : seats) listed << QString::number(seat);
  const QString key = QStringLiteral("hosted/%1").arg(slot);
  if (listed.isEmpty()) {
    held->remove(key);
  } else {
    held->setValue(key, listed.join(QLatin1Char(',')));
  }
  held->sync();
}

HostedRoom StoredHostedRoom(int slot) {
  HostedRoom room;
  if (TheStore().keptAway) return room;
  const auto held = Open();
  const std::string code =
      held->value(QStringLiteral("hostedroom/%1").arg(slot)).toString().toStdString();
  if (!RoomCode(code)) return room;
  room.code = code;
  for (int seat = 1; seat <= 10; ++seat) {
    const QString token =
        held->value(QStringLiteral("hostedtokens/%1/%2").arg(slot).arg(seat)).toString();
    if (TokenText(token)) room.tokens[seat] = token.toStdString();
  }
  return room;
}

void StoreHostedRoom(int slot, const HostedRoom& room) {
  if (TheStore().keptAway) return;
  const auto held = Open();
  held->remove(QStringLiteral("hostedroom/%1").arg(slot));
  held->remove(QStringLiteral("hostedtokens/%1").arg(slot));
  if (RoomCode(room.code)) {
    held->setValue(QStringLiteral("hostedroom/%1").arg(slot), QString::fromStdString(room.code));
    for (const auto& [seat, token] : room.tokens) {
      if (seat < 1 || seat > 10 || !TokenText(QString::fromStdString(token))) continue;
      held->setValue(QStringLiteral("hostedtokens/%1/%2").arg(slot).arg(seat),
                     QString::fromStdString(token));
    }
  }
  held->sync();
}

GameSettings& CurrentSettings() {
  static GameSettings settings;
  return settings;
}

void SetSettingsApplier(SettingsApplier apply) {
  Applier() = std::move(apply);
}

void ChangeSettings(const GameSettings& settings) {
  CurrentSettings() = settings;
  WriteGameSettings(settings);
  if (Applier()) Applier()(settings);
}

}  // namespace pastura
