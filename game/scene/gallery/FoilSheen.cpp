#include "game/scene/gallery/FoilSheen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void FoilSheen::Wire(engine::GameObject& first, engine::GameObject& second, float width) {
  first_ = &first;
  second_ = &second;
  width_ = width;
  Apply();
}

void FoilSheen::Update() {
  if (width_ <= 0.0f) return;
  offset_ = std::fmod(offset_ + world().DeltaTime() * kSpeed, width_);
  Apply();
}

void FoilSheen::Apply() {
  if (first_ == nullptr || second_ == nullptr) return;
  // Both copies move left; the one that leaves on the left comes back one width to the right.
  if (auto* a = first_->GetComponent<engine::RectTransform>()) a->SetAnchoredPosition({-offset_, 0});
  if (auto* b = second_->GetComponent<engine::RectTransform>()) b->SetAnchoredPosition({width_ - offset_, 0});
}
