#pragma once

#include <functional>
#include <vector>

namespace engine {

class World;

// Answers of a platform service that, as on a device, arrive on the main thread at the start of a later frame
// rather than inside the call that asked.
class AnswerQueue {
 public:
  void Attach(World& world);  // once; the world's frame hook runs the answers
  void Post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
  void RunDue();              // answers posted while running wait for the next frame
  [[nodiscard]] bool empty() const { return answers_.empty(); }

 private:
  bool attached_ = false;
  std::vector<std::function<void()>> answers_;
};

}  // namespace engine
