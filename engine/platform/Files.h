#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The current world's persistent data folder (the app's per-user writable storage).
std::filesystem::path PersistentDataPath();

// Replaces `path` whole or not at all: writes a sibling file, flushes it to disk, renames it over the old one.
// A failure or a crash mid-write leaves the previous file as it was.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// Reads a whole file; nullopt when it is missing, unreadable or larger than maxBytes.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, size_t maxBytes);

}  // namespace engine
