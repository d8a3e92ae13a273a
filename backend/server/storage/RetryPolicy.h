#pragma once

namespace backend::server {

// Waits a little before the next run of a transaction that lost a race: random, growing with the attempt.
void BackOffBeforeRetry(int attempt);

}  // namespace backend::server
