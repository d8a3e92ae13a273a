/*
 * Keeps players and the identities that lead to them, where an identity is a kind plus an external
 * id. Signing in goes from the identity to its player and may create both; linking adds an
 * identity to a player who already exists. Every method works in the transaction it is handed and
 * never commits it, so a thrown error leaves the caller to decide what becomes of earlier writes.
 */
#include "backend/server/core/Accounts.h"

#include "backend/protocol/ApiError.h"
#include "backend/protocol/IsoTime.h"
#include "backend/server/core/DisplayNameRules.h"
#include "backend/server/core/KeyValueStore.h"
#include "backend/server/core/SecureRandom.h"

namespace backend::server {

using protocol::ApiError;
using protocol::ErrorCode;

namespace {

// Draws random ids until one is unused. Letters are raised to upper case before the lookup, so the
// id that is checked is exactly the id that gets stored.
std::string NewPlayerId(Transaction& tx) {
  for (;;) {
    std::string id = SecureRandom::Hex(8);
    for (char& c : id) {
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    if (!Accounts::Exists(tx, id)) return id;
  }
}

}  // namespace

bool Accounts::Exists(Transaction& tx, const std::string& playerId) {
  return tx.QueryOne("SELECT 1 FROM players WHERE player_id = ?", {playerId}).has_value();
}

Accounts::SignInOutcome Accounts::SignIn(Transaction& tx, const Identity& identity, bool create, std::int64_t nowMs,
                                         const std::function<bool()>& mayCreate) {
  // The owner and its deletion mark in one statement: it runs in every sign-in.
  const auto owner = tx.QueryOne(
      "SELECT i.player_id, p.deletion_marked_ms FROM identities i LEFT JOIN players p ON p.player_id = i.player_id "
      "WHERE i.kind = ? AND i.external_id = ?",
      {identity.kind, identity.externalId});
  if (!owner) {
    // With create unset, mayCreate is not called at all, and an empty mayCreate permits the
    // creation. Both refusals give the same error, so the client cannot tell them apart.
    if (!create || (mayCreate && !mayCreate())) throw ApiError(ErrorCode::AccountNotFound, "no account has this identity");
    const std::string playerId = NewPlayerId(tx);
    tx.Execute("INSERT INTO players (player_id, created_ms, last_login_ms) VALUES (?, ?, ?)", {playerId, nowMs, nowMs});
    tx.Execute("INSERT INTO identities (kind, external_id, player_id, linked_ms) VALUES (?, ?, ?, ?)",
               {identity.kind, identity.externalId, playerId, nowMs});
    return {playerId, true};
  }
  const std::string playerId = owner->Text(0);
  // Clears the mark whether or not it was set, which saves a separate statement.
  tx.Execute("UPDATE players SET last_login_ms = ?, deletion_marked_ms = NULL WHERE player_id = ?", {nowMs, playerId});
  // Tests the mark as read before the update above, because the row itself no longer shows it.
  // Players who were not marked skip this extra write.
  if (!owner->IsNull(1)) {
    KeyValueStore::Set(tx, DataTable::ReadOnly, playerId, "IsDeletingAccount", "0", nowMs);
  }
  return {playerId, false};
}

void Accounts::Link(Transaction& tx, const std::string& playerId, const Identity& identity, bool force,
                    std::int64_t nowMs) {
  const auto own =
      tx.QueryOne("SELECT external_id FROM identities WHERE player_id = ? AND kind = ?", {playerId, identity.kind});
  // A player holds at most one identity of each kind. Repeating the same link returns before any
  // write; a different one is refused even with force, which only settles who owns an identity.
  if (own) {
    if (own->Text(0) == identity.externalId) return;
    throw ApiError(ErrorCode::AccountAlreadyLinked, "this account is already linked to another identity of that kind");
  }
  const auto owner = tx.QueryOne("SELECT player_id FROM identities WHERE kind = ? AND external_id = ?",
                                 {identity.kind, identity.externalId});
  if (owner) {
    if (!force) {
      throw identity.IsGameService()
          ? ApiError(ErrorCode::LinkedAccountAlreadyClaimed, "this game-service account belongs to another player")
          : ApiError(ErrorCode::LinkedIdentifierAlreadyClaimed, "this device belongs to another player");
    }
    // Removes the other player's row first, so that the insert leaves the identity with one owner.
    // That player's account stays, possibly with no identity left to sign in with.
    tx.Execute("DELETE FROM identities WHERE kind = ? AND external_id = ?", {identity.kind, identity.externalId});
  }
  tx.Execute("INSERT INTO identities (kind, external_id, player_id, linked_ms) VALUES (?, ?, ?, ?)",
             {identity.kind, identity.externalId, playerId, nowMs});
}

protocol::AccountInfo Accounts::Info(Transaction& tx, const std::string& playerId) {
  // The player and its identities in one statement (a row per identity, one with none when there is none).
  const auto rows = tx.Query(
      "SELECT p.display_name, p.created_ms, p.last_login_ms, i.kind, i.external_id FROM players p "
      "LEFT JOIN identities i ON i.player_id = p.player_id WHERE p.player_id = ?",
      {playerId});
  // The left join gives at least one row for a player who exists, so no rows means that the player
  // is gone.
  if (rows.empty()) throw ApiError(ErrorCode::AccountNotFound, "the account no longer exists");
  // The player's columns repeat in each row, so the first row is enough for them.
  const SqlRow& player = rows.front();
  protocol::AccountInfo info;
  info.playerId = playerId;
  if (!player.IsNull(0)) info.displayName = player.Text(0);
  info.created = protocol::IsoTime::Format(player.Int(1));
  info.lastLogin = protocol::IsoTime::Format(player.Int(2));
  for (const auto& row : rows) {
    // A null kind marks the single row of a player without identities.
    if (row.IsNull(3)) continue;
    const std::string kind = row.Text(3);
    if (kind == "android") info.androidDeviceId = row.Text(4);
    if (kind == "ios") info.iosDeviceId = row.Text(4);
    if (kind == "gameservice") info.gameServiceId = row.Text(4);
  }
  return info;
}

std::string Accounts::SetDisplayName(Transaction& tx, const std::string& playerId, const std::string& requested,
                                     int minLength, int maxLength) {
  // Trimmed first, so the rules, the uniqueness key and the stored name all work on the same text.
  const std::string name = DisplayNameRules::Trim(requested);
  if (const auto problem = DisplayNameRules::Problem(name, minLength, maxLength)) {
    throw ApiError(ErrorCode::InvalidDisplayName, *problem);
  }
  const std::string key = DisplayNameRules::UniqueKey(name);
  const auto holder = tx.QueryOne("SELECT player_id FROM players WHERE display_name_key = ?", {key});
  // Finding the player's own row is no conflict: a player may change to another spelling that
  // gives the same key.
  if (holder && holder->Text(0) != playerId) throw ApiError(ErrorCode::NameNotAvailable, "the name is taken");
  // Name and key are written together, since the lookup above relies on the key matching the name
  // in use.
  tx.Execute("UPDATE players SET display_name = ?, display_name_key = ? WHERE player_id = ?", {name, key, playerId});
  return name;
}

}  // namespace backend::server
