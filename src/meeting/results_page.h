// Page 12 "cownewsprompter": the heat's results on the who-won panel ("So did
// you win anything?"), then, while heats remain, the news and the market
// news on Panel11 before the in-game menu returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/notebook_page.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

class ResultsPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit ResultsPage(PageSwitch& form);

  QFrame* whowonpanel;
  QTableWidget* whowon;
  QPushButton* ColorButton9;      // "OK" on the who-won panel
  QPushButton* replayracebutton;  // "Replay race" on the who-won panel
  QFrame* Panel11;                // market news
  QPlainTextEdit* marketnewsmemo;
  QPushButton* ColorButton5;  // "OK" on Panel11

  // Counts and settles the heat just run and shows the who-won panel.
  void Enter() override;
  void ColorButton9Click();
  void replayracebuttonClick();

  // What "Replay race" does: the program hands the screen to the race window
  // the heat was shown in. Without it the button stays hidden.
  void setReplayRace(std::function<void()> replay) { replayRace_ = std::move(replay); }
  void ColorButton5Click();

  // The computer players' trades on the news prompter; its OK turns to the
  // in-game menu.
  void ShowMarketNews(const std::vector<std::string>& lines);

 private:
  void UpdateButtons();

  PageSwitch& form_;
  std::function<void()> replayRace_;
};

}  // namespace pastura
