#include "engine/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 512;   // nothing on a phone-sized canvas needs more; bounds the glyph caches
constexpr size_t kMaxOpenFonts = 96;
constexpr int kSubpixelBelow = 18;  // sizes in use at once; the least needed go when there are more

void Prepare(TTF_Font* font, const FontFace& face, int pixelSize) {
  if (!face.script.empty()) TTF_SetFontScriptName(font, face.script.c_str());
  TTF_SetFontDirection(font, face.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  // Small sizes place glyphs between pixels: whole-pixel advances at 6 or 8 pixels open gaps inside words
  // and make widths stop scaling with the size.
  TTF_SetFontHinting(font, pixelSize < kSubpixelBelow ? TTF_HINTING_LIGHT_SUBPIXEL : TTF_HINTING_LIGHT);
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

// Spaces, digits and punctuation every face draws: they stay in the running face.
bool IsNeutral(uint32_t c) { return c < 0x80 && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')); }

bool IsRightToLeftLetter(uint32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace

std::vector<std::pair<uint32_t, size_t>> DecodeUtf8(std::string_view s) {
  std::vector<std::pair<uint32_t, size_t>> out;  // code point, byte length
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok) {
      out.emplace_back(0xFFFD, 1);
      ++i;
      continue;
    }
    out.emplace_back(cp, static_cast<size_t>(len));
    i += static_cast<size_t>(len);
  }
  return out;
}

std::shared_ptr<FontSet> FontSet::Open(const std::filesystem::path& overrideFolder, std::string& error) {
  std::shared_ptr<FontSet> set(new FontSet());
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  set->ttf_ = true;
  for (FontFace& face : FontLocator::Find(overrideFolder)) {
    TTF_Font* probe = TTF_OpenFont(face.path.string().c_str(), 16);
    if (probe == nullptr) {
      Log().warn("Font {} does not open: {}", face.path.string(), TTF_GetError());
      continue;
    }
    Prepare(probe, face, 16);  // it also draws text of its size
    const int index = static_cast<int>(set->faces_.size());
    set->open_[{index, 16}] = probe;
    if (face.role == "latin-bold") set->boldFace_ = index;
    set->faces_.push_back(std::move(face));
  }
  if (set->faces_.empty() || set->faces_.front().role != "latin") {
    error = FontLocator::MissingFontsMessage(overrideFolder);
    return nullptr;
  }
  for (const FontFace& f : set->faces_) Log().info("Font for {}: {}", f.role, f.path.string());
  return set;
}

FontSet::~FontSet() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  if (ttf_) TTF_Quit();
}

int FontSet::BaseFace(std::string_view fontName) const {
  if (fontName == "Bold" || fontName == "bold") return boldFace_;
  return 0;
}

TTF_Font* FontSet::Font(int face, int pixelSize) const {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::lock_guard lock(mutex_);
  if (const auto it = open_.find({face, pixelSize}); it != open_.end()) return it->second;
  if (open_.size() >= kMaxOpenFonts) {
    // Keep the coverage probes (size 16); drop the others of the same face first, then any.
    for (auto it = open_.begin(); it != open_.end();) {
      if (it->first.second != 16) {
        TTF_CloseFont(it->second);
        it = open_.erase(it);
      } else {
        ++it;
      }
    }
  }
  const FontFace& f = faces_[static_cast<size_t>(face)];
  TTF_Font* font = TTF_OpenFont(f.path.string().c_str(), pixelSize);
  if (font == nullptr) return nullptr;
  Prepare(font, f, pixelSize);
  open_[{face, pixelSize}] = font;
  return font;
}

bool FontSet::Provides(int face, uint32_t codePoint) const {
  TTF_Font* probe = Font(face, 16);
  return probe != nullptr && TTF_GlyphIsProvided32(probe, codePoint) != 0;
}

std::vector<FontSet::Segment> FontSet::Split(std::string_view utf8, int baseFace) const {
  std::vector<Segment> segments;
  size_t at = 0;
  int current = baseFace;
  for (const auto& [cp, len] : DecodeUtf8(utf8)) {
    int face = current;
    // Digits inside right-to-left text still run left to right: they leave for the base face.
    const bool digitInRtl = faces_[static_cast<size_t>(current)].rightToLeft && IsDigit(cp);
    const bool stays = !digitInRtl && (IsNeutral(cp) || Provides(current, cp));
    if (!stays) {
      face = Provides(baseFace, cp) ? baseFace : -1;
      for (int f = 0; face < 0 && f < static_cast<int>(faces_.size()); ++f)
        if (Provides(f, cp)) face = f;
      if (face < 0) face = current;  // nobody has it: the running face draws its "missing" box
    }
    if (segments.empty() || face != segments.back().face) segments.push_back({face, {}});
    segments.back().text.append(utf8.substr(at, len));
    at += len;
    current = face;
  }
  return segments;
}

bool FontSet::StartsRightToLeft(std::string_view utf8) {
  for (const auto& [cp, len] : DecodeUtf8(utf8)) {
    if (IsRightToLeftLetter(cp)) return true;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp >= 0x80) return false;  // a letter of another script
  }
  return false;
}

int FontSet::PixelWidth(std::string_view utf8, int baseFace, int pixelSize) const {
  // Texts that count (a timer, a coin counter) would grow the map without end: it starts again when full.
  constexpr size_t kKeptWidths = 16384;
  std::string key = std::to_string(baseFace) + ':' + std::to_string(pixelSize) + ':';
  key.append(utf8);
  {
    const std::lock_guard lock(widthMutex_);
    if (const auto it = widths_.find(key); it != widths_.end()) return it->second;
  }
  int total = 0;
  for (const Segment& s : Split(utf8, baseFace)) {
    TTF_Font* font = Font(s.face, pixelSize);
    int w = 0, h = 0;
    if (font != nullptr && TTF_SizeUTF8(font, s.text.c_str(), &w, &h) == 0) total += w;
  }
  const std::lock_guard lock(widthMutex_);
  if (widths_.size() >= kKeptWidths) widths_.clear();
  widths_.emplace(std::move(key), total);
  return total;
}

int FontSet::Ascent(int face, int pixelSize) const {
  TTF_Font* font = Font(face, pixelSize);
  return font != nullptr ? TTF_FontAscent(font) : pixelSize;
}

int FontSet::LineSkip(int pixelSize) const {
  TTF_Font* font = Font(0, pixelSize);
  return font != nullptr ? TTF_FontLineSkip(font) : pixelSize;
}

}  // namespace engine::sdl
