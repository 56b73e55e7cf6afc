#include "game/services.h"

#include <cstdio>

namespace pastura {

thread_local std::string messageText;
thread_local std::string questionText;
thread_local bool answer = false;
thread_local std::string currentSoundName;

namespace {
std::unique_ptr<DialogPresenter>& Presenter() {
  thread_local std::unique_ptr<DialogPresenter> presenter;
  return presenter;
}
std::unique_ptr<WavePlayer>& Player() {
  thread_local std::unique_ptr<WavePlayer> player;
  return player;
}
}  // namespace

void ShowMessage(const std::string& text) {
  messageText = text;
  if (Presenter()) {
    Presenter()->PresentMessage(messageText);
  } else {
    std::fprintf(stderr, "pastura: %s\n", messageText.c_str());
  }
}

bool Ask(const std::string& text) {
  questionText = text;
  answer = Presenter() ? Presenter()->PresentQuestion(questionText) : false;
  return answer;
}

void PlayWave(const std::string& name) {
  currentSoundName = name;
  if (Player()) Player()->Play(name);
}

void StopWave(const std::string& name) {
  if (Player()) Player()->Stop(name);
}

void ResetSound() {
  if (Player()) Player()->Reset();
}

std::unique_ptr<DialogPresenter> SetDialogPresenter(std::unique_ptr<DialogPresenter> presenter) {
  auto old = std::move(Presenter());
  Presenter() = std::move(presenter);
  return old;
}

std::unique_ptr<WavePlayer> SetWavePlayer(std::unique_ptr<WavePlayer> player) {
  auto old = std::move(Player());
  Player() = std::move(player);
  return old;
}

DialogPresenter* CurrentDialogPresenter() {
  return Presenter().get();
}
WavePlayer* CurrentWavePlayer() {
  return Player().get();
}

}  // namespace pastura
