/*
 * Keeps the latest link, replacing any earlier one, and logs it.
 */
#include "game/services/DeepLinkManager.h"

#include "engine/core/Log.h"

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  m_DeepLinkURL = url;
  engine::Log().info("Deep link {}", url);
}
