#include "engine/headless/PlatformDump.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/services/GameServices.h"
#include "engine/services/Keyboard.h"
#include "engine/services/Localization.h"
#include "engine/services/Notifications.h"

namespace engine {

namespace {

const char* KindName(Application::OpenKind kind) {
  switch (kind) {
    case Application::OpenKind::Url: return "url";
    case Application::OpenKind::MailDraft: return "mail";
    case Application::OpenKind::StorePage: return "store";
  }
  return "url";
}

const char* StatusName(Keyboard::Status status) {
  switch (status) {
    case Keyboard::Status::Closed: return "closed";
    case Keyboard::Status::Visible: return "visible";
    case Keyboard::Status::Done: return "done";
    case Keyboard::Status::Canceled: return "canceled";
    case Keyboard::Status::LostFocus: return "lostFocus";
  }
  return "closed";
}

nlohmann::json NotificationList(const std::vector<Notifications::Notification>& list) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& n : list)
    out.push_back({{"identifier", n.identifier}, {"title", n.title}, {"body", n.body}, {"fireTime", n.fireTime.ToIso8601()}});
  return out;
}

}  // namespace

nlohmann::json PlatformDump::Of(World& world) {
  const Screen& screen = Screen::Of(world);
  nlohmann::json screenshots = nlohmann::json::array();
  for (const auto& s : screen.screenshotRequests()) screenshots.push_back({{"path", s.path.string()}, {"scale", s.scale}});

  nlohmann::json opened = nlohmann::json::array();
  for (const auto& link : Application::Of(world).opened()) opened.push_back({{"kind", KindName(link.kind)}, {"url", link.url}});

  const Keyboard& keyboard = Keyboard::Of(world);
  Notifications& notifications = Notifications::Of(world);
  const Localization& localization = Localization::Of(world);
  GameServices& services = GameServices::Of(world);
  return {
      {"screen",
       {{"width", screen.width()},
        {"height", screen.height()},
        {"sleepTimeout", screen.sleepTimeout()},
        {"targetFrameRate", screen.targetFrameRate()},
        {"runInBackground", screen.runInBackground()},
        {"screenshots", std::move(screenshots)}}},
      {"opened", std::move(opened)},
      {"keyboard",
       {{"status", StatusName(keyboard.status())},
        {"text", keyboard.request().secure ? std::string() : keyboard.text()}}},
      {"notifications",
       {{"permissionRequested", notifications.settings().requested},
        {"scheduled", NotificationList(notifications.Scheduled())},
        {"delivered", NotificationList(notifications.Delivered())}}},
      {"language", {{"code", localization.CurrentLanguageCode()}, {"rightToLeft", localization.IsRightToLeft()}}},
      {"gameServices", {{"signedIn", services.IsAuthenticated()}, {"playerId", services.LocalPlayerId()}}},
  };
}

}  // namespace engine
