/*
 * Looks up class members by name and objects by id, answering with a null pointer when there is no
 * match.
 */
#include "game/player/save/NrbfGraph.h"

namespace save::nrbf {

const Value* ClassObject::Member(std::string_view name, size_t hint) const {
  const auto& names = info->memberNames;
  // A wrong hint costs only the scan below.
  if (hint < names.size() && hint < values.size() && names[hint] == name) return &values[hint];
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == name) return &values[i];
  }
  return nullptr;
}

const Object* Graph::Find(int32_t id) const {
  const auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

}  // namespace save::nrbf
