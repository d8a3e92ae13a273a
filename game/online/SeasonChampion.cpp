/*
 * Maps a season number to its champion card and a 0-based rank to the gems shown, with 0 for ranks
 * outside 0 to 99.
 */
#include "game/online/SeasonChampion.h"

namespace SeasonChampion {

EMonsterType ForVersion(int version, int offset) {
  return static_cast<EMonsterType>((offset + version) % kMonsterTypeCount + 1);
}

int ShownGems(int rank) {
  if (rank == 0) return 10000;
  if (rank == 1) return 5000;
  if (rank == 2) return 3000;
  if (rank >= 3 && rank <= 9) return 1000;
  if (rank >= 10 && rank <= 99) return 500;
  return 0;
}

}  // namespace SeasonChampion
