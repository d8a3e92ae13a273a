#pragma once

namespace backend::server {

// `lumen-server admin --db URL [--config FILE] [--test-mode] COMMAND ...`: the operator's tool. argv[0] is
// "admin". Prints the outcome (JSON for the show commands) and answers the exit status: 0 done, 1 refused
// (unknown player, bad value, database failure), 2 bad usage.
int RunAdmin(int argc, char** argv);

}  // namespace backend::server
