#pragma once

#include <nlohmann/json.hpp>

// The player data as one JSON object, field names as keys (for scripted play and tools).
nlohmann::ordered_json PlayerDataToJson();
