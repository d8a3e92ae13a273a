/*
 * Runs a single tutorial step from setup to hand-over. Init binds the step to its manager and
 * leaves it hidden; ShowGroup activates it, which starts its listeners, then opens what the step
 * needs and saves the progress. The button, the timer and the game events all end in
 * OnPressGoNextButton, which hides the step before asking the manager for the next one. They share
 * the m_IsShown guard, so a step that has been left cannot move the tutorial on again.
 */
#include "game/screens/TutorialSubGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/Localize.h"
#include "game/player/CPlayerData.h"
#include "game/screens/TutorialManager.h"

namespace {

// Scene references are optional here: one left unset is skipped.
void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Moves `object` under `parent` keeping where it is on the canvas.
void ReparentKeepingPlace(engine::GameObject& object, engine::GameObject& parent) {
  auto* rt = object.GetComponent<engine::RectTransform>();
  auto* parentRt = parent.GetComponent<engine::RectTransform>();
  // Without a rect on both sides there is no canvas position to convert, so only the parent
  // changes.
  if (rt == nullptr || parentRt == nullptr) {
    object.SetParent(&parent);
    return;
  }
  // Read before SetParent, because the way from local to canvas coordinates runs through the
  // parent.
  const engine::Vector2 place = rt->LocalToCanvas().Apply({0.0f, 0.0f});
  object.SetParent(&parent);
  // CanvasToLocal may give no point; the object then stays wherever SetParent left it.
  if (const auto local = parentRt->CanvasToLocal(place)) rt->SetLocalPosition({local->x, local->y, 0.0f});
}

}  // namespace

void TutorialSubGroup::Init(TutorialManager& tutorialManager, int index) {
  m_SubGroupIndex = index;
  m_TutorialManager = &tutorialManager;
  m_IsInit = true;
  // The pointer is placed by parenting it to the target at anchored position zero. With
  // m_ParentToTarget it stays there and moves with the target; otherwise it goes back under
  // m_PointerParent at the same canvas spot and does not follow later moves.
  if (m_FollowObjectChild != nullptr && m_FollowTargetTransform != nullptr) {
    // Filled only while unset, so a repeated Init does not mistake the target for the pointer's
    // home.
    if (m_PointerParent == nullptr) m_PointerParent = m_FollowObjectChild->parent();
    m_FollowObjectChild->SetParent(&m_FollowTargetTransform->gameObject());
    if (auto* rt = m_FollowObjectChild->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0.0f, 0.0f});
    if (!m_ParentToTarget && m_PointerParent != nullptr) ReparentKeepingPlace(*m_FollowObjectChild, *m_PointerParent);
  }
  // Done directly and not through HideGroup, which would also switch off m_HideObjectWhenEnd.
  m_IsShown = false;
  gameObject().SetActive(false);
}

void TutorialSubGroup::ShowGroup() {
  // Listening first: a start action may answer at once (the name screen, offline, closes as it opens), and an
  // event queued while nobody listens is dropped.
  m_Timer = 0.0f;
  gameObject().SetActive(true);
  m_IsShown = true;
  SetShown(m_FollowObjectChild, true);
  // The two lists are alternative layouts: when both are filled, one is shown and the other
  // hidden, depending on the top offset setting. If either is empty, neither is touched.
  if (!m_NoneOffsetUIObjectGroup.empty() && !m_OffsetUIObjectGroup.empty()) {
    const bool offset = CPlayerData::S().m_EnableTopUIOffset;
    for (engine::GameObject* o : m_OffsetUIObjectGroup) SetShown(o, offset);
    for (engine::GameObject* o : m_NoneOffsetUIObjectGroup) SetShown(o, !offset);
  }
  if (m_CallPlayerRenameScreenOnStart && m_TutorialManager != nullptr && m_TutorialManager->m_StartPlayerNameScreen)
    m_TutorialManager->m_StartPlayerNameScreen();
  // A screen that is already open is not opened again. A link without an isOpen check counts as
  // closed, so it is opened whenever the step starts.
  if (m_OpenScreen.IsSet() && !(m_OpenScreen.isOpen && m_OpenScreen.isOpen())) m_OpenScreen.open();
  SetShown(m_ShowObjectWhenStart, true);
  if (m_ShowChannelName && m_FillText != nullptr)
    m_FillText->SetText(CPlayerData::PlayerName() + " " + Localize("CHANNEL") + "!!!");

  // Stored before SaveProgress, so that the save names this step as the one to resume.
  CPlayerData::S().m_TutorialSubgroupIndex = m_SubGroupIndex;
  if (m_TutorialManager != nullptr) m_TutorialManager->RecordStepStart(m_SubGroupIndex);
  TutorialManager::SaveProgress();
}

