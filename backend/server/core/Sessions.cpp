/*
 * Issues session tickets and finds them again by hash. Issue stores the hash and returns the plain
 * ticket, Find hashes a presented ticket to look it up, and Resolve adds the expiry check. All of
 * it runs in the caller's transaction, so a new ticket is good only once that commits.
 */
#include "backend/server/core/Sessions.h"

#include "backend/server/core/SecureRandom.h"
#include "backend/server/core/SweepChance.h"

namespace backend::server {

namespace {
constexpr std::size_t kMaxTicketLength = 128;
}

std::string Sessions::Issue(Transaction& tx, const std::string& playerId, std::int64_t nowMs,
                            std::int64_t lifetimeSeconds) {
  // Unexpired tickets stay, so a player can hold several sessions at once.
  tx.Execute("DELETE FROM sessions WHERE player_id = ? AND expires_ms <= ?", {playerId, nowMs});
  // Players who never come back leave expired tickets behind; one sign-in in many sweeps them.
  if (SweepChance::OneIn(256)) tx.Execute("DELETE FROM sessions WHERE expires_ms <= ?", {nowMs});
  const std::string ticket = SecureRandom::Token(32);
  tx.Execute("INSERT INTO sessions (ticket_hash, player_id, created_ms, expires_ms) VALUES (?, ?, ?, ?)",
             {SecureRandom::Sha256Hex(ticket), playerId, nowMs, nowMs + lifetimeSeconds * 1000});
  return ticket;
}

std::optional<std::string> Sessions::Resolve(Transaction& tx, const std::string& ticket, std::int64_t nowMs) {
  auto stored = Find(tx, ticket);
  // The expiry instant itself is already too late, matching the <= in the deletes.
  if (!stored || stored->expiresMs <= nowMs) return std::nullopt;
  return std::move(stored->playerId);
}

std::optional<Sessions::Stored> Sessions::Find(Transaction& tx, const std::string& ticket) {
  // Stops oversized input before it is hashed; a ticket from Issue has 43 characters.
  if (ticket.empty() || ticket.size() > kMaxTicketLength) return std::nullopt;
  const auto row = tx.QueryOne("SELECT player_id, expires_ms FROM sessions WHERE ticket_hash = ?",
                               {SecureRandom::Sha256Hex(ticket)});
  if (!row) return std::nullopt;
  return Stored{row->Text(0), row->Int(1)};
}

}  // namespace backend::server
