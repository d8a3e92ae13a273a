/*
 * Turns a request for an effect into a camera and effect object switched on, then counts frame
 * time until the display ends. The static entry points look up the singleton and do nothing when
 * there is none. Both go through Show, which sets the timers; SpawnParticleMove then adds a slide.
 * Update feeds each frame's time to Advance, which moves the effect and, once the time is up, puts
 * it back and turns the camera off.
 */
#include "game/services/UIParticleManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Transform.h"

void UIParticleManager::Awake() {
  if (m_Camera != nullptr) m_Camera->SetActive(false);
}

void UIParticleManager::Show(EParticleType particleType) {
  const auto type = static_cast<size_t>(particleType);
  if (m_Camera != nullptr) m_Camera->SetActive(true);
  m_HasActiveParticle = true;
  m_Timer = 0.0f;
  // An effect with no entry in the time list is shown for 3 seconds. The timer and camera are set
  // before the effect is looked up, so they run even when there is no object to show.
  m_DeactivateTime = type < m_DeactivateTimeList.size() ? m_DeactivateTimeList[type] : 3.0f;
  if (type >= m_ParticleList.size() || m_ParticleList[type] == nullptr) return;
  engine::GameObject& effect = *m_ParticleList[type];
  effect.SetActive(true);
  if (auto* anim = effect.GetComponent<engine::Animation>()) {
    anim->Rewind();
    anim->Play();
  }
}

void UIParticleManager::SpawnParticle(EParticleType particleType) {
  if (auto* self = Instance()) self->Show(particleType);
}

void UIParticleManager::SpawnParticleMove(EParticleType particleType, engine::Vector3 movePos, float time) {
  UIParticleManager* self = Instance();
  if (self == nullptr) return;
  self->m_LerpTimer = 0.0f;
  // A slide still under way is undone first; otherwise the start position read below would be a
  // point halfway along it, and repeated calls would shift the effect for good.
  if (self->m_IsLerp && self->m_CurrentParticleTransform != nullptr)
    self->m_CurrentParticleTransform->SetLocalPosition(self->m_StartPos);
  self->Show(particleType);
  const auto type = static_cast<size_t>(particleType);
  engine::GameObject* effect = type < self->m_ParticleList.size() ? self->m_ParticleList[type] : nullptr;
  self->m_CurrentParticleTransform = effect != nullptr ? effect->GetComponent<engine::Transform>() : nullptr;
  if (self->m_CurrentParticleTransform == nullptr) {
    self->m_IsLerp = false;
    return;
  }
  self->m_IsLerp = true;
  self->m_StartPos = self->m_CurrentParticleTransform->localPosition();
  self->m_TargetPos = self->m_StartPos + movePos;
  // The lerp timer runs from 0 to 1, so the speed is the inverse of the duration: a time of 2
  // gives 0.5, and after one second the effect is halfway. A time of zero or less gives 100, which
  // finishes in a hundredth of a second.
  self->m_LerpSpeed = time > 0.0f ? 1.0f / time : 100.0f;
}

void UIParticleManager::Advance(float dt) {
  if (!m_HasActiveParticle) return;
  if (m_IsLerp && m_CurrentParticleTransform != nullptr) {
    m_LerpTimer += dt * m_LerpSpeed;
    m_CurrentParticleTransform->SetLocalPosition(m_StartPos +
                                                 (m_TargetPos - m_StartPos) * std::clamp(m_LerpTimer, 0.0f, 1.0f));
  }
  m_Timer += dt;
  if (m_Timer >= m_DeactivateTime) {
    if (m_CurrentParticleTransform != nullptr) m_CurrentParticleTransform->SetLocalPosition(m_StartPos);
    m_IsLerp = false;
    m_HasActiveParticle = false;
    if (m_Camera != nullptr) m_Camera->SetActive(false);
  }
}

void UIParticleManager::Update() { Advance(world().DeltaTime()); }

nlohmann::json UIParticleManager::Dump() const {
  return {{"active", m_HasActiveParticle},
          {"moving", m_IsLerp},
          {"timer", m_Timer},
          {"cameraOn", m_Camera != nullptr && m_Camera->activeSelf()}};
}
