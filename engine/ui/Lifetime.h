#pragma once

#include <memory>

namespace engine {

// Lets work that outlives a frame (a tween) notice that the component it acts on is gone: the watch expires
// when the owner is destroyed.
class Lifetime {
 public:
  [[nodiscard]] std::weak_ptr<const void> Watch() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

}  // namespace engine