void TutorialSubGroup::HideGroup() {
  // The end is recorded only for a step that was on show; hiding it twice, or before it ever
  // started, records nothing.
  if (m_IsShown && m_TutorialManager != nullptr) m_TutorialManager->RecordStepEnd(m_SubGroupIndex);
  m_IsShown = false;
  SetShown(m_FollowObjectChild, false);
  // A pointer parented to its target would otherwise stay in the target's hierarchy after the step
  // has ended.
  if (m_ParentToTarget && m_FollowObjectChild != nullptr && m_PointerParent != nullptr)
    m_FollowObjectChild->SetParent(m_PointerParent);
  SetShown(m_HideObjectWhenEnd, false);
  gameObject().SetActive(false);
}

void TutorialSubGroup::OnPressGoNextButton(bool playSound) {
  if (!m_IsShown || m_TutorialManager == nullptr) return;  // a second tap in the same frame moves on once
  if (playSound) m_TutorialManager->PlayConfirmSound();
  // Hiding comes first: it clears m_IsShown, so a call that arrives while the manager is moving on
  // stops at the guard, and this step's end is recorded before the manager takes over.
  HideGroup();
  m_TutorialManager->GoNextGroup(m_SubGroupIndex, m_UnhideObjectIndex);
}

void TutorialSubGroup::Update() {
  if (m_Bubble != nullptr && m_HideBubbleWhileShown != nullptr) {
    // The bubble is kept opposite to the other object. SetActive is called only when the two
    // agree, so nothing is toggled in frames without a change.
    const bool over = m_HideBubbleWhileShown->activeInHierarchy();
    if (m_Bubble->activeSelf() == over) m_Bubble->SetActive(!over);
  }
  // Exactly -1 means no timer. With 2.5 the step moves on in the first frame where the summed
  // frame times reach 2.5; with 0 it moves on at its first update.
  if (!m_IsInit || m_GoNextAfterTime == -1.0f) return;
  m_Timer += world().DeltaTime();
  if (m_Timer >= m_GoNextAfterTime) {
    m_Timer = 0.0f;
    OnPressGoNextButton(false);
  }
}

// Only the events this step waits for are subscribed to, so the handlers need not check the flags.
// With several flags set, whichever event arrives first moves the step on.
void TutorialSubGroup::OnEnable() {
  if (m_GoNextAfterSelectPack) CEventManager::AddListener(this, &TutorialSubGroup::OnSelectCardPack);
  if (m_GoNextAfterBuyPack) CEventManager::AddListener(this, &TutorialSubGroup::OnBuyCardPack);
  if (m_GoNextAfterFinishOpenPack) CEventManager::AddListener(this, &TutorialSubGroup::OnFinishGetNewCard);
  if (m_GoNextAfterCloseNameScreen) CEventManager::AddListener(this, &TutorialSubGroup::OnCloseRenameShopScreen);
  if (m_GoNextAfterFinalizeCardPack) CEventManager::AddListener(this, &TutorialSubGroup::OnShowFinalizeCardOpened);
  if (m_GoNextAfterOpenTradeScreen) CEventManager::AddListener(this, &TutorialSubGroup::OnGoTradeScreen);
  if (m_GoNextAfterSelectTradeCard) CEventManager::AddListener(this, &TutorialSubGroup::OnSelectTradeCard);
}

// Removal ignores the flags, so changing one while the step is enabled leaves no listener behind.
// This relies on RemoveListener accepting a handler that was never added.
void TutorialSubGroup::OnDisable() {
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnSelectCardPack);
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnBuyCardPack);
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnFinishGetNewCard);
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnCloseRenameShopScreen);
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnShowFinalizeCardOpened);
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnGoTradeScreen);
  CEventManager::RemoveListener(this, &TutorialSubGroup::OnSelectTradeCard);
}

// The handlers ignore the event's contents, as its arrival is enough, and pass false because no
// button was pressed.
void TutorialSubGroup::OnSelectCardPack(const CEventPlayer_OnSelectCardPack&) { OnPressGoNextButton(false); }
void TutorialSubGroup::OnBuyCardPack(const CEventPlayer_OnBuyCardPack&) { OnPressGoNextButton(false); }
void TutorialSubGroup::OnFinishGetNewCard(const CEventPlayer_OnFinishGetNewCard&) { OnPressGoNextButton(false); }
void TutorialSubGroup::OnCloseRenameShopScreen(const CEventPlayer_OnCloseRenameShopScreen&) {
  OnPressGoNextButton(false);
}
void TutorialSubGroup::OnShowFinalizeCardOpened(const CEventPlayer_ShowFinalizeCardOpened&) {
  OnPressGoNextButton(false);
}
void TutorialSubGroup::OnGoTradeScreen(const CEventPlayer_OnGoTradeScreen&) { OnPressGoNextButton(false); }
void TutorialSubGroup::OnSelectTradeCard(const CEventPlayer_OnSelectTradeCard&) { OnPressGoNextButton(false); }
