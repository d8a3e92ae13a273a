/*
 * Each hand-over lives in two places: rows in fn_players and fn_commands hold the state, and a
 * read-only data key mirrors what the game may see. Gem grants add up in one pending number until
 * an acknowledgement moves them into the ledger. Commands wait in order of seq and only the lowest
 * is mirrored; it has to be pushed, then marked read, then acknowledged before the next takes its
 * place. Rows and mirror are written through the caller's transaction, so they change together.
 */
#include "backend/server/core/functions/OperatorQueue.h"

#include <stdexcept>

#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/functions/GemWallet.h"

namespace backend::server::functions {

namespace {

// Rebuilds "CustomCall" from the oldest row, so it has to run after each insert or delete in the
// queue. shown_ms is stamped only while null: pushing B while A still waits comes through here for
// A again and keeps A's first time.
void ShowHeadCommand(Transaction& tx, const std::string& playerId, std::int64_t nowMs) {
  const auto head =
      tx.QueryOne("SELECT seq, command, shown_ms FROM fn_commands WHERE player_id = ? ORDER BY seq LIMIT 1", {playerId});
  if (head && head->IsNull(2)) {
    tx.Execute("UPDATE fn_commands SET shown_ms = ? WHERE player_id = ? AND seq = ?", {nowMs, playerId, head->Int(0)});
  }
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "CustomCall", head ? head->Text(1) : "", nowMs);
}

}  // namespace

std::int64_t OperatorQueue::AddGemGrant(Transaction& tx, const std::string& playerId, std::int64_t gems,
                                        std::int64_t nowMs) {
  // Bounding the single grant first also keeps the sum below from overflowing before it is
  // compared. With 300 pending, a grant of 200 stores 500 and shows "500".
  if (gems <= 0 || gems > kMaxGrant) throw std::invalid_argument("a gem grant must be between 1 and 1000000000");
  const auto row = tx.QueryOne("SELECT pending_gems FROM fn_players WHERE player_id = ?", {playerId});
  const std::int64_t pending = (row ? row->Int(0) : 0) + gems;
  if (pending > kMaxGrant) throw std::invalid_argument("the pending grant would exceed 1000000000");
  tx.Execute("UPDATE fn_players SET pending_gems = ? WHERE player_id = ?", {pending, playerId});
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "CustomGemAdd", std::to_string(pending), nowMs);
  return pending;
}

std::int64_t OperatorQueue::AcknowledgeGemGrant(Transaction& tx, const std::string& playerId, std::int64_t nowMs) {
  const auto row = tx.QueryOne("SELECT pending_gems FROM fn_players WHERE player_id = ?", {playerId});
  const std::int64_t pending = row ? row->Int(0) : 0;
  // A repeated acknowledgement finds 0 and ends here, so one grant is credited once and the ledger
  // gets no empty entry.
  if (pending <= 0) return 0;
  tx.Execute("UPDATE fn_players SET pending_gems = 0 WHERE player_id = ?", {playerId});
  GemWallet::Credit(tx, playerId, pending, "operator grant", nowMs);
  KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "CustomGemAdd", "0", nowMs);
  return pending;
}

void OperatorQueue::PushCommand(Transaction& tx, const std::string& playerId, const std::string& command,
                                std::int64_t nowMs) {
  if (command.empty() || command.size() > kMaxCommandBytes) {
    throw std::invalid_argument("a command must have 1 to 256 bytes");
  }
  for (const char c : command) {
    // Without the unsigned cast, the bytes of non-ASCII UTF-8 text would be negative where char is
    // signed and be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      throw std::invalid_argument("a command cannot hold control characters");
  }
  // The counter sits on the player's row and only grows, so a number is not used again once its
  // command is deleted: after 3 is dropped from the queue, the next is 4.
  tx.Execute("UPDATE fn_players SET command_seq = command_seq + 1 WHERE player_id = ?", {playerId});
  const auto seq = tx.QueryOne("SELECT command_seq FROM fn_players WHERE player_id = ?", {playerId});
  tx.Execute("INSERT INTO fn_commands (player_id, seq, command, created_ms) VALUES (?, ?, ?, ?)",
             {playerId, seq ? seq->Int(0) : 1, command, nowMs});
  ShowHeadCommand(tx, playerId, nowMs);
}

void OperatorQueue::MarkCommandRead(Transaction& tx, const std::string& playerId, const std::string& shown,
                                    std::int64_t nowMs) {
  const auto head = tx.QueryOne(
      "SELECT seq, command, read_ms FROM fn_commands WHERE player_id = ? ORDER BY seq LIMIT 1", {playerId});
  // A late report for A, arriving when B is already shown, must not mark B. A command already read
  // keeps its first read time.
  if (!head || !head->IsNull(2) || head->Text(1) != shown) return;
  tx.Execute("UPDATE fn_commands SET read_ms = ? WHERE player_id = ? AND seq = ?", {nowMs, playerId, head->Int(0)});
}

std::optional<std::string> OperatorQueue::AcknowledgeCommand(Transaction& tx, const std::string& playerId,
                                                             std::int64_t nowMs) {
  const auto head = tx.QueryOne(
      "SELECT seq, command, read_ms FROM fn_commands WHERE player_id = ? ORDER BY seq LIMIT 1", {playerId});
  // Delivered until acknowledged, never after: a restart reads the same command again without a new sign-in,
  // so only the read itself tells that the player has it.
  if (!head || head->IsNull(2)) return std::nullopt;
  tx.Execute("DELETE FROM fn_commands WHERE player_id = ? AND seq = ?", {playerId, head->Int(0)});
  // The command that moves up has read_ms still null, so a second acknowledgement straight after
  // this one drops nothing until that command is read too.
  ShowHeadCommand(tx, playerId, nowMs);
  return head->Text(1);
}

}  // namespace backend::server::functions
