#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/CGameData.h"

namespace save {

// Writes the save record straight to the binary object stream, without building an object graph first.
// The bytes are the ones the graph path writes for the same record: the same ids, records and order.
class GameDataWriter {
 public:
  // False (with a reason) only for a record the format cannot hold: a date-time outside years 1-9999.
  // `out` is untouched then.
  static bool Write(const CGameData& record, std::vector<uint8_t>& out, std::string* error = nullptr);
};

}  // namespace save
