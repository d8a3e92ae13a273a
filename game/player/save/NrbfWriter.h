#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/save/NrbfGraph.h"

namespace save::nrbf {

// Writes a graph as one binary object stream: the root first, strings and nested objects inside the members
// that hold them, every other object once as a top-level record after its first holder (breadth first),
// each class's shape written in full once and referred to after that.
class NrbfWriter {
 public:
  // False (with a reason) when the graph cannot be written: a dangling reference, or a member whose value
  // does not match its declared primitive type.
  static bool Write(const Graph& graph, std::vector<uint8_t>& out, std::string* error = nullptr);
};

}  // namespace save::nrbf
