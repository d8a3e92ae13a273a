#include "game/scene/gallery/RarityGlowPulse.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

void RarityGlowPulse::Update() {
  if (halo_ == nullptr) return;
  time_ = std::fmod(time_ + world().DeltaTime(), kPeriod);
  // The card widget sets the halo's colour and alpha when it draws a card; the pulse scales that alpha.
  const engine::Color c = halo_->color();
  if (fullAlpha_ < 0.0f || c.a > fullAlpha_) fullAlpha_ = c.a;
  const float wave = 0.5f + 0.5f * std::cos(time_ / kPeriod * 6.2831853f);
  halo_->SetColor(c.WithAlpha(fullAlpha_ * (kLow + (1.0f - kLow) * wave)));
}
