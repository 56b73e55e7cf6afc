#include "meeting/game_pages.h"

#include "events/market_page.h"
#include "meeting/bet_page.h"
#include "meeting/conditions_page.h"
#include "meeting/end_page.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/last_heat_page.h"
#include "meeting/player_view_page.h"
#include "meeting/results_page.h"
#include "meeting/top_ten_page.h"
#include "shell/main_window.h"
#include "shell/new_game_page.h"

namespace pastura {

void InstallGamePages(TForm1& form, std::function<void()> openRace) {
  form.SetPage(TForm1::startnewgame, new NewGamePage(form));
  form.SetPage(TForm1::ingamemenu, new InGameMenuPage(form));
  form.SetPage(TForm1::betpage, new BetPage(form));
  form.SetPage(TForm1::cowconditions, new ConditionsPage(form, std::move(openRace)));
  form.SetPage(TForm1::buysellcows, new MarketPage(form));
  form.SetPage(TForm1::viewplayer, new PlayerViewPage(form));
  form.SetPage(TForm1::viewtoptencows, new TopTenPage(form));
  form.SetPage(TForm1::lastheatresults, new LastHeatPage(form));
  form.SetPage(TForm1::cownewsprompter, new ResultsPage(form));
  form.SetPage(TForm1::theend, new EndPage(form));
}

}  // namespace pastura
