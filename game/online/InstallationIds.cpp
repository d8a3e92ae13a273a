/*
 * Makes random identities and keeps them in the preferences, so later starts return the same ones.
 * A configured login id bypasses this and is not stored.
 */
#include "game/online/InstallationIds.h"

#include <random>

#include "backend/protocol/Base64.h"
#include "engine/platform/Prefs.h"

namespace {

// Gives two lowercase digits per byte, high half first, so 16 bytes make 32 characters.
std::string RandomHex(size_t bytes) {
  std::random_device source;
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < bytes; ++i) {
    const unsigned value = source() & 0xffu;
    out += kDigits[value >> 4];
    out += kDigits[value & 0xfu];
  }
  return out;
}

// A stored value wins over the one passed in, which callers generate each time and which is
// dropped when not needed.
std::string Kept(const std::string& key, const std::string& made) {
  auto& prefs = engine::Prefs::Current();
  std::string value = prefs.GetString(key);
  if (value.empty()) {
    value = made;
    prefs.SetString(key, value);
  }
  return value;
}

}  // namespace

namespace InstallationIds {

std::string CustomLoginId(const std::string& configured) {
  if (!configured.empty()) return configured;
  return Kept("BackendCustomLoginID", "desktop-" + RandomHex(16));
}

std::string SavedUuid() {
  // Digit 12 gives way to the fixed 4, and digit 16 only picks the variant: '7' has code 55, 55 %
  // 4 is 3, which gives 'b'.
  const std::string hex = RandomHex(16);
  // 8-4-4-4-12, version 4 and the RFC 4122 variant.
  std::string uuid = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-4" + hex.substr(13, 3) + "-" +
                     std::string(1, "89ab"[hex[16] % 4]) + hex.substr(17, 3) + "-" + hex.substr(20, 12);
  return Kept("KeyChainData.uuid", uuid);
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  return backend::protocol::Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace InstallationIds
