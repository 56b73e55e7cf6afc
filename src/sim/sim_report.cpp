#include "sim/sim_report.h"

#include <cstdio>
#include <sstream>

namespace pastura::sim {

namespace {

std::string Format(const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

double Share(std::int64_t part, std::int64_t whole) {
  return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace

const char* BetKindName(int kind) {
  static constexpr const char* kNames[kBetKinds] = {"win", "place", "one-two"};
  return kNames[kind];
}

std::string ReportTable(const SeasonStats& s) {
  std::ostringstream out;
  out << Format("%lld seasons, %lld heats\n\n", static_cast<long long>(s.seasons),
                static_cast<long long>(s.heats));

  out << "Return per unit staked (1.000 = even; house edge = 1 - return), by odds band\n";
  out << Format("%-10s", "odds");
  for (int k = 0; k < kBetKinds; ++k) out << Format(" %20s", BetKindName(k));
  out << '\n';
  for (int b = 0; b <= kOddsBands; ++b) {
    out << Format("%-10s", b < kOddsBands ? BandName(b).c_str() : "all");
    for (int k = 0; k < kBetKinds; ++k) {
      const BetTally t = b < kOddsBands
                             ? s.bets[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)]
                             : s.KindTotal(k);
      out << Format(" %7.3f (%5.1f%% hit)", t.Return(), Share(t.hits, t.bets));
    }
    out << '\n';
  }
  out << Format("%-10s", "edge");
  for (int k = 0; k < kBetKinds; ++k)
    out << Format(" %+19.1f%%", 100.0 * (1.0 - s.KindTotal(k).Return()));
  out << "\n\n";

  out << "Skill at the start of the race: how often it wins, places (first three), comes last\n";
  out << Format("%-6s %12s %8s %8s %8s\n", "skill", "runs", "wins", "places", "last");
  for (int k = 1; k <= 6; ++k) {
    const SkillTally& t = s.skills[static_cast<std::size_t>(k)];
    out << Format("%-6d %12lld %7.2f%% %7.2f%% %7.2f%%\n", k, static_cast<long long>(t.runs),
                  Share(t.wins, t.runs), Share(t.places, t.runs), Share(t.lasts, t.runs));
  }
  out << '\n';

  out << Format("Money at the end of the season (human bettors stake %d on a win bet a heat)\n",
                kStrategyStake);
  out << Format("%-14s %8s %12s %12s %12s %12s %8s\n", "player", "count", "mean start", "mean end",
                "lowest", "highest", "lost");
  auto row = [&out](const char* name, const MoneyTally& t) {
    if (t.players == 0) return;
    out << Format("%-14s %8lld %12.0f %12.0f %12lld %12lld %7.1f%%\n", name,
                  static_cast<long long>(t.players), t.MeanStart(), t.MeanEnd(),
                  static_cast<long long>(t.minEnd), static_cast<long long>(t.maxEnd),
                  Share(t.broke, t.players));
  };
  row("computers", s.computers);
  for (int h = 0; h < kStrategies; ++h) row(StrategyName(h), s.humans[static_cast<std::size_t>(h)]);
  return out.str();
}

std::string ReportCsv(const SeasonStats& s) {
  std::ostringstream out;
  out << "section,key,subkey,count,hits,return,edge\n";
  for (int k = 0; k < kBetKinds; ++k) {
    for (int b = 0; b <= kOddsBands; ++b) {
      const BetTally t = b < kOddsBands
                             ? s.bets[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)]
                             : s.KindTotal(k);
      out << Format("bets,%s,%s,%lld,%lld,%.6f,%.6f\n", BetKindName(k),
                    b < kOddsBands ? BandName(b).c_str() : "all", static_cast<long long>(t.bets),
                    static_cast<long long>(t.hits), t.Return(), 1.0 - t.Return());
    }
  }
  out << "section,key,subkey,runs,wins,places,lasts\n";
  for (int k = 1; k <= 6; ++k) {
    const SkillTally& t = s.skills[static_cast<std::size_t>(k)];
    out << Format("skills,%d,,%lld,%lld,%lld,%lld\n", k, static_cast<long long>(t.runs),
                  static_cast<long long>(t.wins), static_cast<long long>(t.places),
                  static_cast<long long>(t.lasts));
  }
  out << "section,key,subkey,players,mean_start,mean_end,lowest,highest,lost\n";
  auto row = [&out](const char* name, const MoneyTally& t) {
    out << Format(
        "money,%s,,%lld,%.2f,%.2f,%lld,%lld,%lld\n", name, static_cast<long long>(t.players),
        t.MeanStart(), t.MeanEnd(), static_cast<long long>(t.players ? t.minEnd : 0),
        static_cast<long long>(t.players ? t.maxEnd : 0), static_cast<long long>(t.broke));
  };
  row("computers", s.computers);
  for (int h = 0; h < kStrategies; ++h) row(StrategyName(h), s.humans[static_cast<std::size_t>(h)]);
  return out.str();
}

}  // namespace pastura::sim
