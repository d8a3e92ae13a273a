#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// The pool's effect templates: each builds one effect object under the given parent.
struct PoolFX_SO {
  using Template = std::function<engine::GameObject&(engine::GameObject& parent)>;
  Template m_SlashHitFX;
  Template m_ExplosionFX;
};
