#include "backend/server/core/SpentCodes.h"

#include "backend/protocol/ApiError.h"
#include "backend/server/core/SweepChance.h"

namespace backend::server {

void SpentCodes::Spend(Transaction& tx, const Identity& identity, std::int64_t nowMs) {
  if (identity.oneTimeCodeHash.empty()) return;
  // Spent codes outlive their use only by their age limit; one spend in many sweeps the run-out ones.
  if (SweepChance::OneIn(64)) tx.Execute("DELETE FROM spent_codes WHERE keep_until_ms <= ?", {nowMs});
  const auto added =
      tx.Execute("INSERT INTO spent_codes (code_hash, keep_until_ms) VALUES (?, ?) ON CONFLICT (code_hash) DO NOTHING",
                 {identity.oneTimeCodeHash, identity.oneTimeCodeKeepUntilMs});
  if (added == 0) {
    throw protocol::ApiError(protocol::ErrorCode::InvalidIdentityToken, "the server auth code was already used");
  }
}

}  // namespace backend::server
