/*
 * Holds the state of one burst as two phases, scatter and then flight to the target. The phase
 * flags and one timer belong to the whole spawner, while position and velocity are kept per icon.
 * The manager starts a burst through StartBurst, and Update is the per-frame hook for moving it.
 * The public fields are tuning values and scene links that the scene can set over the defaults
 * given here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/economy/ECurrencyType.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// One currency's icon burst: the icons scatter from the start point, then home in on the counter, each
// reported to the manager as it arrives. Positions are canvas points.
class CurrencyParticleSpawner : public engine::Component {
 public:
  // CurrencyParticleSpawnerManager drops requests of 0 or less before it calls this, so from there
  // the count is at least 1.
  void StartBurst(int burstCount);
  void OverrideStartEndPos(engine::RectTransform* startPos, engine::RectTransform* endPos, float scale);
  void StartGoToTarget();

  [[nodiscard]] bool IsBursting() const { return m_IsBursting; }
  [[nodiscard]] bool IsGoingToTarget() const { return m_IsGoingToTarget; }
  [[nodiscard]] int VisibleIconCount() const;

  // Scene data.
  ECurrencyType m_CurrencyType = ECurrencyType::Gold;
  engine::GameObject* m_TrophyGrp = nullptr;
  engine::RectTransform* m_SpawnStartPos = nullptr;
  engine::RectTransform* m_TargetPosObject = nullptr;
  std::string m_IconSprite;
  // The vector is a pair of bounds for one axis, not a point: by default from -900 to 900. The Y
  // range below works the same way.
  engine::Vector2 m_RandomBurstVelocityRangeX{-900.0f, 900.0f};
  engine::Vector2 m_RandomBurstVelocityRangeY{-900.0f, 900.0f};
  float m_WaitTimeAfterBurst = 1.5f;
  float m_BurstVelocityLerpSpeed = 10.0f;
  float m_CurrentVelocityLerpSpeed = 10.0f;
  float m_TargetVelocityLerpSpeed = 10.0f;
  float m_BurstDecelerationRate = 0.1f;
  float m_BurstFallOffSpeed = 1.0f;
  float m_GoToFinalPosTargetLerpSpeed = 2.0f;
  float m_GoToFinalPosVelocity = 5.0f;
  float m_GoToFinalPosAcceleration = 5.0f;
  float m_Variant = 1.0f;
  float m_HideDistance = 10.0f;
  float m_ScreenRatio = 1.0f;
  int m_BurstCount = 5;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Icon {
    // Plain pointers, so removing an Icon from m_Icons destroys neither the transform nor the
    // image.
    engine::RectTransform* transform = nullptr;
    engine::Image* image = nullptr;
    engine::Vector2 position{};
    engine::Vector2 targetVelocity{};
    engine::Vector2 velocity{};
  };
  [[nodiscard]] engine::Vector2 StartPoint() const;
  [[nodiscard]] engine::Vector2 TargetPoint() const;
  // Const for the spawner but not for the icon: it may write to the icon it is given, not to the
  // timer, the phase flags or m_Icons.
  void Place(Icon& icon) const;

  std::vector<Icon> m_Icons;
  engine::Vector2 m_FinalPos{};
  float m_Timer = 0.0f;
  bool m_IsBursting = false;
  bool m_IsGoingToTarget = false;
};
