#include "engine/sdl/SdlHost.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Input.h"
#include "engine/platform/RecordingAudioDevice.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/DrawSignature.h"
#include "engine/sdl/FaceCache.h"
#include "engine/sdl/Occlusion.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/LetterboxBackdrop.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/sdl/SoftBlit.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/sdl/UnderLayer.h"
#include "engine/platform/WindowKeys.h"
#include "engine/sdl/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

namespace {

constexpr float kLongestStep = 0.25f;  // a stall (a window drag, a debugger) must not become one giant frame
constexpr SDL_Color kCanvasBackground{18, 20, 28, 255};

uint64_t KeyOf(const void* owner, uint64_t ordinal, uint64_t layer) {
  uint64_t h = reinterpret_cast<uintptr_t>(owner) * 0x9E3779B97F4A7C15ull;
  h ^= (ordinal + 1) * 0xC2B2AE3D27D4EB4Full;
  h ^= layer * 0x165667B19E3779F9ull;
  return h ^ (h >> 31);
}

// The digest of whatever a hidden item shows: nothing.
constexpr uint64_t kHiddenSignature = 0x48696464656E2121ull;

}  // namespace

std::unique_ptr<SdlHost> SdlHost::Open(World& world, const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlHost> host(new SdlHost(world, options));
  if (!host->Init(error)) return nullptr;
  return host;
}

SdlHost::SdlHost(World& world, WindowOptions options) : world_(&world), options_(std::move(options)) {}

SdlHost::~SdlHost() {
  // What the world keeps of the window must not outlive SDL: the mixer and the system's URL opener.
  if (audioInstalled_) AudioDevice::Install(*world_, std::make_unique<RecordingAudioDevice>(*world_));
  Application::Of(*world_).SetOpener(nullptr);
  events_.reset();
  worldLayer_.reset();
  bars_.reset();
  ui_.reset();
  texts_.reset();
  sprites_.reset();
  if (window_) SoftBlit::Detach(window_->renderer());
  window_.reset();
  subsystems_.reset();
}

SDL_Window* SdlHost::window() const { return window_->window(); }
SDL_Renderer* SdlHost::renderer() const { return window_->renderer(); }

bool SdlHost::Init(std::string& error) {
  subsystems_ = std::make_unique<SdlSubsystems>();
  if (!subsystems_->Init(options_.audio, error)) return false;
  fonts_ = FontSet::Open(options_.fontsDir, error);
  if (!fonts_) return false;
  window_ = std::make_unique<GameWindow>();
  if (!window_->Open(options_, error)) return false;

  TextMeasurer::Install(*world_, std::make_shared<TtfTextMeasurer>(fonts_));
  if (window_->software()) SoftBlit::Attach(window_->renderer(), window_->window());
  sprites_ = std::make_unique<SpriteCache>(window_->renderer(), options_.assetsDir / "sprites", window_->software());
  texts_ = std::make_unique<TextTextureCache>(window_->renderer(), fonts_);
  ui_ = std::make_unique<UiRenderer>(window_->renderer(), *sprites_, *texts_, *fonts_, window_->software());
  worldLayer_ = std::make_unique<WorldRenderer>(window_->renderer(), *sprites_);
  bars_ = std::make_unique<LetterboxBackdrop>(window_->renderer(), options_.assetsDir / "sprites");
  // Software pixels stay in the window's surface between frames, so only what changed need be painted; a
  // GPU renderer draws whole frames, which costs it little.
  if (window_->software()) {
    damage_ = std::make_unique<FrameDamage>();
    faces_ = std::make_unique<FaceCache>(window_->renderer(), *ui_);
    under_ = std::make_unique<UnderLayer>(window_->renderer());
  }

  MixerAudioDevice* mixer = nullptr;
  if (options_.audio && subsystems_->audio()) {
    std::string why;
    if (auto device = MixerAudioDevice::Open(*world_, options_.assetsDir / "sounds", why)) {
      mixer = device.get();
      AudioDevice::Install(*world_, std::move(device));
      audioInstalled_ = true;
    } else {
      Log().warn("No sound: {}", why);
    }
  }
  events_ = std::make_unique<EventPump>(*world_, *window_, mixer);
  SDL_StopTextInput();  // some platforms start with it on; a phone would show its keyboard for nothing

  Application::Of(*world_).SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  Input::Of(*world_).SetTouchSupported(SDL_GetNumTouchDevices() > 0);
  int w = 0, h = 0;
  window_->OutputSize(w, h);
  Screen::Of(*world_).SetSize(w, h);
  return true;
}

float SdlHost::NextStep() {
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 last = std::exchange(lastCounter_, now);
  if (options_.fixedStep > 0.0f) return options_.fixedStep;
  if (last == 0) return 1.0f / 60.0f;
  const double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
  return std::clamp(static_cast<float>(seconds), 0.0f, kLongestStep);
}

bool SdlHost::Frame() {
  const World::Scope scope(*world_);
  if (!events_->Pump()) return false;
  if (events_->minimised()) {  // a phone gives a backgrounded app no frames: sleep until something happens
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 100) != 0) events_->Handle(event);
    lastCounter_ = 0;
    return !world_->IsQuitting();
  }
  Screen& screen = Screen::Of(*world_);
  int w = 0, h = 0;
  window_->OutputSize(w, h);
  screen.SetSize(w, h);
  if (screen.sleepTimeout() == Screen::kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  if (auto* mixer = dynamic_cast<MixerAudioDevice*>(&AudioDevice::Of(*world_))) mixer->Update();

  const Uint64 started = SDL_GetPerformanceCounter();
  world_->Tick(NextStep());
  world_->Static<WindowKeys>().Clear();
  ++frames_;
  Render();
  PresentScreenshots();
  Present();
  events_->SyncTextInput();

  // Without vsync, keep to the frame rate the game asked for (60 when it asked for none); tests with a fixed
  // step run flat out.
  if (options_.fixedStep <= 0.0f && (!options_.vsync || window_->software())) {
    const int fps = screen.targetFrameRate() > 0 ? screen.targetFrameRate() : 60;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double wait = 1.0 / fps - spent;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  return !world_->IsQuitting();
}

void SdlHost::Render() {
  const World::Scope scope(*world_);
  int w = 0, h = 0;
  window_->OutputSize(w, h);
  if (damage_) {
    RenderChanges(w, h);
  } else {
    RenderAll(w, h);
  }
}

void SdlHost::RenderAll(int w, int h) {
  SDL_Renderer* r = window_->renderer();
  const Letterbox box = Letterbox::Fit(Canvas::kDefaultReferenceSize, w, h);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // the opaque fills below are plain stores
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const std::vector<UiDrawItem> items = UiDrawList::Build(*world_);
  bars_->Draw(items, box, w, h);
  const SDL_FRect canvas{box.x, box.y, box.width, box.height};
  SDL_SetRenderDrawColor(r, kCanvasBackground.r, kCanvasBackground.g, kCanvasBackground.b, kCanvasBackground.a);
  SDL_RenderFillRectF(r, &canvas);
  worldLayer_->Draw(*world_, box);
  ui_->Draw(items, w, h);
  texts_->EndFrame();
  sprites_->EndFrame();
  paintedInPart_ = false;
  paintedPixels_ = static_cast<long long>(w) * h;
}

void SdlHost::RenderChanges(int w, int h) {
  const Letterbox box = Letterbox::Fit(Canvas::kDefaultReferenceSize, w, h);
  WorldRenderer::Collect(*world_, box, quads_);
  UiDrawList::Build(*world_, items_);
  things_.clear();
  for (const WorldQuad& q : quads_) {
    float x0 = q.quad[0].x, y0 = q.quad[0].y, x1 = x0, y1 = y0;
    for (const Vector2 p : q.quad) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    things_.push_back({KeyOf(q.renderer, 0, 1), DrawSignature::Of(q), DrawnBounds::PixelsOf(x0, y0, x1, y1), {}, false});
  }
  const GameObject* last = nullptr;
  uint64_t ordinal = 0;
  for (const UiDrawItem& item : items_) {
    ordinal = item.object == last ? ordinal + 1 : 0;
    last = item.object;
    things_.push_back({KeyOf(item.object, ordinal, 2), DrawSignature::Of(item), UiRenderer::Footprint(item, w, h), {}, false});
  }
  // What a later opaque picture hides whole is not drawn, and its changes repaint nothing.
  // A picture mostly under one is drawn only where it shows.
  if (occlusion_) {
    Occlusion::Mark(*ui_, items_, w, h, itemsHidden_, &itemsCut_);
  } else {
    itemsHidden_.assign(items_.size(), false);
    itemsCut_.assign(items_.size(), Occlusion::Cut{});
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    FrameDamage::Thing& t = things_[quads_.size() + i];
    if (itemsHidden_[i]) {
      t.signature = kHiddenSignature;
      t.hidden = true;
    } else if (itemsCut_[i].count > 0) {
      // What a cut picture leaves in a kept picture depends on the core it was cut around.
      const PixelRect& c = itemsCut_[i].core;
      for (const int v : {c.x0, c.y0, c.x1, c.y1}) t.signature = (t.signature ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
    }
  }
  // The bars beside a letterboxed canvas show the backdrop: they change with it, all over the window.
  if (box.width < static_cast<float>(w) - 0.5f || box.height < static_cast<float>(h) - 0.5f) {
    const UiDrawItem* backdrop = LetterboxBackdrop::FindBackdrop(items_);
    const PixelRect window{0, 0, w, h};
    barsSignature_ = backdrop != nullptr ? DrawSignature::Of(*backdrop) : 0;
    things_.push_back({KeyOf(bars_.get(), 0, 3), barsSignature_, window, window, false});
  } else {
    barsSignature_ = 0;
  }
  const bool all = std::exchange(paintAll_, false) | events_->TakeExposed();
  painted_ = damage_->Plan(things_, PixelRect{0, 0, w, h}, all);
  for (FrameDamage::Thing& t : things_) {
    if (t.changed) t.drawn = t.footprint;
  }
  if (!painted_.empty()) faces_->Prepare(items_, things_.data() + quads_.size(), w, h);
  (void)ui_->TakeDrawnInPart();
  Base base = Base::Draw;
  const size_t from = PlanUnderLayer(w, h, base);
  itemsUnderCopied_ = base == Base::Copy ? from : 0;
  for (const PixelRect& region : painted_) Paint(region, w, h, from, items_.size(), base);
  // A changed text may reach past its rectangle: paint where it went, too.
  for (const PixelRect& region : damage_->Uncovered(things_, painted_)) {
    if (base == Base::Copy) {
      Paint(region, w, h, from, items_.size(), Base::Copy);
    } else {
      Paint(region, w, h, 0, items_.size(), Base::Draw);
    }
    painted_.push_back(region);
  }
  damage_->Commit(things_);
  itemsDrawnInPart_ = ui_->TakeDrawnInPart();
  paintedPixels_ = 0;
  for (const PixelRect& region : painted_) paintedPixels_ += region.area();
  if (!painted_.empty()) {  // caches count drawn frames: a still screen must not age what it shows
    texts_->EndFrame();
    sprites_->EndFrame();
  }
  paintedInPart_ = true;
}

void SdlHost::SetFaceCache(bool on) {
  if (faces_) faces_->SetEnabled(on);
}

size_t SdlHost::facesCopied() const { return faces_ ? faces_->size() : 0; }

size_t SdlHost::turnedCopies() const { return ui_ ? ui_->turnedCopies() : 0; }

size_t SdlHost::PlanUnderLayer(int w, int h, Base& base) {
  base = Base::Draw;
  if (!under_ || !underLayer_ || painted_.empty()) return 0;
  const size_t count = quads_.size() + items_.size();
  size_t unchanged = 0;
  while (unchanged < count && !things_[unchanged].changed) ++unchanged;
  const size_t lastUnchanged = std::exchange(lastUnchanged_, unchanged);
  // The world layer is drawn under the UI: the picture holds all of it and some UI items, or is not used.
  const size_t held = under_->Holding(things_.data(), unchanged, barsSignature_, w, h);
  if (held > quads_.size() && faces_->SplitPoint(held - quads_.size()) == held - quads_.size()) {
    base = Base::Copy;
    return held - quads_.size();
  }
  // Taken when the same layer is the first to change two frames running (a fade, a slide) and much is painted.
  long long area = 0;
  for (const PixelRect& region : painted_) area += region.area();
  if (unchanged != lastUnchanged || unchanged <= quads_.size() ||
      static_cast<double>(area) < UnderLayer::kMinShare * static_cast<double>(w) * h)
    return 0;
  const size_t split = faces_->SplitPoint(unchanged - quads_.size());
  if (split == 0) return 0;
  // The whole output is painted with what lies under the split, kept, and the rest drawn over it everywhere.
  const PixelRect output{0, 0, w, h};
  Paint(output, w, h, 0, split, Base::Draw);
  under_->Take(things_.data(), quads_.size() + split, barsSignature_, w, h);
  painted_ = {output};
  base = Base::Kept;
  return split;
}

void SdlHost::SetUnderLayer(bool on) {
  underLayer_ = on;
  if (!on && under_) under_->Release();
}

void SdlHost::Paint(const PixelRect& region, int w, int h, size_t fromItem, size_t untilItem, Base base) {
  SDL_Renderer* r = window_->renderer();
  const Letterbox box = Letterbox::Fit(Canvas::kDefaultReferenceSize, w, h);
  const SDL_Rect area{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
  SDL_RenderSetClipRect(r, &area);
  if (base == Base::Copy) under_->CopyTo(region);
  if (base == Base::Draw) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // the opaque fills below are plain stores
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderFillRect(r, &area);
    bars_->Draw(items_, box, w, h);
    const SDL_FRect canvas{box.x, box.y, box.width, box.height};
    SDL_SetRenderDrawColor(r, kCanvasBackground.r, kCanvasBackground.g, kCanvasBackground.b, kCanvasBackground.a);
    SDL_RenderFillRectF(r, &canvas);
  }
  // What did not change and lies elsewhere is not even looked at; what changed is drawn (clipped) to learn
  // where it lands now.
  const auto reaches = [&region](const FrameDamage::Thing& t) { return t.changed || !t.drawn.Intersected(region).empty(); };
  quadsShown_.resize(quads_.size());
  for (size_t i = 0; i < quads_.size(); ++i) quadsShown_[i] = base == Base::Draw && reaches(things_[i]);
  itemsShown_.resize(items_.size());
  for (size_t i = 0; i < items_.size(); ++i)
    itemsShown_[i] = i >= fromItem && i < untilItem && !itemsHidden_[i] && reaches(things_[quads_.size() + i]);
  if (base == Base::Draw) {
    worldLayer_->Draw(quads_, box, &region, &quadsDrawn_, &quadsShown_);
  } else {
    quadsDrawn_.clear();  // the world layer lies in the picture, where it was
  }
  ui_->SetFrameClip(region);
  ui_->Draw(items_, w, h, &itemsDrawn_, &itemsShown_, faces_.get(), &itemsCut_);
  ui_->SetFrameClip(std::nullopt);
  KeepBounds();
}

// Where each thing landed this time, for the next frame to know where it was; a thing the painted regions
// did not reach keeps what was known.
void SdlHost::KeepBounds() {
  const auto keep = [](FrameDamage::Thing& t, const DrawnBounds& d) {
    if (!d.box().empty()) t.drawn = d.box().United(t.footprint);
  };
  for (size_t i = 0; i < quads_.size() && i < quadsDrawn_.size(); ++i) keep(things_[i], quadsDrawn_[i]);
  for (size_t i = 0; i < items_.size() && i < itemsDrawn_.size(); ++i) keep(things_[quads_.size() + i], itemsDrawn_[i]);
}

void SdlHost::Present() {
  if (!paintedInPart_) {
    SDL_RenderPresent(window_->renderer());
    return;
  }
  if (painted_.empty()) return;  // nothing changed: the window shows what it showed
  // The software renderer draws straight into the window's surface: hand over only what was painted.
  SDL_RenderFlush(window_->renderer());
  std::vector<SDL_Rect> rects;
  rects.reserve(painted_.size());
  for (const PixelRect& p : painted_) rects.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
  SDL_UpdateWindowSurfaceRects(window_->window(), rects.data(), static_cast<int>(rects.size()));
}

void SdlHost::PresentScreenshots() {
  auto requests = Screen::Of(*world_).TakeScreenshotRequests();
  if (requests.empty()) return;
  SDL_Surface* pixels = window_->ReadPixels();
  for (const auto& request : requests) GameWindow::SavePng(pixels, request.path, request.scale);
  if (pixels != nullptr) SDL_FreeSurface(pixels);
}

SDL_Surface* SdlHost::Capture() const { return window_->ReadPixels(); }

bool SdlHost::SaveScreenshot(const std::filesystem::path& path) const {
  SDL_Surface* pixels = window_->ReadPixels();
  const bool ok = GameWindow::SavePng(pixels, path, 1);
  if (pixels != nullptr) SDL_FreeSurface(pixels);
  return ok;
}

long long SdlHost::Run() {
  const long long start = frames_;
  while ((options_.frameLimit <= 0 || frames_ - start < options_.frameLimit) && Frame()) {
  }
  return frames_ - start;
}

int RunWindow(World& world, const WindowOptions& options) {
  std::string error;
  auto host = SdlHost::Open(world, options, error);
  if (!host) {
    Log().error("The window did not open: {}", error);
    std::fprintf(stderr, "lumen: %s\n", error.c_str());
    return 1;
  }
  host->Run();
  return 0;
}

}  // namespace engine::sdl
