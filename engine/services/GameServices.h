#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnswerQueue.h"
#include "engine/services/GameServiceCredentials.h"
#include "engine/services/GameServiceIssuer.h"

namespace engine {

class World;

// The platform's game services (sign-in, server credentials, achievements), played by a local stand-in whose
// answers are configured: by a test through `behaviour()`, or by the world's config at first use
// ("game_service_available" and "game_service_sign_in": "1"/"0", "game_service_player_id"). Answers arrive
// asynchronously, as on a device: at the start of the next frame, on the main thread.
class GameServices {
 public:
  struct Behaviour {
    bool available = true;
    bool signInSucceeds = true;
    bool credentialsSucceed = true;
    std::string playerId = "local-player";
    std::string playerName = "Player";
  };
  struct Achievement {
    std::string id;
    double percent = 0.0;
    [[nodiscard]] bool completed() const { return percent >= 100.0; }
  };
  using SignInCallback = std::function<void(bool signedIn, const std::string& error)>;
  using CredentialsCallback = std::function<void(const std::optional<GameServiceCredentials>&, const std::string& error)>;

  static GameServices& Of(World& world);
  static GameServices& Current();

  GameServices();
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  [[nodiscard]] Behaviour& behaviour() { return behaviour_; }
  void SetIssuer(std::unique_ptr<GameServiceIssuer> issuer);

  [[nodiscard]] bool IsAvailable() const { return behaviour_.available; }
  void Authenticate(SignInCallback callback);
  [[nodiscard]] bool IsAuthenticated() const { return signedIn_; }
  [[nodiscard]] std::string LocalPlayerId() const { return signedIn_ ? behaviour_.playerId : std::string(); }
  [[nodiscard]] std::string LocalPlayerName() const { return signedIn_ ? behaviour_.playerName : std::string(); }
  void SignOut();
  void LoadServerCredentials(CredentialsCallback callback);

  // Progress only ever grows; 100 completes an achievement. Ignored while signed out.
  void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool ok)> done = {});
  void LoadAchievements(std::function<void(const std::vector<Achievement>&)> callback);
  void ShowAchievementsView();
  [[nodiscard]] double Progress(const std::string& achievementId) const;
  [[nodiscard]] int achievementsViewShown() const { return viewsShown_; }

 private:
  void Later(std::function<void()> answer) { answers_.Post(std::move(answer)); }

  World* world_ = nullptr;
  Behaviour behaviour_;
  std::unique_ptr<GameServiceIssuer> issuer_;
  bool signedIn_ = false;
  std::map<std::string, double> progress_;
  int viewsShown_ = 0;
  AnswerQueue answers_;
};

}  // namespace engine
