#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A multi-step sequence owned by a component: `co_await Wait{0.5f}` pauses it for game time, `co_await
// NextFrame{}` until the next frame, `co_await WaitUntil{pred}` until pred holds, and `co_await Other()` runs a
// nested routine to its end. The frame loop resumes it; disabling or destroying the owner cancels it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    double waitSeconds = 0.0;           // game time left before resuming
    bool waitFrame = false;             // resume on the next frame whatever the time
    std::function<bool()> waitUntil;    // resume once this holds
    Handle child;                       // nested routine that must finish first
    Handle parent;                      // set on a nested routine

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      // A nested routine hands control straight back to the one that awaited it.
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        const Handle parent = h.promise().parent;
        if (!parent) return std::noop_coroutine();
        parent.promise().child = {};
        return parent;
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine nests it: it starts at once, and the awaiting one resumes when it ends. The awaited
  // Routine object keeps owning the nested frame, so cancelling the outer one cancels both.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    handle_.promise().parent = awaiting;
    awaiting.promise().child = handle_;
    return handle_;
  }
  void await_resume() const noexcept {}

  [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitFrame = true; }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) { h.promise().waitUntil = std::move(condition); }
  void await_resume() const noexcept {}
};

}  // namespace engine
