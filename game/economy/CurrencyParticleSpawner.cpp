/*
 * Flies a pool of currency icons from a start point to a target in two phases. Awake collects the
 * children of m_TrophyGrp, so it has to run before StartBurst, which finds nothing to fly in an
 * empty pool. StartBurst scatters icons with random velocities, and after a wait Update hands over
 * to StartGoToTarget, which begins the pull. Icons that come close enough are hidden and reported
 * to CurrencyParticleSpawnerManager one by one.
 */
#include "game/economy/CurrencyParticleSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyParticleSpawnerManager.h"
#include "game/economy/EconomyLinks.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * t; }

engine::Vector2 CenterOf(const engine::RectTransform* rt) {
  if (rt == nullptr) return {};
  const engine::Rect r = rt->CanvasRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

engine::Vector2 CurrencyParticleSpawner::StartPoint() const { return CenterOf(m_SpawnStartPos); }
engine::Vector2 CurrencyParticleSpawner::TargetPoint() const { return CenterOf(m_TargetPosObject); }

void CurrencyParticleSpawner::Place(Icon& icon) const {
  if (icon.transform == nullptr) return;
  // Icons sit under a group that fills the canvas from its bottom-left corner, so a canvas point is their
  // anchored position.
  icon.transform->SetAnchoredPosition(icon.position);
}

void CurrencyParticleSpawner::Awake() {
  m_FinalPos = TargetPoint();
  // The pool is built once here; children added to the group later are not picked up.
  m_Icons.clear();
  if (m_TrophyGrp == nullptr) return;
  for (engine::GameObject* child : m_TrophyGrp->children()) {
    Icon icon;
    icon.transform = child->GetComponent<engine::RectTransform>();
    icon.image = child->GetComponent<engine::Image>();
    icon.position = StartPoint();
    if (icon.image != nullptr) icon.image->SetSprite(m_IconSprite);
    child->SetActive(false);
    m_Icons.push_back(icon);
  }
}

int CurrencyParticleSpawner::VisibleIconCount() const {
  int n = 0;
  for (const Icon& icon : m_Icons)
    if (icon.transform != nullptr && icon.transform->gameObject().activeSelf()) ++n;
  return n;
}

void CurrencyParticleSpawner::StartBurst(int burstCount) {
  EconomyLinks::PlayAudio("SFX_Popup", 1.0f);
  EconomyLinks::PlayAudio("SFX_CoinSpawn", 1.0f);
  // Caps the burst at the pool size: asking for 20 with 12 icons flies 12. A count of zero or less
  // leaves both phases off, though the sounds have played.
  m_BurstCount = std::min(burstCount, static_cast<int>(m_Icons.size()));
  m_Timer = 0.0f;
  m_CurrentVelocityLerpSpeed = m_BurstVelocityLerpSpeed;
  m_TargetVelocityLerpSpeed = m_BurstVelocityLerpSpeed;
  // Clears leftovers of an earlier burst, because the second phase moves whichever icons are
  // active.
  for (Icon& icon : m_Icons)
    if (icon.transform != nullptr) icon.transform->gameObject().SetActive(false);
  engine::Random& rng = world().Rng();
  const float canvasHeight = engine::Canvas::kDefaultReferenceSize.y;
  // Scales the velocities to the canvas height. With a height of 960 the ratio would be 2, and a
  // drawn speed of 400 would become 200.
  m_ScreenRatio = 1920.0f / canvasHeight;
  for (int i = 0; i < m_BurstCount; ++i) {
    Icon& icon = m_Icons[static_cast<size_t>(i)];
    icon.position = StartPoint();
    const float x = rng.Range(m_RandomBurstVelocityRangeX.x, m_RandomBurstVelocityRangeX.y) / m_ScreenRatio;
    const float y = rng.Range(m_RandomBurstVelocityRangeY.x, m_RandomBurstVelocityRangeY.y) / m_ScreenRatio;
    // Both start equal, so the icon leaves at full speed; Update then shrinks the target and the
    // velocity follows it down.
    icon.velocity = icon.targetVelocity = {x, y};
    Place(icon);
    if (icon.transform != nullptr) icon.transform->gameObject().SetActive(true);
  }
  m_IsBursting = m_BurstCount > 0;
  m_IsGoingToTarget = false;
}

void CurrencyParticleSpawner::StartGoToTarget() {
  // Read again in case the target has moved since the burst began.
  m_FinalPos = TargetPoint();
  m_Timer = 0.0f;
  // Has to be above zero: Update grows it by multiplication, so from zero the pull would never
  // build up.
  m_GoToFinalPosVelocity = 0.01f;
  m_CurrentVelocityLerpSpeed = 0.0f;
  m_TargetVelocityLerpSpeed = m_GoToFinalPosTargetLerpSpeed;
  m_IsBursting = false;
  m_IsGoingToTarget = true;
}

// Call this before StartBurst, since it puts every icon back at the start point, including those
// in flight. The end point is taken at once, and the scale stays on the icons afterwards.
void CurrencyParticleSpawner::OverrideStartEndPos(engine::RectTransform* startPos, engine::RectTransform* endPos,
                                                  float scale) {
  m_SpawnStartPos = startPos;
  m_TargetPosObject = endPos;
  m_FinalPos = TargetPoint();
  for (Icon& icon : m_Icons) {
    icon.position = StartPoint();
    if (icon.transform != nullptr) icon.transform->SetLocalScale({scale, scale, scale});
    Place(icon);
  }
}

void CurrencyParticleSpawner::Update() {
  const float dt = world().DeltaTime();
  if (m_IsBursting) {
    m_Timer += dt;
    for (int i = 0; i < m_BurstCount; ++i) {
      Icon& icon = m_Icons[static_cast<size_t>(i)];
      icon.velocity = Lerp(icon.velocity, icon.targetVelocity, Clamp01(dt * m_CurrentVelocityLerpSpeed));
      icon.position = icon.position + icon.velocity * dt;
      // Takes the same share off each frame: with a rate of 0.1, a target of 100 becomes 90, then
      // 81.
      icon.targetVelocity = icon.targetVelocity - icon.targetVelocity * m_BurstDecelerationRate;
      Place(icon);
    }
    if (m_Timer > m_WaitTimeAfterBurst) StartGoToTarget();
    // Returns even when the pull has just been started, so an icon is not moved by both phases in
    // one frame.
    return;
  }
  if (!m_IsGoingToTarget) return;
  m_Timer += dt;
  m_GoToFinalPosVelocity = std::clamp(m_GoToFinalPosVelocity * m_GoToFinalPosAcceleration, -100.0f, 100.0f);
  m_CurrentVelocityLerpSpeed +=
      (m_TargetVelocityLerpSpeed - m_CurrentVelocityLerpSpeed) * Clamp01(dt * m_GoToFinalPosVelocity);
  for (size_t i = 0; i < m_Icons.size(); ++i) {
    Icon& icon = m_Icons[i];
    if (icon.transform == nullptr || !icon.transform->gameObject().activeSelf()) continue;
    icon.velocity = Lerp(icon.velocity, {}, Clamp01(dt * m_BurstFallOffSpeed));
    // A positive m_Variant makes later icons faster, which spreads the arrivals: at 0.1, icon 0
    // gets a factor of 1.0 and icon 5 a factor of 1.5.
    const float speed = m_CurrentVelocityLerpSpeed * (m_Variant * static_cast<float>(i) + 1.0f);
    icon.position = Lerp(icon.position, m_FinalPos, Clamp01(dt * speed));
    icon.position = icon.position + icon.velocity * dt;
    const engine::Vector2 gap = icon.position - m_FinalPos;
    // The pull closes only a share of the gap each frame, so a distance test decides the arrival.
    // Hiding the icon also keeps it from being reported twice, as inactive icons are skipped
    // above.
    if (std::sqrt(gap.x * gap.x + gap.y * gap.y) < m_HideDistance) {
      icon.position = m_FinalPos;
      icon.transform->gameObject().SetActive(false);
      CurrencyParticleSpawnerManager::ReachedDestination(m_CurrencyType);
    }
    Place(icon);
  }
  // Nothing else in Update clears this flag, so after the last arrival the loop idles until ten
  // seconds have passed.
  if (m_Timer > 10.0f) m_IsGoingToTarget = false;
}
