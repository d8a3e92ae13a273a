/*
 * Opens the SDL window with a renderer, reports its size in pixels and saves frames as PNG. Open
 * must succeed before the other members that use the window or renderer are called. It tries an
 * accelerated renderer first and falls back to software, then records which kind SDL really gave.
 * For a screenshot, ReadPixels hands over a surface that SavePng writes but does not free.
 */
#include "engine/sdl/GameWindow.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlHost.h"

namespace engine::sdl {

namespace {

// A portrait window of the canvas' shape that fits the display's usable area with some room to spare.
void DefaultSize(int& width, int& height) {
  // Nine tenths of the usable height caps the size. With 900 usable pixels the height is 810 and
  // the width 455; with 300 it stops at 320 by 180, the smallest size Open lets the window take.
  width = 540;
  height = 960;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    const int fitHeight = usable.h * 9 / 10;
    if (fitHeight < height) {
      height = std::max(320, fitHeight);
      width = height * 9 / 16;
    }
  }
}

}  // namespace

GameWindow::~GameWindow() {
  // The renderer belongs to the window and goes first. Either may be null when Open failed
  // halfway, since Open leaves its cleanup to this destructor.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool GameWindow::Open(const WindowOptions& options, std::string& error) {
  int width = options.width;
  int height = options.height;
  // One missing dimension replaces both, so the default shape is kept.
  if (width <= 0 || height <= 0) DefaultSize(width, height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  fullscreen_ = options.fullscreen;
  SDL_SetWindowMinimumSize(window_, 180, 320);

  if (!options.softwareRenderer) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // Not an error yet: renderer_ stays null and the software branch below takes over.
    if (renderer_ == nullptr) Log().warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  if (renderer_ == nullptr) {
    // Software pixels go to the window as they are: SDL would otherwise upload them to a GPU texture and draw
    // that, a detour that costs more than the copy it saves.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name != nullptr ? info.name : "";
    // Read from the renderer itself rather than from the options, so a fallback to software is
    // seen too.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  // Applies to the renderer's own fills and lines, which would otherwise ignore alpha; textures
  // carry their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Log().info("Window {}x{} with the {} renderer", width, height, rendererName_);
  return true;
}

void GameWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log().warn("Full screen could not be switched: {}", SDL_GetError());
    // Goes back to the old value, so fullscreen() keeps matching the window after a failed switch.
    fullscreen_ = !fullscreen_;
  }
}

void GameWindow::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

float GameWindow::PixelsPerPoint() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  OutputSize(pw, ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // On a high-DPI display a window 540 points wide with 1080 output pixels gives 2. A width of
  // zero gives 1 instead of a division by zero.
  return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

SDL_Surface* GameWindow::ReadPixels() const {
  int w = 0, h = 0;
  OutputSize(w, h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  // Reads the current render target, so it has to run after drawing and before SDL_RenderPresent,
  // which leaves the back buffer's content undefined.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log().warn("Cannot read the frame's pixels: {}", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool GameWindow::SavePng(SDL_Surface* surface, const std::filesystem::path& path, int scale) {
  if (surface == nullptr) return false;
  SDL_Surface* out = surface;
  if (scale > 1) {
    // A scale of 2 turns 540x960 into 1080x1920. At 1 or less, out remains the caller's surface
    // and no copy is made.
    out = SDL_CreateRGBSurfaceWithFormat(0, surface->w * scale, surface->h * scale, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr || SDL_BlitScaled(surface, nullptr, out, nullptr) != 0) {
      if (out != nullptr) SDL_FreeSurface(out);
      return false;
    }
  }
  // The frame as the player saw it: opaque. The read-back keeps the blend's alpha, which a picture viewer would
  // show as see-through wherever something translucent was drawn last.
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
  // RGB24 has no alpha channel, so the conversion drops it and keeps the colours.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_RGB24, 0);
  const bool ok = opaque != nullptr && IMG_SavePNG(opaque, path.string().c_str()) == 0;
  if (!ok) Log().warn("Cannot write the screenshot {}: {}", path.string(), IMG_GetError());
  if (opaque != nullptr) SDL_FreeSurface(opaque);
  // Only the scaled copy is ours to free; the surface passed in stays with the caller on every
  // path.
  if (out != surface) SDL_FreeSurface(out);
  return ok;
}

}  // namespace engine::sdl
