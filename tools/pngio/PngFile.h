#pragma once

#include <filesystem>
#include <string>

#include "tools/pngio/RgbaImage.h"

namespace pngio {

// Writes an 8-bit RGBA PNG with no time stamp or other varying chunk, so equal pixels give equal bytes.
// The file is written next to its target and renamed into place. Returns false and fills error on failure.
// fast trades a larger file for a quicker write.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error = nullptr,
              bool fast = false);

// Reads any PNG and converts it to 8-bit RGBA. Returns false and fills error on a missing or malformed file.
bool ReadPng(const std::filesystem::path& path, RgbaImage* image, std::string* error = nullptr);

}  // namespace pngio
