/*
 * Draws from a generator seeded once per thread, so callers share no lock; 0 and 1 always answer
 * true.
 */
#include "backend/server/core/SweepChance.h"

#include <random>

namespace backend::server {

bool SweepChance::OneIn(unsigned oneIn) {
  thread_local std::minstd_rand random(std::random_device{}());
  return oneIn <= 1 || random() % oneIn == 0;
}

}  // namespace backend::server
