#pragma once

#include <cstdint>
#include <string>

#include "backend/server/core/functions/FunctionRegistry.h"
#include "backend/server/storage/Transaction.h"

namespace backend::server::functions {

// The latest game version per OS type ("1" Android, "0" iOS): what the operator stored, else the config's
// "versions" section, else "0" (no update prompt). GetGameVersion answers it as decimal text.
class GameVersions {
 public:
  static void Register(FunctionRegistry& registry);
  static FunctionAnswer GetGameVersion(const FunctionCall& call);

  static std::string Get(Transaction& tx, const FunctionSettings& settings, const std::string& osType);
  // Throws std::invalid_argument unless osType is "0" or "1" and version a plain decimal number ("1.52").
  static void Set(Transaction& tx, const std::string& osType, const std::string& version, std::int64_t nowMs);
  [[nodiscard]] static bool IsOsType(const std::string& osType);
};

}  // namespace backend::server::functions
