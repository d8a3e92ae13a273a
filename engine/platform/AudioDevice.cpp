/*
 * Holds one audio device per world in a slot stored with that world. Of fills an empty slot with a
 * recording device on first use, so callers get a device even when none was installed.
 */
#include "engine/platform/AudioDevice.h"

#include "engine/core/World.h"
#include "engine/platform/RecordingAudioDevice.h"

namespace engine {

namespace {

struct DeviceSlot {
  std::unique_ptr<AudioDevice> device;
};

}  // namespace

AudioDevice& AudioDevice::Of(World& world) {
  auto& slot = world.Static<DeviceSlot>();
  if (!slot.device) slot.device = std::make_unique<RecordingAudioDevice>(world);
  return *slot.device;
}

AudioDevice& AudioDevice::Current() { return Of(World::Require()); }

AudioDevice& AudioDevice::Install(World& world, std::unique_ptr<AudioDevice> device) {
  auto& slot = world.Static<DeviceSlot>();
  // Destroys the device held before, which ends the validity of references Of returned earlier.
  slot.device = std::move(device);
  return *slot.device;
}

bool AudioDevice::IsSafeResourcePath(const std::string& path) {
  // The ".." test matches anywhere, so "a..b" is refused as well as "../a".
  if (path.empty() || path.size() > 256 || path.front() == '/' || path.find("..") != std::string::npos) return false;
  for (const char c : path) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' ||
                    c == '.' || c == '/' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine
