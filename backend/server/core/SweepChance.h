#pragma once

namespace backend::server {

// Rows that run out (tickets, failure windows, spent codes) are swept by the requests themselves, one in many,
// so no instance needs a timer and the cost is spread thin.
class SweepChance {
 public:
  // True about once in oneIn calls on this thread.
  static bool OneIn(unsigned oneIn);
};

}  // namespace backend::server
