#pragma once

#include <string>

#include "game/core/CSingleton.h"

// Receives the links the app is opened with. The game acts on none yet; each is logged.
class DeepLinkManager final : public CSingleton<DeepLinkManager> {
 public:
  void OnDeepLinkActivated(const std::string& url);
  [[nodiscard]] const std::string& LastLink() const { return m_DeepLinkURL; }

 private:
  std::string m_DeepLinkURL;
};
