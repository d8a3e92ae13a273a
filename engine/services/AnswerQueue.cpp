/*
 * Holds posted callbacks and runs them in posting order from a world frame hook.
 */
#include "engine/services/AnswerQueue.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

void AnswerQueue::Attach(World& world) {
  if (attached_) return;
  attached_ = true;
  world.AddFrameHook([this] { RunDue(); });
}

void AnswerQueue::RunDue() {
  // Taken out first, so an answer can post another without changing the vector being walked.
  auto due = std::exchange(answers_, {});
  for (auto& answer : due) answer();
}

}  // namespace engine
