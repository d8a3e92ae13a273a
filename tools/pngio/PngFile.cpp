#include "tools/pngio/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace pngio {

namespace {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error, bool fast) {
  if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    SetError(error, "cannot write an empty or inconsistent image to " + path.string());
    return false;
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png.flags = fast ? PNG_IMAGE_FLAG_FAST : 0;

  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    SetError(error, std::string("PNG encoding failed: ") + png.message);
    png_image_free(&png);
    return false;
  }
  std::vector<unsigned char> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    SetError(error, std::string("PNG encoding failed: ") + png.message);
    png_image_free(&png);
    return false;
  }
  png_image_free(&png);
  bytes.resize(size);

  // Write a sibling and rename it, so an interrupted run never leaves a truncated picture behind.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      SetError(error, "cannot write " + tmp.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    SetError(error, "cannot rename " + tmp.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool ReadPng(const std::filesystem::path& path, RgbaImage* image, std::string* error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.string().c_str())) {
    SetError(error, "cannot read " + path.string() + ": " + png.message);
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  // Sprites are small; refuse absurd headers instead of allocating without limit.
  if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
    SetError(error, "unsupported picture size in " + path.string());
    png_image_free(&png);
    return false;
  }
  RgbaImage out(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
    SetError(error, "cannot decode " + path.string() + ": " + png.message);
    png_image_free(&png);
    return false;
  }
  *image = std::move(out);
  return true;
}

}  // namespace pngio
