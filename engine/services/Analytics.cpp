/*
 * Passes reports to the sinks in the order they were added, behind a separate gate for each
 * service. Custom events go straight through, app events need collection switched on, and
 * activations need InitSocial's answer to have run. User id and properties go through LogAppEvent
 * and so obey the collection switch too.
 */
#include "engine/services/Analytics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/LogAnalyticsSink.h"

namespace engine {

Analytics::Analytics() { sinks_.push_back(std::make_shared<LogAnalyticsSink>()); }

Analytics& Analytics::Of(World& world) {
  Analytics& self = world.Static<Analytics>();
  // Without this the posted answers would never run; repeated calls do nothing.
  self.answers_.Attach(world);
  return self;
}

Analytics& Analytics::Current() { return Of(World::Require()); }

void Analytics::AddSink(std::shared_ptr<AnalyticsSink> sink) {
  // Send calls through each pointer unchecked, so a null one must not get in.
  if (sink) sinks_.push_back(std::move(sink));
}

void Analytics::RemoveSink(const std::shared_ptr<AnalyticsSink>& sink) { std::erase(sinks_, sink); }

void Analytics::Send(AnalyticsEvent event) {
  for (const auto& sink : sinks_) sink->Send(event);
}

void Analytics::CustomEvent(const std::string& name, Parameters parameters) {
  Send({AnalyticsEvent::Service::Custom, name, std::move(parameters)});
}

void Analytics::CheckAppDependencies(std::function<void(bool available, const std::string& status)> answer) {
  answers_.Post([this, answer = std::move(answer)] {
    // Availability is read when the answer runs, so a change made after the request still counts.
    if (answer) answer(appAvailable_, appAvailable_ ? "Available" : "UnavailableOther");
  });
}

void Analytics::LogAppEvent(const std::string& name, Parameters parameters) {
  if (!appCollection_) return;
  Send({AnalyticsEvent::Service::App, name, std::move(parameters)});
}

void Analytics::SetUserId(const std::string& id) { LogAppEvent("$user_id", {{kParamValue, id}}); }

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  LogAppEvent("$user_property", {{"name", name}, {kParamValue, value}});
}

void Analytics::InitSocial(std::function<void()> done) {
  answers_.Post([this, done = std::move(done)] {
    // Set before `done` runs, so `done` can already call ActivateApp.
    socialReady_ = true;
    if (done) done();
  });
}

void Analytics::ActivateApp() {
  if (!socialReady_) return;
  Send({AnalyticsEvent::Service::Social, kActivateApp, {}});
}

}  // namespace engine
