/*
 * Sleeps for a random time below a ceiling that doubles with the attempt, so that competing
 * transactions spread out.
 */
#include "backend/server/storage/RetryPolicy.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace backend::server {

void BackOffBeforeRetry(int attempt) {
  thread_local std::minstd_rand random(std::random_device{}());
  // In milliseconds: attempt 1 gives 2, attempt 5 gives 32, and from 6 on 64 is cut to 50.
  const int ceiling = std::min(50, 1 << std::min(attempt, 6));
  std::uniform_int_distribution<int> wait(0, ceiling * 1000);
  std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
}

}  // namespace backend::server
