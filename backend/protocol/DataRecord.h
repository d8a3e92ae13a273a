#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace backend::protocol {

// One key of player data or read-only data: {"value": TEXT, "updated": ISO 8601 UTC}.
struct DataRecord {
  std::string value;
  std::string updated;
};

// {"data": {KEY: DataRecord}} of /v1/data/get and /v1/data/read-only/get.
using DataMap = std::map<std::string, DataRecord>;

void to_json(nlohmann::json& j, const DataRecord& r);
void from_json(const nlohmann::json& j, DataRecord& r);

}  // namespace backend::protocol
