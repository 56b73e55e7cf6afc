// pastura3-soak: plays many whole seasons headless and reports how fast, and
// the first broken invariant if any.
//   pastura3-soak [SEASONS] [SEED]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/soak.h"

int main(int argc, char** argv) {
  const int seasons = argc > 1 ? std::atoi(argv[1]) : 10000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  std::string folder = (std::filesystem::temp_directory_path() / "pastura-soak-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pastura::SoakReport report = pastura::RunSoak(seasons, seed, folder);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove_all(folder);

  std::printf("%d seasons, %lld heats, %lld checked steps in %.2f s: %.1f seasons per second\n",
              report.seasons, report.heats, report.steps, seconds, report.seasons / seconds);
  std::printf(
      "%lld saves and loads, %zu event kinds, %zu event answers, %zu news items, "
      "%lld computer trades, %lld human trades\n",
      report.saves, report.offerKinds.size(), report.answerSteps.size(), report.newsPictures.size(),
      report.marketNewsLines, report.humanTrades);
  if (!report.violation.empty()) {
    std::printf("BROKEN: %s\n", report.violation.c_str());
    return 1;
  }
  return 0;
}
