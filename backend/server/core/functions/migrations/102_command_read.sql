-- When the player first read the command shown as "CustomCall". SetCustomCall carries nothing, so only a command
-- the player has read can be the one it acknowledges; an unread one waits for its read.
ALTER TABLE fn_commands ADD COLUMN read_ms BIGINT;
