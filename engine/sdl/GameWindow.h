#pragma once

#include <filesystem>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

struct WindowOptions;

// The resizable window and its renderer. Drawing happens at the window's real pixel size (high-DPI included),
// never into a small picture scaled up, so text and edges stay crisp at any size.
class GameWindow {
 public:
  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool Open(const WindowOptions& options, std::string& error);

  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] bool software() const { return software_; }
  [[nodiscard]] const std::string& rendererName() const { return rendererName_; }

  void ToggleFullscreen();
  [[nodiscard]] bool fullscreen() const { return fullscreen_; }
  // Output size in pixels, and the ratio of pixels to the window's event coordinates.
  void OutputSize(int& width, int& height) const;
  [[nodiscard]] float PixelsPerPoint() const;

  // What the renderer holds now, as RGBA (caller frees).
  [[nodiscard]] SDL_Surface* ReadPixels() const;
  static bool SavePng(SDL_Surface* surface, const std::filesystem::path& path, int scale);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool fullscreen_ = false;
  std::string rendererName_;
};

}  // namespace engine::sdl
