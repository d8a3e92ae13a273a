#pragma once

#include <string>

#include "game/core/CSingleton.h"

// Signs the player in to the platform's game-services account and hands the credentials to the backend
// sign-in; also runs the start-up sign-in decision from the stored "SignInMethod".
class GameServiceManager final : public CSingleton<GameServiceManager> {
 public:
  struct Statics {
    GameServiceManager* m_Instance = nullptr;
    bool m_PlayerHasLoggedIn = false;
    bool m_LoginSucceededOnce = false;
  };
  static Statics& S();

  void ConnectGameService();
  void SignOut(bool changeSignInMethod);
  [[nodiscard]] bool IsAvailable() const;
  [[nodiscard]] bool IsAuthenticated() const;
  void LoadExternalAuthenticationCredentials();
  void GameServiceCheck();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSignInStatus(bool signedIn, const std::string& error);
  void OnPlayerLoginSuccess();
  void OnSceneLoaded();

  bool m_IsInstance = false;
  int m_SceneLoadedListener = 0;
};
