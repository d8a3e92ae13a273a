#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/CGameData.h"
#include "game/player/save/GameDataShape.h"
#include "game/player/save/NrbfGraph.h"

namespace save {

// The save record in the binary object-stream format: a class "CGameData" whose members are the record's
// fields under their names, BigNumberValue a nested struct holding an ENumberNotation enum, the lists the
// runtime's generic list objects. Reading accepts the classes under any assembly name.
// Encode and Decode go straight between the record and the bytes; the graph forms below give the same
// bytes and records by way of an object graph, for tools and for streams of another layout.
class GameDataCodec {
 public:
  // The assembly name written for the game's own classes.
  static constexpr std::string_view kLibraryName = shape::kLibraryName;

  // False (with a reason) only for a record the format cannot hold: a date-time outside years 1-9999.
  static bool Encode(const CGameData& record, std::vector<uint8_t>& out, std::string* error = nullptr);
  // False (with a one-line reason) for anything the game would not load; `out` is untouched then.
  static bool Decode(std::span<const uint8_t> bytes, CGameData& out, std::string* error = nullptr);

  static bool EncodeThroughGraph(const CGameData& record, std::vector<uint8_t>& out, std::string* error = nullptr);
  static bool DecodeThroughGraph(std::span<const uint8_t> bytes, CGameData& out, std::string* error = nullptr);

  static bool ToGraph(const CGameData& record, nrbf::Graph& out, std::string* error = nullptr);
  static bool FromGraph(const nrbf::Graph& graph, CGameData& out, std::string* error = nullptr);
};

}  // namespace save
