-- Sweeps of expired tickets and of run-out failure windows go by these.
CREATE INDEX sessions_expiry ON sessions (expires_ms);
CREATE INDEX auth_failures_window ON auth_failures (window_start_ms);
