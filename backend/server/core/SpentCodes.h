#pragma once

#include <cstdint>

#include "backend/server/core/Identity.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server {

// One-time sign-in codes: spending one inside the sign-in's (or link's) transaction means a refused or rolled
// back attempt leaves it unspent, and a second use of a spent one is refused as a code that does not verify.
class SpentCodes {
 public:
  // Nothing for identities without a one-time code.
  static void Spend(Transaction& tx, const Identity& identity, std::int64_t nowMs);
};

}  // namespace backend::server
