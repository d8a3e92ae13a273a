#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Identities this installation keeps in its preferences, made once from the system's random source.
namespace InstallationIds {

// The custom sign-in id of platforms without a device sign-in: the configured one when there is one,
// otherwise this installation's own, so two installations never share an account.
std::string CustomLoginId(const std::string& configured);
// The device UUID of the iOS device sign-in (the keychain record's uuid).
std::string SavedUuid();
std::string Base64(const std::vector<uint8_t>& bytes);

}  // namespace InstallationIds
