#pragma once

#include <cstdint>
#include <span>

#include "game/player/CGameData.h"

namespace save {

// Reads the save record straight from the binary object stream, for streams laid out as this game and the
// runtime's serializer write it: the record's class in full and first, its members in file order with their
// types, strings and value types inside it, then the lists and their arrays. Any other layout, and anything
// malformed, is left to the graph path, which reads every layout the format allows and gives the reasons:
// what this reader accepts, that one reads to the same record.
class GameDataReader {
 public:
  // False when the stream is not in that layout or not well formed; `out` is untouched then.
  static bool Read(std::span<const uint8_t> bytes, CGameData& out);
};

}  // namespace save
