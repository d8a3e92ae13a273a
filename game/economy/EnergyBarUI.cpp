/*
 * Writes the localized unlimited text and hides the timer whenever the component is enabled,
 * skipping fields that are not set.
 */
#include "game/economy/EnergyBarUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"

void EnergyBarUI::OnEnable() {
  if (m_EnergyAmountText != nullptr) m_EnergyAmountText->SetText(Localize(kUnlimitedTerm));
  if (m_EnergyTimerText != nullptr) m_EnergyTimerText->SetActive(false);
}
