#pragma once

#include "backend/server/core/functions/FunctionRegistry.h"

namespace backend::server::functions {

// Acknowledgements of what the operator queued: SetCustomCall drops the one-shot command the player was shown,
// SetCustomGemAdd (script channel) moves the pending gem grant into the ledger. Both act for the signed-in
// player alone, whatever player the arguments name.
class GrantFunctions {
 public:
  static void Register(FunctionRegistry& functions, FunctionRegistry& scripts);

  static FunctionAnswer SetCustomCall(const FunctionCall& call);
  static FunctionAnswer SetCustomGemAdd(const FunctionCall& call);
};

}  // namespace backend::server::functions
