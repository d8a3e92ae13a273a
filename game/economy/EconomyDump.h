#pragma once

#include <nlohmann/json.hpp>

// What `dump economy` prints: the income, the minute plan, the foil boost, energy, the coins waiting offline,
// the open screens of the economy and the reveal's state.
class EconomyDump {
 public:
  static nlohmann::json Build();
};
