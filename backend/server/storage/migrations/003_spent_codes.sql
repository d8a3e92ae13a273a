-- Server auth codes are good for one sign-in or link: the digest of each spent one is kept until the code
-- would have expired anyway.
CREATE TABLE spent_codes (
  code_hash TEXT PRIMARY KEY,
  keep_until_ms BIGINT NOT NULL
);
CREATE INDEX spent_codes_expiry ON spent_codes (keep_until_ms);
