#pragma once

#include "backend/server/core/functions/FunctionRegistry.h"

namespace backend::server::functions {

// MarkDeletion: marks the account for deletion ({"cancelDelete": false}) or lifts the mark (true). A marked
// account is removed by the operator's purge once the grace period has passed; signing in lifts the mark too.
class AccountFunctions {
 public:
  static void Register(FunctionRegistry& registry);

  static FunctionAnswer MarkDeletion(const FunctionCall& call);
};

}  // namespace backend::server::functions
