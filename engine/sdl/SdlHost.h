#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/DrawnBounds.h"
#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/Occlusion.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/ui/UiDrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class World;
}

namespace engine::sdl {

struct WindowOptions {
  int width = 0;   // 0 (either): a portrait window that fits the display
  int height = 0;
  bool fullscreen = false;
  bool softwareRenderer = false;
  bool vsync = true;
  bool hidden = false;  // no window on the desktop (tests, timing runs)
  bool audio = true;
  std::filesystem::path assetsDir;  // holds sprites/ and sounds/
  std::filesystem::path fontsDir;   // empty: the system's fonts
  int frameLimit = 0;               // frames to run; 0 = until quit
  float fixedStep = 0.0f;           // seconds per frame; 0 = real time
  std::string title = "Lumen";
};

class SdlSubsystems;
class GameWindow;
class FaceCache;
class SpriteCache;
class FontSet;
class TextTextureCache;
class UiRenderer;
class UnderLayer;
class EventPump;
class LetterboxBackdrop;

// The window backend of one world: it owns the window and its renderer, feeds the world's input, installs the
// real text measurer, the mixer and the URL opener, and runs the frame loop.
class SdlHost {
 public:
  // Null (with the reason in `error`) when SDL, the window or the fonts cannot be had.
  static std::unique_ptr<SdlHost> Open(World& world, const WindowOptions& options, std::string& error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // One frame: events, the world's tick, drawing, presenting. False once the world has quit.
  bool Frame();
  // Frames until the world quits or the frame limit is reached; returns the frames run.
  long long Run();
  // Draws the world as it stands without ticking it (what Frame draws). The software renderer paints only
  // where something changed since the last drawing; the window keeps the rest.
  void Render();
  // The next drawing paints everything.
  void Invalidate() { paintAll_ = true; }
  // Whether finished faces are kept as pictures (software renderer; on by default). Off, every layer is drawn.
  void SetFaceCache(bool on);
  // Whether what a later opaque picture hides is left undrawn: an item hidden whole, the covered part of a
  // picture mostly under it (software renderer; on by default).
  void SetOcclusion(bool on) { occlusion_ = on; }
  // Whether what lies under the first changing layer is kept as a picture while it stays the same (software
  // renderer; on by default). Off, it is drawn again wherever a frame paints.
  void SetUnderLayer(bool on);
  // UI items the last drawing copied from the kept picture of what lies under a change, instead of drawing them.
  [[nodiscard]] size_t itemsUnderCopied() const { return itemsUnderCopied_; }
  // Items the last drawing drew only around the opaque picture hiding most of them (once per painted region).
  [[nodiscard]] size_t itemsDrawnInPart() const { return itemsDrawnInPart_; }
  // Faces the last drawing copied from their pictures.
  [[nodiscard]] size_t facesCopied() const;
  // Turned pictures kept upright as copies of their turned pixels (software renderer).
  [[nodiscard]] size_t turnedCopies() const;
  // Pixels the last drawing painted (some twice when regions overlap).
  [[nodiscard]] long long paintedPixels() const { return paintedPixels_; }
  // The last drawn frame as a 32-bit RGBA surface (owned by the caller, SDL_FreeSurface); null on failure.
  [[nodiscard]] SDL_Surface* Capture() const;
  bool SaveScreenshot(const std::filesystem::path& path) const;

  [[nodiscard]] World& world() const { return *world_; }
  [[nodiscard]] SDL_Window* window() const;
  [[nodiscard]] SDL_Renderer* renderer() const;
  [[nodiscard]] const WindowOptions& options() const { return options_; }
  [[nodiscard]] long long frames() const { return frames_; }

 private:
  SdlHost(World& world, WindowOptions options);
  bool Init(std::string& error);
  void PresentScreenshots();
  void Present();
  void RenderAll(int w, int h);
  void RenderChanges(int w, int h);
  // What a painted region starts from: the background, the bars and the world layer drawn; the kept picture
  // of what lies under the first changing layer copied; or what the window holds already.
  enum class Base { Draw, Copy, Kept };
  // Paints `region` from `base`, then the UI items from..until-1 that reach it.
  void Paint(const PixelRect& region, int w, int h, size_t fromItem, size_t untilItem, Base base);
  // Where this frame's painting may start from the kept picture (or takes it); returns the first UI item to draw.
  size_t PlanUnderLayer(int w, int h, Base& base);
  void KeepBounds();
  float NextStep();

  World* world_;
  WindowOptions options_;
  std::unique_ptr<SdlSubsystems> subsystems_;
  std::unique_ptr<GameWindow> window_;
  std::shared_ptr<FontSet> fonts_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextTextureCache> texts_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<WorldRenderer> worldLayer_;
  std::unique_ptr<LetterboxBackdrop> bars_;
  std::unique_ptr<EventPump> events_;
  // What the last drawing showed, for painting only what changed (software renderer).
  std::unique_ptr<FrameDamage> damage_;
  std::unique_ptr<FaceCache> faces_;
  std::vector<UiDrawItem> items_;
  std::vector<WorldQuad> quads_;
  std::vector<DrawnBounds> itemsDrawn_;
  std::vector<DrawnBounds> quadsDrawn_;
  std::vector<bool> itemsShown_;
  std::vector<bool> itemsHidden_;  // wholly under a later opaque picture
  std::vector<Occlusion::Cut> itemsCut_;  // mostly under one: where each is drawn
  size_t itemsDrawnInPart_ = 0;
  bool occlusion_ = true;
  std::unique_ptr<UnderLayer> under_;
  bool underLayer_ = true;
  size_t lastUnchanged_ = 0;       // how many of the last frame's first things had not changed
  size_t itemsUnderCopied_ = 0;
  uint64_t barsSignature_ = 0;
  std::vector<bool> quadsShown_;
  std::vector<FrameDamage::Thing> things_;
  std::vector<PixelRect> painted_;
  bool paintedInPart_ = false;
  bool paintAll_ = true;
  long long paintedPixels_ = 0;
  unsigned long long lastCounter_ = 0;
  long long frames_ = 0;
  bool audioInstalled_ = false;
};

// Opens the window on the world and runs it until the world quits (or the frame limit); 0 on a clean end,
// 1 when the window could not be opened (the reason goes to the log and stderr).
int RunWindow(World& world, const WindowOptions& options);

}  // namespace engine::sdl
