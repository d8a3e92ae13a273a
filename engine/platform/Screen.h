#pragma once

#include <filesystem>
#include <vector>

namespace engine {

class World;

// The device screen as the game sees and sets it. The window backend applies what is set here; headless,
// the values are kept and screenshot requests are recorded so a test can see them.
class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  struct ScreenshotRequest {
    std::filesystem::path path;
    int scale = 1;  // the picture is this many times the screen size
  };

  static Screen& Of(World& world);
  static Screen& Current();

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  void SetSize(int width, int height);  // the backend's window or device size

  // Seconds of no input before the device dims, or one of the two constants above.
  [[nodiscard]] int sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
  // Frames per second the backend aims for; -1 lets the platform choose.
  [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps < 0 ? -1 : fps; }
  [[nodiscard]] bool runInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool value) { runInBackground_ = value; }

  // Asks for a PNG of the next rendered frame at `path`; the window backend takes and clears the requests.
  void CaptureScreenshot(std::filesystem::path path, int scale = 1);
  [[nodiscard]] const std::vector<ScreenshotRequest>& screenshotRequests() const { return screenshots_; }
  std::vector<ScreenshotRequest> TakeScreenshotRequests();

 private:
  int width_ = 1080;  // a portrait phone until a backend says otherwise
  int height_ = 1920;
  int sleepTimeout_ = kSystemSleepSetting;
  int targetFrameRate_ = -1;
  bool runInBackground_ = true;
  std::vector<ScreenshotRequest> screenshots_;
};

}  // namespace engine
