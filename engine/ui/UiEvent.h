#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added (a button's onClick, an animation's events).
template <class... Args>
class Signal {
 public:
  int AddListener(std::function<void(Args...)> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] size_t ListenerCount() const { return listeners_.size(); }
  // A listener may add or remove listeners: this call reaches the ones present when it began.
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) listener(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int nextId_ = 1;
};

using UiEvent = Signal<>;

}  // namespace engine
