#include "meeting/meeting_engine.h"

#include <utility>

#include "events/answers.h"
#include "events/market.h"
#include "game/file_error.h"
#include "game/problem_report.h"
#include "game/save_file.h"
#include "game/scope_guard.h"
#include "game/services.h"
#include "meeting/bet.h"
#include "meeting/conditions.h"
#include "meeting/end.h"
#include "meeting/game_log.h"
#include "meeting/game_session.h"
#include "meeting/heat_cycle.h"
#include "meeting/new_game.h"
#include "meeting/results.h"
#include "race/race_model.h"
#include "race/race_replay.h"

namespace pastura {

namespace {

bool InPlay(int seat) {
  return seat >= 1 && seat <= game.playerCount && seat <= kPlayers;
}

bool IsHumanSeat(int seat) {
  return InPlay(seat) && game.players[seat].isComputer == 0;
}

const char* StageName(Stage stage) {
  switch (stage) {
    case Stage::NoGame:
      return "no game";
    case Stage::Menu:
      return "the in-game menu";
    case Stage::Betting:
      return "the bets";
    case Stage::Offer:
      return "an event offer";
    case Stage::Conditions:
      return "the conditions";
    case Stage::Results:
      return "the results";
    case Stage::End:
      return "the final standings";
  }
  return "?";
}

Stage StageOf(ActionKind kind) {
  switch (kind) {
    case ActionKind::NewGame:
    case ActionKind::LoadGame:
    case ActionKind::ContinueGame:
      return Stage::NoGame;
    case ActionKind::StartHeat:
    case ActionKind::BuyCow:
    case ActionKind::SellCow:
    case ActionKind::SaveGame:
      return Stage::Menu;
    case ActionKind::PlaceBet:
    case ActionKind::BuyTip:
    case ActionKind::Done:
      return Stage::Betting;
    case ActionKind::AnswerOffer:
    case ActionKind::ChooseCow:
    case ActionKind::ChoosePlayer:
    case ActionKind::Invest:
    case ActionKind::CloseOffer:
      return Stage::Offer;
    case ActionKind::RunRace:
      return Stage::Conditions;
    case ActionKind::Continue:
      return Stage::Results;
    case ActionKind::EndGame:
      return Stage::End;
    case ActionKind::Abandon:
      return meeting.stage;  // a game can be given up at any stage but none
    case ActionKind::ComputerTurn:
      // A turn can be handed over before its offer is answered, or after.
      return meeting.stage == Stage::Offer ? Stage::Offer : Stage::Betting;
  }
  return Stage::NoGame;
}

bool LogKept() {
  return meeting.options.keepFiles || meeting.options.keepLog;
}

bool NoBetYet(int seat) {
  return game.placeBetAmount[seat] == 0 && game.winBetAmount[seat] == 0 &&
         game.oneTwoAmount[seat] == 0;
}

bool SeatActsThisTurn(ActionKind kind) {
  return StageOf(kind) == Stage::Betting || StageOf(kind) == Stage::Offer;
}

// The step an offer's answer waits for, or nothing before the first answer.
std::optional<AnswerStep> OfferStep() {
  if (!offerInPlay.answer) return std::nullopt;
  return offerInPlay.answer->step;
}

std::string OfferRefusal(const Action& a) {
  if (!offerInPlay.offer) return "no offer is open";
  const std::optional<AnswerStep> step = OfferStep();
  switch (a.kind) {
    case ActionKind::AnswerOffer:
      // While an amount is asked for, the offer may still be turned down:
      // a player who said yes can change their mind before paying.
      if (step && step != AnswerStep::EnterAmount) return "the offer is answered already";
      if (a.number < 1 || a.number > static_cast<int>(offerInPlay.offer->choices.size()))
        return "the offer has no answer " + std::to_string(a.number);
      return {};
    case ActionKind::ChooseCow:
      return step == AnswerStep::ChooseCow ? std::string() : "no lane is to be chosen";
    case ActionKind::ChoosePlayer:
      return step == AnswerStep::ChoosePlayer ? std::string() : "no player is to be chosen";
    case ActionKind::Invest:
      return step == AnswerStep::EnterAmount ? std::string() : "no amount is asked for";
    case ActionKind::CloseOffer:
      return step == AnswerStep::Result ? std::string() : "the offer is not answered yet";
    default:
      return {};
  }
}

// The in-game menu after a heat or a loaded game: the standings, and the game
// as it stands kept in the autosave and its log.
void ArriveAtMenu() {
  meeting.stage = Stage::Menu;
  if (meeting.options.keepFiles) KeepGameFiles();
  ComputeStandings();
}

void ArriveAtEnd() {
  meeting.stage = Stage::End;
  meeting.finalStandings = EnterEndPage(meeting.options.shown);
  meeting.awards = NightAwards(meeting.night);
  // The last heat is kept too, until the high scores are entered.
  if (meeting.options.keepFiles) KeepGameFiles();
}

void ArriveAtMenuOrEnd(bool atEnd) {
  if (atEnd) {
    ArriveAtEnd();
  } else {
    ArriveAtMenu();
  }
}

// After the first turn of a heat has started: the re-seed and the one-in-ten
// double-up draw.
void DrawDoubleUpIfDue() {
  if (!meeting.doubleUpDue) return;
  meeting.doubleUpDue = false;
  DrawDoubleUpHeat();
}

void AfterTurnBegan(Outcome& out) {
  if (!meeting.passTo.empty()) {
    out.notices.push_back(
        Notice{Notice::Kind::PassTo, std::move(meeting.passTo), game.currentPlayer});
    meeting.passTo.clear();
  }
  if (offerInPlay.offer) {
    meeting.stage = Stage::Offer;
    return;
  }
  meeting.stage = Stage::Betting;
  DrawDoubleUpIfDue();
}

NewGameForm FormOf(const Action& a) {
  NewGameForm form = DefaultNewGameForm(a.flag);
  for (std::size_t i = 0; i < form.playerSlots.size(); ++i) {
    PlayerSlot& slot = form.playerSlots[i];
    slot.name = i < a.names.size() ? a.names[i] : std::string();
    const char c = i < a.choices.size() ? a.choices[i] : '-';
    slot.choice = c == 'H' ? SlotChoice::Human : c == 'C' ? SlotChoice::Computer : SlotChoice::None;
  }
  form.heatsItem = a.text;
  return form;
}

void ApplyInStage(const Action& a, Outcome& out);

// A silent seat's turn, played as a computer player plays it: an open offer
// gets its second, cautious answer (which never asks for a lane, a player or
// an amount); an offer its player had already taken up gets the first lane or
// player listed, or the smallest amount. The computer players' rule stakes the
// money unless the seat has bet already, and the turn passes on.
void PlayComputerTurn(int seat, Outcome& out) {
  if (meeting.stage == Stage::Offer) {
    if (!OfferStep()) {
      Action cautious = Act(ActionKind::AnswerOffer, seat);
      cautious.number = 2;
      ApplyInStage(cautious, out);
    }
    for (int row = 0; row < kPlayers && OfferStep() != AnswerStep::Result; ++row) {
      Action pick = Act(ActionKind::ChooseCow, seat);
      if (OfferStep() == AnswerStep::ChoosePlayer) pick.kind = ActionKind::ChoosePlayer;
      if (OfferStep() == AnswerStep::EnterAmount) {
        pick.kind = ActionKind::Invest;
        pick.text = "1";
      }
      pick.number = row;
      ApplyInStage(pick, out);
    }
    if (OfferStep() != AnswerStep::Result) return;  // nothing listed: the seat's own player answers
    ApplyInStage(Act(ActionKind::CloseOffer, seat), out);
  }
  if (NoBetYet(seat)) PlaceComputerBets(seat);
  ApplyInStage(Act(ActionKind::Done, seat), out);
}

void ApplyInStage(const Action& a, Outcome& out) {
  switch (a.kind) {
    case ActionKind::NewGame:
      if (LogKept()) StartGameLog(LogStart::NewGame);
      if (!Accept(FormOf(a))) {
        meeting.log = GameLog{};
        return;
      }
      // The rows of an earlier game in this run must not show through.
      meeting.whoWonRows.clear();
      meeting.night = StartNightRecord();
      ArriveAtMenu();
      return;
    case ActionKind::LoadGame:
      if (!LoadGame(a.number)) return;  // an empty slot says so and loads nothing
      BeginGame();
      // The rows of the game that was running before must not show through.
      meeting.whoWonRows.clear();
      if (LogKept()) StartGameLog(LogStart::LoadedGame);
      meeting.night =
          meeting.options.keepFiles ? ReadNightFile(SlotNightFile(a.number)) : StartNightRecord();
      ArriveAtMenu();
      return;
    case ActionKind::ContinueGame: {
      const Page resume = ContinueAutosave();
      meeting.whoWonRows.clear();
      if (LogKept()) StartGameLog(LogStart::LoadedGame);
      meeting.night =
          meeting.options.keepFiles ? ReadNightFile(kAutosaveNightFile) : StartNightRecord();
      ArriveAtMenuOrEnd(resume == Page::End);
      return;
    }
    case ActionKind::StartHeat:
      meeting.doubleUpDue = true;
      StartHeat();
      OpenHeatInRecord(meeting.night);
      AfterTurnBegan(out);
      return;
    case ActionKind::PlaceBet:
      out.bookedBet = PlaceBet(static_cast<BetKind>(a.number), a.text, a.text2, a.text3);
      return;
    case ActionKind::BuyTip:
      BuyTip();
      return;
    case ActionKind::Done:
      if (PassTurn() == Page::Conditions) {
        if (meeting.options.shown) {
          ConditionsPageData shown = EnterConditionsPage();
          meeting.betsMade = std::move(shown.betsMade);
          meeting.conditionsShown = std::move(shown.conditions);
        } else {
          ReadyRace();
        }
        meeting.stage = Stage::Conditions;
        return;
      }
      AfterTurnBegan(out);
      return;
    case ActionKind::AnswerOffer:
      offerInPlay.answer = AnswerOffer(a.number);
      return;
    case ActionKind::ChooseCow:
      if (auto reply = AnswerCowChoice(a.number)) offerInPlay.answer = *reply;
      return;
    case ActionKind::ChoosePlayer:
      if (auto reply = AnswerPlayerChoice(a.number)) offerInPlay.answer = *reply;
      return;
    case ActionKind::Invest:
      if (auto reply = AnswerInvestment(a.text)) offerInPlay.answer = *reply;
      return;
    case ActionKind::CloseOffer:
      FinishTurnStart();
      meeting.stage = Stage::Betting;
      DrawDoubleUpIfDue();
      return;
    case ActionKind::RunRace: {
      {
        // The recording holds the race's draws alone; it ends however the race does.
        if (meeting.options.recordRaces) BeginRaceRecording(a.flag);
        const ScopeGuard endRecording([] { EndRaceRecording(); });
        StartRace();
        RunRaceToEnd();
      }
      std::vector<BetPlaced> bets = BetsOfHeat();
      ResultsPageData settled = EnterResultsPage();
      // The night's record follows the settlement, help for the broke included.
      if (settled.whoWonFilled)
        CloseHeatInRecord(meeting.night, std::move(bets), std::move(settled.paid));
      meeting.stage = Stage::Results;
      out.raceRun = true;
      return;
    }
    case ActionKind::Continue: {
      LeaveResultsData left = LeaveResults();
      out.news = std::move(left.news);
      out.marketNews = std::move(left.marketNews);
      ArriveAtMenuOrEnd(left.next == Page::End);
      return;
    }
    case ActionKind::BuyCow:
    case ActionKind::SellCow:
      if (a.kind == ActionKind::BuyCow) {
        BuyCow(a.seat, a.text);
      } else {
        SellCow(a.seat, a.text);
      }
      ComputeStandings();  // the standings count the cows' value
      return;
    case ActionKind::SaveGame:
      // A replayed log's save is the game's step alone: the slot it went to
      // is another computer's, or another time's.
      if (meeting.options.keepFiles) {
        SaveGame(a.number, a.text);
        WriteNightFile(SlotNightFile(a.number), meeting.night);
      }
      if (a.flag) return;  // saved, and played on
      // It lives on in its slot.
      if (meeting.options.keepFiles) {
        SetSavedGameAside();
      } else {
        meeting.gameInProgress = false;
      }
      meeting.stage = Stage::NoGame;
      return;
    case ActionKind::EndGame:
      LeaveEndPage();
      meeting.stage = Stage::NoGame;
      if (meeting.options.keepFiles) {
        // A failed write of pastura.dat is reported; the game is over all the
        // same and its entries stand in the high scores.
        try {
          RecordFinishedGame();
        } catch (const FileError& error) {
          ReportProblem(error.what());
        }
      } else {
        meeting.gameInProgress = false;
      }
      return;
    case ActionKind::ComputerTurn:
      // Its player is told, at whatever screen the seat is played.
      out.notices.push_back(
          Notice{Notice::Kind::Message, "Your turn was handed to the computer.", a.seat});
      PlayComputerTurn(a.seat, out);
      return;
    case ActionKind::Abandon:
      if (meeting.options.keepFiles) {
        AbandonGame();
      } else {
        meeting.gameInProgress = false;
      }
      meeting.stage = Stage::NoGame;
      return;
  }
}

}  // namespace

bool TouchesOwnFiles(ActionKind kind) {
  switch (kind) {
    case ActionKind::SaveGame:
    case ActionKind::LoadGame:
    case ActionKind::ContinueGame:
    case ActionKind::Abandon:
      return true;
    default:
      return false;
  }
}

Action NewGameAction(const NewGameForm& form) {
  Action a = Act(ActionKind::NewGame);
  for (std::size_t i = 0; i < form.playerSlots.size(); ++i) {
    const PlayerSlot& slot = form.playerSlots[i];
    a.names.push_back(slot.name);
    a.choices.push_back(slot.choice == SlotChoice::Human      ? 'H'
                        : slot.choice == SlotChoice::Computer ? 'C'
                                                              : '-');
  }
  a.flag = form.randomCow;
  a.text = form.heatsItem;
  return a;
}

void EnterLoadedGame(bool atEnd) {
  meeting.night = StartNightRecord();
  ArriveAtMenuOrEnd(atEnd);
}

std::string EnterGameFromSlot(ByteView slot) {
  if (meeting.stage != Stage::NoGame) return "a game is running already";
  if (slot.size() != kSaveSlotSize) return "the saved game is not one save slot";
  std::optional<TSaveGameRecord> record;
  try {
    record = ParseSlotRecord(slot, 1, "the saved game");
  } catch (const FileError& error) {
    return error.what();
  }
  if (!record) return "the saved game is empty";
  CommitLoadedGame(*record);
  BeginGame();
  meeting.whoWonRows.clear();
  if (LogKept()) StartGameLog(LogStart::LoadedGame);
  EnterLoadedGame(game.currentHeat >= game.heatCount);
  return {};
}

void SetMeetingOptions(const MeetingOptions& options) {
  meeting.options = options;
}

std::string Refusal(const Action& a) {
  const Stage needed = StageOf(a.kind);
  if (a.kind == ActionKind::Abandon) {
    return meeting.stage == Stage::NoGame ? "no game is in progress" : std::string();
  }
  if (meeting.stage != needed) {
    return std::string(ActionName(a.kind)) + " comes at " + StageName(needed) + ", not at " +
           StageName(meeting.stage);
  }
  if (SeatActsThisTurn(a.kind) && a.seat != game.currentPlayer) {
    return "it is not seat " + std::to_string(a.seat) + "'s turn";
  }
  if (a.kind == ActionKind::PlaceBet && (a.number < 1 || a.number > 3)) {
    return "there is no bet kind " + std::to_string(a.number);
  }
  if ((a.kind == ActionKind::BuyCow || a.kind == ActionKind::SellCow) && !IsHumanSeat(a.seat)) {
    return "seat " + std::to_string(a.seat) + " is no human player in this game";
  }
  if (StageOf(a.kind) == Stage::Offer) return OfferRefusal(a);
  return {};
}

Outcome Apply(const Action& action) {
  Outcome out;
  out.refusal = Refusal(action);
  if (!out.refusal.empty()) return out;
  // The rules' messages while the action is applied are for the seat that
  // acted; nothing in a meeting's rules asks a question.
  std::vector<std::string> messages;
  std::vector<std::string>* previous = CaptureMessages(&messages);
  ScopeGuard restore([previous] { CaptureMessages(previous); });
  // The action goes into the log before it is applied, so that the files
  // kept while it is applied already hold it.
  NoteInGameLog(action);
  ApplyInStage(action, out);
  CompleteInGameLog();
  for (std::string& text : messages) {
    out.notices.push_back(Notice{Notice::Kind::Message, std::move(text), action.seat});
  }
  return out;
}

}  // namespace pastura
