/*
 * Answers sign-in, credential and achievement requests from behaviour_ and signedIn_. Requests
 * post their answers through Later, and most outcomes are decided when the answer runs, not when
 * the request is made; ReportProgress decides and stores at once. Instances are reached through
 * Of, which sets world_ and attaches the queue that the answers depend on.
 */
#include "engine/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Until the app installs a signing issuer, the stand-in's credentials carry the player id and nothing a
// backend could verify, so a backend that checks signatures refuses them.
class UnsignedIssuer final : public GameServiceIssuer {
 public:
  GameServiceCredentials Issue(const std::string& playerId, RuntimePlatform /*platform*/, int64_t nowMs) override {
    GameServiceCredentials c;
    c.playerId = playerId;
    c.serverAuthCode = "unsigned." + playerId;
    c.publicKeyUrl = "local://game-services/unsigned";
    std::random_device source;
    for (int i = 0; i < 16; ++i) c.salt.push_back(static_cast<uint8_t>(source()));
    // A negative time would wrap to a huge unsigned number, so it becomes 0.
    c.timestampMs = static_cast<uint64_t>(std::max<int64_t>(0, nowMs));
    return c;
  }
};

// Only "0" and "false" turn a flag off: "no" or "False" counts as on, and an empty value gives the
// fallback.
bool ConfigFlag(const AppSettings& app, const std::string& key, bool fallback) {
  const std::string value = app.Config(key);
  if (value.empty()) return fallback;
  return value != "0" && value != "false";
}

}  // namespace

GameServices::GameServices() : issuer_(std::make_unique<UnsignedIssuer>()) {}
GameServices::~GameServices() = default;

GameServices& GameServices::Of(World& world) {
  GameServices& self = world.Static<GameServices>();
  // The config is read on first use only, so later changes through behaviour() are not overwritten
  // by the next call.
  if (self.world_ == nullptr) {
    self.world_ = &world;
    const AppSettings& app = world.App();
    self.behaviour_.available = ConfigFlag(app, "game_service_available", true);
    self.behaviour_.signInSucceeds = ConfigFlag(app, "game_service_sign_in", true);
    self.behaviour_.playerId = app.Config("game_service_player_id", self.behaviour_.playerId);
    self.answers_.Attach(world);
  }
  return self;
}

GameServices& GameServices::Current() { return Of(World::Require()); }

void GameServices::SetIssuer(std::unique_ptr<GameServiceIssuer> issuer) {
  // A null issuer is ignored, which keeps issuer_ valid for LoadServerCredentials.
  if (issuer) issuer_ = std::move(issuer);
}

void GameServices::Authenticate(SignInCallback callback) {
  Later([this, callback = std::move(callback)] {
    std::string error;
    if (!behaviour_.available) error = "game services are not available";
    else if (!behaviour_.signInSucceeds) error = "sign-in failed";
    // A failed attempt also signs out a player who was signed in before.
    signedIn_ = error.empty();
    Log().info("Game services sign-in: {}", signedIn_ ? "signed in" : error);
    if (callback) callback(signedIn_, error);
  });
}

void GameServices::SignOut() {
  signedIn_ = false;
  Log().info("Game services signed out");
}

void GameServices::LoadServerCredentials(CredentialsCallback callback) {
  Later([this, callback = std::move(callback)] {
    if (!callback) return;
    // Checked when the answer runs: a request made right after Authenticate succeeds, because the
    // sign-in answer was queued first. A SignOut before the answers run makes it fail.
    if (!signedIn_) return callback(std::nullopt, "not signed in");
    if (!behaviour_.credentialsSucceed) return callback(std::nullopt, "credentials are not available");
    const auto nowMs = static_cast<int64_t>(std::llround(world_->GetClock().UtcNow().ToUnixSeconds() * 1000.0));
    callback(issuer_->Issue(behaviour_.playerId, world_->App().platform, nowMs), "");
  });
}

void GameServices::ReportProgress(const std::string& achievementId, double percent, std::function<void(bool ok)> done) {
  // Fixed at the call, so signing out before the answer does not alter it. The finite check keeps
  // NaN out of the stored progress.
  const bool ok = signedIn_ && !achievementId.empty() && std::isfinite(percent);
  if (ok) {
    double& stored = progress_[achievementId];
    // A new id starts at 0. With 40 stored, a report of 25 leaves 40 and one of 130 stores 100.
    stored = std::max(stored, std::clamp(percent, 0.0, 100.0));
  }
  if (done) Later([done = std::move(done), ok] { done(ok); });
}

void GameServices::LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback) {
  Later([this, callback = std::move(callback)] {
    std::vector<Achievement> list;
    // While signed out the callback gets an empty list, not an error; otherwise the list is
    // ordered by id.
    if (signedIn_)
      for (const auto& [id, percent] : progress_) list.push_back({id, percent});
    if (callback) callback(list);
  });
}

void GameServices::ShowAchievementsView() {
  if (!signedIn_) return;
  ++viewsShown_;
  Log().info("Achievements view shown");
}

double GameServices::Progress(const std::string& achievementId) const {
  // Looked up with find, since operator[] would add an entry that LoadAchievements then lists.
  const auto it = progress_.find(achievementId);
  return it == progress_.end() ? 0.0 : it->second;
}

}  // namespace engine
