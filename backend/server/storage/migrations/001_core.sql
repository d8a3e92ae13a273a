-- Accounts, their sign-in identities and session tickets.
CREATE TABLE players (
  player_id TEXT PRIMARY KEY,
  display_name TEXT,
  display_name_key TEXT UNIQUE,   -- the display name folded to lower case: names are unique ignoring case
  created_ms BIGINT NOT NULL,
  last_login_ms BIGINT NOT NULL,
  deletion_marked_ms BIGINT       -- when the player asked for deletion; NULL when not marked; a sign-in clears it
);

-- kind: 'android', 'ios', 'custom', or 'gameservice' with external_id 'google:ID' / 'gamecenter:ID'.
CREATE TABLE identities (
  kind TEXT NOT NULL,
  external_id TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  linked_ms BIGINT NOT NULL,
  PRIMARY KEY (kind, external_id)
);
CREATE UNIQUE INDEX identities_player_kind ON identities (player_id, kind);

-- Only the SHA-256 of a ticket is stored.
CREATE TABLE sessions (
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  created_ms BIGINT NOT NULL,
  expires_ms BIGINT NOT NULL
);
CREATE INDEX sessions_player ON sessions (player_id);

-- Player key/value data (the player writes it) and read-only data (only the server writes it).
CREATE TABLE player_data (
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated_ms BIGINT NOT NULL,
  PRIMARY KEY (player_id, data_key)
);
CREATE TABLE player_readonly_data (
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated_ms BIGINT NOT NULL,
  PRIMARY KEY (player_id, data_key)
);

-- Statistic values per player and version; rank order is value descending, then who got there first.
CREATE TABLE statistics (
  statistic TEXT NOT NULL,
  version BIGINT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  value BIGINT NOT NULL,
  updated_ms BIGINT NOT NULL,
  PRIMARY KEY (statistic, version, player_id)
);
CREATE INDEX statistics_rank ON statistics (statistic, version, value DESC, updated_ms, player_id);

-- Sign-in failures per bucket ('id:KIND:ID' or 'addr:ADDRESS') in the current window.
CREATE TABLE auth_failures (
  bucket TEXT PRIMARY KEY,
  window_start_ms BIGINT NOT NULL,
  failures BIGINT NOT NULL
);

-- The test clock (one row, id 1): frozen_ms is the instant every test-mode server reads as "now".
CREATE TABLE server_clock (
  id BIGINT PRIMARY KEY,
  frozen_ms BIGINT
);
