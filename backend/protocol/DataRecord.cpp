/*
 * Maps DataRecord to and from JSON; value is required and throws when missing, updated defaults to
 * empty text.
 */
#include "backend/protocol/DataRecord.h"

namespace backend::protocol {

void to_json(nlohmann::json& j, const DataRecord& r) { j = {{"value", r.value}, {"updated", r.updated}}; }

void from_json(const nlohmann::json& j, DataRecord& r) {
  j.at("value").get_to(r.value);
  r.updated = j.value("updated", "");
}

}  // namespace backend::protocol
