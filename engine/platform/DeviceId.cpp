/*
 * Supplies a world's persistent identifier from memory, then from its file, and otherwise by
 * making and storing a new one. The file is consulted only while the in-memory copy is empty, so
 * later calls return the same string.
 */
#include "engine/platform/DeviceId.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr size_t kIdLength = 32;
constexpr const char* kFileName = "device_id";

std::string MakeId() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string id;
  id.reserve(kIdLength);
  while (id.size() < kIdLength) {
    // One 32-bit draw yields eight digits, lowest four bits first, so four draws fill the
    // identifier.
    const unsigned bits = source();
    for (int shift = 0; shift < 32 && id.size() < kIdLength; shift += 4) id += kHex[(bits >> shift) & 0xF];
  }
  return id;
}

}  // namespace

bool DeviceId::IsWellFormed(const std::string& id) {
  if (id.size() != kIdLength) return false;
  for (const char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

const std::string& DeviceId::Of(World& world) {
  DeviceId& self = world.Static<DeviceId>();
  if (!self.id_.empty()) return self.id_;
  const auto path = world.DataFolder() / kFileName;
  // A missing or oversized file skips this block and gets a new identifier without the warning
  // below.
  if (const auto bytes = ReadFileBytes(path, 256)) {
    std::string stored(bytes->begin(), bytes->end());
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    if (IsWellFormed(stored)) {
      self.id_ = stored;
      return self.id_;
    }
    Log().warn("The stored device identifier is unreadable; making a new one");
  }
  // Set before writing, so a failed write still leaves one stable identifier for this run.
  self.id_ = MakeId();
  if (!WriteFileAtomic(path, self.id_))
    Log().error("The device identifier could not be stored; it will change on the next run");
  return self.id_;
}

const std::string& DeviceId::Get() { return Of(World::Require()); }

}  // namespace engine
