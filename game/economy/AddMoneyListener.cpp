/*
 * Shows coin additions that carry the no-lerp flag as a floating text, listening only while the
 * component is enabled; each such event rewrites the text, shows its object and restarts the
 * animation.
 */
#include "game/economy/AddMoneyListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"

void AddMoneyListener::Awake() {
  if (m_TextGrp != nullptr) m_TextGrp->SetActive(false);
}

void AddMoneyListener::OnEnable() {
  CEventManager::AddListener<CEventPlayer_AddCoin>(this, &AddMoneyListener::CPlayer_OnAddCoin);
}

void AddMoneyListener::OnDisable() {
  CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &AddMoneyListener::CPlayer_OnAddCoin);
}

void AddMoneyListener::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt) {
  // Only the customer payments jump the counter; rewards fly their icons instead.
  if (!evt.m_NoLerp) return;
  if (m_Text != nullptr) m_Text->SetText(GameInstance::GetBigNumberValueString(evt.m_CoinValue, true, "", "+ $"));
  if (m_TextGrp != nullptr) m_TextGrp->SetActive(true);
  if (m_Anim != nullptr && m_Anim->HasClip(kFloatClip)) {
    // Rewinding first makes a payment that arrives in mid-float start the clip over.
    m_Anim->Rewind(kFloatClip);
    m_Anim->Play(kFloatClip);
  }
}
