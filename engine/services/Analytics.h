#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AnalyticsEvent.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/AnswerQueue.h"

namespace engine {

class World;

// The three analytics services the game reports to, as one stand-in that hands every report to its sinks
// (the log by default; a test or the script runner adds a recorder):
// - a custom-event service: named events with parameters;
// - an app-analytics service: a dependency check that answers later, collection switch, standard events,
//   user id and user properties (kept as events named "$user_id" and "$user_property");
// - a social network's app-events service: initialisation that completes later, and app activations.
class Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, AnalyticsEvent::Value>>;

  // The app-analytics service's standard names.
  static constexpr const char* kAppOpen = "app_open";
  static constexpr const char* kLogin = "login";
  static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kTutorialBegin = "tutorial_begin";
  static constexpr const char* kTutorialComplete = "tutorial_complete";
  static constexpr const char* kParamValue = "value";
  static constexpr const char* kParamVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParamItemName = "item_name";
  // The social service's one event.
  static constexpr const char* kActivateApp = "activate_app";

  static Analytics& Of(World& world);
  static Analytics& Current();

  Analytics();
  void AddSink(std::shared_ptr<AnalyticsSink> sink);
  void RemoveSink(const std::shared_ptr<AnalyticsSink>& sink);

  void CustomEvent(const std::string& name, Parameters parameters = {});

  // Answers (available, status text) at the start of the next frame.
  void CheckAppDependencies(std::function<void(bool available, const std::string& status)> answer);
  void SetAppDependenciesAvailable(bool value) { appAvailable_ = value; }
  void SetAppCollectionEnabled(bool value) { appCollection_ = value; }
  [[nodiscard]] bool appCollectionEnabled() const { return appCollection_; }
  void LogAppEvent(const std::string& name, Parameters parameters = {});  // dropped while collection is off
  void SetUserId(const std::string& id);
  void SetUserProperty(const std::string& name, const std::string& value);

  [[nodiscard]] bool IsSocialInitialized() const { return socialReady_; }
  void InitSocial(std::function<void()> done);  // completes at the start of the next frame
  void ActivateApp();                          // dropped before initialisation

 private:
  void Send(AnalyticsEvent event);

  std::vector<std::shared_ptr<AnalyticsSink>> sinks_;
  AnswerQueue answers_;
  bool appAvailable_ = true;
  bool appCollection_ = true;
  bool socialReady_ = false;
};

}  // namespace engine
