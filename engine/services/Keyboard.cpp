/*
 * Holds the text and status of one keyboard session, shared by the game and a backend. Open()
 * starts a session by copying the start text and cutting it to the limit; the backend then edits
 * the text until Submit(), Cancel() or LoseFocus() moves the status away from Visible. The text
 * stays readable after that, until Close() clears it or another Open() replaces it.
 */
#include "engine/services/Keyboard.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Whatever the game asks, a text field never grows past this.
constexpr size_t kHardLimit = 64 * 1024;

}  // namespace

Keyboard& Keyboard::Of(World& world) { return world.Static<Keyboard>(); }
Keyboard& Keyboard::Current() { return Of(World::Require()); }

bool Keyboard::Open(Request request) {
  if (!supported_ || status_ == Status::Visible) return false;
  request_ = std::move(request);
  text_ = request_.text;
  Limit();
  status_ = Status::Visible;
  Log().info("On-screen keyboard opened");
  return true;
}

void Keyboard::Close() {
  status_ = Status::Closed;
  text_.clear();
}

void Keyboard::SetText(std::string text) {
  text_ = std::move(text);
  Limit();
}

// Counts characters, not bytes, and never cuts one in half.
void Keyboard::Limit() {
  const size_t limit = request_.characterLimit > 0 ? static_cast<size_t>(request_.characterLimit) : kHardLimit;
  size_t characters = 0;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (IsUtf8Continuation(text_[i])) continue;
    // Cuts at the first byte of the character past the limit: with a limit of 3, "héllo" is
    // resized to 4 bytes, leaving "hél".
    if (characters++ == limit) {
      text_.resize(i);
      return;
    }
  }
}

void Keyboard::Type(std::string_view characters) {
  if (status_ != Status::Visible) return;
  for (const char c : characters) {
    // In a single-line field a line break submits, and what follows it is dropped.
    if (c == '\n' && !request_.multiline) {
      Submit();
      return;
    }
    text_ += c;
  }
  Limit();
}

void Keyboard::Backspace() {
  if (status_ != Status::Visible || text_.empty()) return;
  text_.erase(Utf8LastLetterStart(text_));  // the whole last letter, however many bytes it has
}

void Keyboard::Submit() {
  if (status_ == Status::Visible) status_ = Status::Done;
}

void Keyboard::Cancel() {
  if (status_ == Status::Visible) status_ = Status::Canceled;
}

void Keyboard::LoseFocus() {
  if (status_ == Status::Visible) status_ = Status::LostFocus;
}

}  // namespace engine
