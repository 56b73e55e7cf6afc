// Autoruns: unattended races that only build up the cows' statistics.
#pragma once

namespace pastura {

// `count` races without display: line-up, conditions, race, statistics.
// Touches no player, money, bet or owner.
void RunAutorunRaces(int count);

// After the last run: autoruns are over and the registry is written to
// pastura.dat (a FileError when it cannot be).
void FinishAutoruns();

// The whole batch, as the "Start autorun(s)" button runs it.
void RunAutoruns(int count);

}  // namespace pastura
