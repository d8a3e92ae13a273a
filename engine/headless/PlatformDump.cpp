/*
 * Collects the state of the world's device-facing services into a single JSON object. Of reads the
 * screen, opened links, audio, keyboard, notifications, language and game services, builds the
 * longer lists first and then moves them into the result. The small helpers turn enum values and
 * notifications into the text that ends up in the dump, so scripts that expect those words depend
 * on them.
 */
#include "engine/headless/PlatformDump.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/RecordingAudioDevice.h"
#include "engine/platform/Screen.h"
#include "engine/services/GameServices.h"
#include "engine/services/Keyboard.h"
#include "engine/services/Localization.h"
#include "engine/services/Notifications.h"

namespace engine {

namespace {

// The words are part of the dump's format: changing one breaks scripts that compare with it. The
// return after the switch covers a value outside the listed kinds, which then reads as "url".
const char* KindName(Application::OpenKind kind) {
  switch (kind) {
    case Application::OpenKind::Url: return "url";
    case Application::OpenKind::MailDraft: return "mail";
    case Application::OpenKind::StorePage: return "store";
  }
  return "url";
}

// As with KindName, a value outside the listed ones falls through to the last return and reads as
// "closed".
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
  // Keeps the order of the list it is given, so an index in a script's path follows that order;
  // fireTime is written as ISO 8601 text.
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

  // The last sounds started, when the device records them.
  nlohmann::json sounds = nlohmann::json::array();
  // With another kind of device the cast gives null and "sounds" stays an empty array, so the key
  // is there either way.
  if (const auto* recorder = dynamic_cast<const RecordingAudioDevice*>(&AudioDevice::Of(world))) {
    const auto played = recorder->Played();
    // After 120 sounds this starts at 70 and lists 70 to 119; after 12 it starts at 0. Comparing
    // before subtracting keeps the unsigned difference from wrapping round.
    const size_t from = played.size() > 50 ? played.size() - 50 : 0;
    for (size_t i = from; i < played.size(); ++i)
      sounds.push_back({{"channel", played[i].channel},
                        {"clip", played[i].clip},
                        {"volume", played[i].volume},
                        {"pitch", played[i].pitch},
                        {"loop", played[i].loop}});
  }

  const Keyboard& keyboard = Keyboard::Of(world);
  Notifications& notifications = Notifications::Of(world);
  const Localization& localization = Localization::Of(world);
  GameServices& services = GameServices::Of(world);
  // Text typed for a secure request is left out and shows as an empty string, though the status is
  // still reported. The nested braces become JSON objects because their elements are pairs that
  // begin with a string.
  return {
      {"screen",
       {{"width", screen.width()},
        {"height", screen.height()},
        {"sleepTimeout", screen.sleepTimeout()},
        {"targetFrameRate", screen.targetFrameRate()},
        {"runInBackground", screen.runInBackground()},
        {"screenshots", std::move(screenshots)}}},
      {"opened", std::move(opened)},
      {"sounds", std::move(sounds)},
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
