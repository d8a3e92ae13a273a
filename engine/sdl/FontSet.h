#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/sdl/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// The open fonts: one face per writing system, each opened at the pixel sizes asked for. Text is cut into
// segments that one face can draw, so a Thai name inside Latin text still shows in Thai letters.
class FontSet {
 public:
  struct Segment {
    int face = 0;
    std::string text;
  };

  // Null with `error` set when no face opens.
  static std::shared_ptr<FontSet> Open(const std::filesystem::path& overrideFolder, std::string& error);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  [[nodiscard]] const std::vector<FontFace>& faces() const { return faces_; }
  // The face named by a text's font ("" or anything unknown: the regular Latin face; "Bold": the bold one).
  [[nodiscard]] int BaseFace(std::string_view fontName) const;
  [[nodiscard]] std::vector<Segment> Split(std::string_view utf8, int baseFace) const;
  // The face at a pixel size, opened on first use and set up for its script; null if it cannot open.
  TTF_Font* Font(int face, int pixelSize) const;
  // Width in pixels of a text at a pixel size (segments summed), and the baseline distances. Widths are
  // remembered: the window asks for every text's width each frame, and shaping it anew costs a fifth of a busy
  // frame.
  int PixelWidth(std::string_view utf8, int baseFace, int pixelSize) const;
  int Ascent(int face, int pixelSize) const;
  int LineSkip(int pixelSize) const;

  // Whether a text is written right to left: its first letter is Arabic or Hebrew. Its segments then read from
  // right to left (each one shaped in its own direction).
  [[nodiscard]] static bool StartsRightToLeft(std::string_view utf8);

  [[nodiscard]] static int PixelSize(float size) { return size < 1.0f ? 1 : static_cast<int>(size + 0.5f); }

 private:
  FontSet() = default;
  bool Provides(int face, uint32_t codePoint) const;

  std::vector<FontFace> faces_;
  int boldFace_ = 0;
  bool ttf_ = false;
  mutable std::mutex mutex_;
  mutable std::map<std::pair<int, int>, TTF_Font*> open_;
  mutable std::mutex widthMutex_;
  mutable std::unordered_map<std::string, int> widths_;  // by face, pixel size and text
};

// UTF-8 to code points; a broken byte reads as U+FFFD and moves on by one.
std::vector<std::pair<uint32_t, size_t>> DecodeUtf8(std::string_view utf8);

}  // namespace engine::sdl
