-- State of the server functions per player: the gem wallet, the pending operator grant, and the marks that
-- make rewards once-only or rate limited. Every function locks its player's row first (lock_seq), so the
-- rules of one player are applied one request at a time on both engines.
CREATE TABLE fn_players (
  player_id TEXT PRIMARY KEY REFERENCES players (player_id) ON DELETE CASCADE,
  lock_seq BIGINT NOT NULL DEFAULT 0,
  gems BIGINT NOT NULL DEFAULT 0 CHECK (gems >= 0),
  gems_granted BIGINT NOT NULL DEFAULT 0,      -- every gem ever credited ("TotalGemAmount")
  ledger_seq BIGINT NOT NULL DEFAULT 0,        -- last sequence number used in fn_gem_ledger
  pending_gems BIGINT NOT NULL DEFAULT 0,      -- operator grant not yet acknowledged ("CustomGemAdd")
  command_seq BIGINT NOT NULL DEFAULT 0,       -- last sequence number used in fn_commands
  last_login_day BIGINT,                       -- server day of the last new-day verdict
  login_streak BIGINT NOT NULL DEFAULT 0,      -- consecutive server days with a sign-in, ending at last_login_day
  login_streak_last BIGINT NOT NULL DEFAULT 0, -- length of the run before the current one
  login_days BIGINT NOT NULL DEFAULT 0,
  login_runs BIGINT NOT NULL DEFAULT 0,
  daily_claim_day BIGINT,                      -- server day of the last daily reward
  gem_ad_ms BIGINT,                            -- last paid gem advert
  rated BIGINT NOT NULL DEFAULT 0,
  game_start_ms BIGINT,                        -- SetGameStartTimestamp
  point_hour BIGINT,                           -- hour (since 1970) of point_hour_added
  point_hour_added BIGINT NOT NULL DEFAULT 0
);

-- Every change of a balance, in order; balance is the balance after the change.
CREATE TABLE fn_gem_ledger (
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  seq BIGINT NOT NULL,
  delta BIGINT NOT NULL,
  balance BIGINT NOT NULL,
  reason TEXT NOT NULL,
  created_ms BIGINT NOT NULL,
  PRIMARY KEY (player_id, seq)
);

-- One row per ended season whose reward the player collected.
CREATE TABLE fn_season_claims (
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  version BIGINT NOT NULL,
  final_rank BIGINT NOT NULL,    -- 0-based rank on the server; -1 when the player had no points
  gems BIGINT NOT NULL,
  claimed_ms BIGINT NOT NULL,
  PRIMARY KEY (player_id, version)
);

-- One-shot commands queued by the operator; the oldest is shown as "CustomCall" until acknowledged.
CREATE TABLE fn_commands (
  player_id TEXT NOT NULL REFERENCES players (player_id) ON DELETE CASCADE,
  seq BIGINT NOT NULL,
  command TEXT NOT NULL,
  created_ms BIGINT NOT NULL,
  PRIMARY KEY (player_id, seq)
);

-- The latest game version per OS type ("0" iOS, "1" Android), set by the operator.
CREATE TABLE fn_game_versions (
  os_type TEXT PRIMARY KEY,
  version TEXT NOT NULL,
  updated_ms BIGINT NOT NULL
);
