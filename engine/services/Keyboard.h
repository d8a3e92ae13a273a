#pragma once

#include <string>
#include <string_view>

namespace engine {

class World;

// The on-screen keyboard. The game opens it with a start text and reads the text and the status every frame;
// the backend (the window's text input, or the script runner's `type`) types into it and finishes it.
class Keyboard {
 public:
  enum class Status { Closed, Visible, Done, Canceled, LostFocus };

  struct Request {
    std::string text;
    bool secure = false;          // hide what is typed
    bool multiline = false;
    bool autocorrection = false;
    bool asciiCapable = true;
    int characterLimit = 0;       // 0: none
  };

  static Keyboard& Of(World& world);
  static Keyboard& Current();

  // Opens the keyboard; false when one is already open or the device has none.
  bool Open(Request request);
  // Forgets the keyboard whatever its status.
  void Close();

  [[nodiscard]] Status status() const { return status_; }
  [[nodiscard]] bool IsOpen() const { return status_ != Status::Closed; }
  [[nodiscard]] bool IsVisible() const { return status_ == Status::Visible; }
  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string text);  // the game may rewrite the text (e.g. cut to a length)
  [[nodiscard]] const Request& request() const { return request_; }

  // ---- the backend's side; each acts only while the keyboard is visible
  void Type(std::string_view characters);
  void Backspace();
  void Submit();
  void Cancel();
  void LoseFocus();
  void SetSupported(bool value) { supported_ = value; }

 private:
  void Limit();

  Request request_;
  std::string text_;
  Status status_ = Status::Closed;
  bool supported_ = true;
};

}  // namespace engine
