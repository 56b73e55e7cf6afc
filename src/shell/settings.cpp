#include "shell/settings.h"

#include <QSettings>
#include <algorithm>
#include <memory>

namespace pastura {

namespace {

std::unique_ptr<QSettings> Store() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("pastura3"), QStringLiteral("pastura3"));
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

}  // namespace

GameSettings ReadGameSettings() {
  const auto held = Store();
  const QSettings& store = *held;
  const GameSettings d;
  GameSettings s;
  s.effectsVolume = Percent(store, "sound/effectsVolume", d.effectsVolume);
  s.musicVolume = Percent(store, "sound/musicVolume", d.musicVolume);
  s.effectsMuted = Flag(store, "sound/effectsMuted", d.effectsMuted);
  s.musicMuted = Flag(store, "sound/musicMuted", d.musicMuted);
  s.fullScreen = Flag(store, "display/fullScreen", d.fullScreen);
  s.use3dRace = Flag(store, "race/use3d", d.use3dRace);
  s.startSequence = Flag(store, "race/startSequence", d.startSequence);
  s.passMessage = Flag(store, "game/passMessage", d.passMessage);
  return s;
}

void WriteGameSettings(const GameSettings& s) {
  const auto held = Store();
  QSettings& store = *held;
  store.setValue(QStringLiteral("sound/effectsVolume"), s.effectsVolume);
  store.setValue(QStringLiteral("sound/musicVolume"), s.musicVolume);
  store.setValue(QStringLiteral("sound/effectsMuted"), s.effectsMuted);
  store.setValue(QStringLiteral("sound/musicMuted"), s.musicMuted);
  store.setValue(QStringLiteral("display/fullScreen"), s.fullScreen);
  store.setValue(QStringLiteral("race/use3d"), s.use3dRace);
  store.setValue(QStringLiteral("race/startSequence"), s.startSequence);
  store.setValue(QStringLiteral("game/passMessage"), s.passMessage);
  store.sync();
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
