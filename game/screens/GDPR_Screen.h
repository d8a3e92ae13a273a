#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The privacy consent panel: the answer is stored as the preferences "result_gdpr" and "result_gdpr_sdk".
class GDPR_Screen final : public engine::Component {
 public:
  engine::GameObject* m_ScreenGrp = nullptr;

  void CloseScreen();
  void onYesClick();
  void onNoClick();
  void onPLClick();  // the privacy policy
};
