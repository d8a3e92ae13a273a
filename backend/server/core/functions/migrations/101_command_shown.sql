-- When a queued command became the one shown as "CustomCall". The client reads it at sign-in, so only a command
-- shown before the player's latest sign-in can be the one an acknowledgement refers to.
ALTER TABLE fn_commands ADD COLUMN shown_ms BIGINT;
