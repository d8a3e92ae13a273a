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

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp, so this function keeps no object that needs a destructor.
bool Encode(const RgbaImage& image, bool fast, std::vector<unsigned char>* out, const char** why) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    *why = "libpng failed";
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Measured on the sprite set: one filter and a middle level write about as small as zlib's default with
  // every filter tried, in a third of the time.
  png_set_compression_level(png, fast ? 1 : 3);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error, bool fast) {
  if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    SetError(error, "cannot write an empty or inconsistent image to " + path.string());
    return false;
  }
  std::vector<unsigned char> bytes;
  const char* why = "out of memory";
  if (!Encode(image, fast, &bytes, &why)) {
    SetError(error, std::string("PNG encoding failed for ") + path.string() + ": " + why);
    return false;
  }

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
