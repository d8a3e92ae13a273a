/*
 * Gives the window tests a hidden, software-drawn window on a world, and the means to place
 * pictures and compare captured frames. A test builds a WindowWorld, checks that its host opened,
 * places objects, then draws; each draw returns a Pixels that owns its surface and outlives later
 * draws. Comparisons look at red, green and blue and ignore alpha.
 */
#include "tests/window/WindowFixture.h"

#include <cmath>
#include <cstdlib>

#include <SDL_image.h>

#include "engine/sdl/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace lumen_test {

void UseOffscreenDrivers() {
  // The last argument decides who wins: the video driver is overwritten, while an audio driver
  // already set in the environment is kept.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

SDL_Color Pixels::At(int x, int y) const {
  // Rows are stepped by the pitch, which is in bytes and may exceed width * 4. The pixel's bytes
  // are read as red, green, blue, alpha in memory order, and x and y must lie inside the frame.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  const Uint8* p = row + static_cast<ptrdiff_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// The sum is divided by three per pixel, so one pixel that is off by 30 in red alone gives 10. An
// empty area gives 0; the area must lie inside both frames.
double Pixels::MeanDifference(const Pixels& other, const SDL_Rect& area) const {
  double sum = 0.0;
  long long n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const SDL_Color a = At(x, y), b = other.At(x, y);
      sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      n += 3;
    }
  return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

double Pixels::MeanDifference(const SDL_Rect& a, const SDL_Rect& b) const {
  double sum = 0.0;
  long long n = 0;
  // The areas are laid together by their top-left corners and only the common size is compared:
  // 10x10 against 8x12 compares 8x10.
  for (int y = 0; y < std::min(a.h, b.h); ++y)
    for (int x = 0; x < std::min(a.w, b.w); ++x) {
      const SDL_Color p = At(a.x + x, a.y + y), q = At(b.x + x, b.y + y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      n += 3;
    }
  return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

SDL_Rect Pixels::DifferenceBox(const Pixels& other, int& count) const {
  // The limits start inside out, so the first differing pixel sets all four. The other frame must
  // be at least as large as this one.
  int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
  count = 0;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const SDL_Color a = At(x, y), b = other.At(x, y);
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      ++count;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  // Without this return the untouched limits would give a negative size, -540 for a frame 540
  // wide.
  if (count == 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool Pixels::Save(const std::filesystem::path& path) const { return IMG_SavePNG(surface_.get(), path.string().c_str()) == 0; }

engine::WorldOptions WindowWorld::Options() {
  engine::WorldOptions options;
  options.app.config["content_dir"] = LUMEN_SOURCE_DIR "/content";
  return options;
}

std::filesystem::path WindowWorld::AssetsDir() { return LUMEN_BINARY_DIR "/assets"; }

WindowWorld::WindowWorld(int width, int height, bool audio) : world(Options()) {
  // The drivers are chosen before Open, since SDL reads these variables when it starts its
  // subsystems. When Open fails, host is null and error says why, so tests check host first.
  UseOffscreenDrivers();
  engine::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.softwareRenderer = true;
  options.audio = audio;
  options.fixedStep = 1.0f / 60.0f;
  options.assetsDir = AssetsDir();
  host = engine::sdl::SdlHost::Open(world, options, error);
}

// The host goes first, while the world it was opened on and the error string still exist.
WindowWorld::~WindowWorld() { host.reset(); }

Pixels WindowWorld::Draw() {
  host->Render();
  return Pixels(host->Capture());
}

Pixels WindowWorld::DrawLayered() {
  host->SetOcclusion(false);
  host->SetFaceCache(false);
  host->SetUnderLayer(false);
  host->Invalidate();
  Pixels reference = Draw();
  // The switches are set to true, not back to their earlier values; a test that had turned one off
  // must do so again.
  host->SetOcclusion(true);
  host->SetFaceCache(true);
  host->SetUnderLayer(true);
  host->Invalidate();
  (void)Draw();
  return reference;
}

SDL_Rect WindowWorld::ToPixels(const engine::Rect& r) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(host->renderer(), &w, &h);
  const auto box = engine::sdl::Letterbox::Fit(engine::Canvas::kDefaultReferenceSize, w, h);
  const auto a = box.CanvasToPixel(r.min());
  const auto b = box.CanvasToPixel(r.max());
  // Canvas y points up and pixel y down, so the corners swap and min and max sort them again.
  // Rounding outward includes partly covered pixels: on a 540x960 window with a 1080x1920 canvas,
  // {190, 420, 700, 250} becomes {95, 625, 350, 125}.
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  return {std::max(0, x0), std::max(0, y0), std::min(w, x1) - std::max(0, x0), std::min(h, y1) - std::max(0, y0)};
}

engine::GameObject& PlaceBox(engine::World& world, const std::string& name, engine::Rect r, engine::GameObject& parent) {
  engine::GameObject& obj = world.CreateObject(name, &parent);
  auto& rt = obj.AddComponent<engine::RectTransform>();
  // With both anchors and the pivot in the bottom-left corner, the position is that corner's
  // offset from the parent's, and the size delta is the plain size.
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({r.x, r.y});
  rt.SetSizeDelta({r.width, r.height});
  return obj;
}

engine::Image& PlacePicture(engine::World& world, const std::string& name, engine::Rect r, const std::string& sprite,
                            engine::GameObject& parent) {
  auto& image = PlaceBox(world, name, r, parent).AddComponent<engine::Image>();
  image.SetSprite(sprite);
  return image;
}

}  // namespace lumen_test
