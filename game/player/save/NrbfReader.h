#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/player/save/NrbfGraph.h"

namespace save::nrbf {

// Bounds on what one stream may make the reader build, beyond what the bytes themselves bound.
struct ReadLimits {
  int maxDepth = 64;               // records nested inside members
  size_t maxValues = size_t{1} << 20;  // objects, members and array elements over the whole stream
};

// Reads one binary object stream into a graph. Malformed or hostile input gives nullopt and, when asked, a
// one-line reason; it never reads past the span, recurses without bound or allocates beyond the limits.
class NrbfReader {
 public:
  static std::optional<Graph> Read(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                   const ReadLimits& limits = ReadLimits{});
};

}  // namespace save::nrbf
