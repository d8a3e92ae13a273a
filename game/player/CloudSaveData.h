#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/CSingleton.h"

// The cloud copy of the player's most valuable progress, kept as text keys in the signed-in player's data on
// the backend. It also orders the start of play: the time away is counted only once both the cloud data and
// the server's time passed are in.
class CloudSaveData final : public CSingleton<CloudSaveData> {
 public:
  struct Statics {
    bool m_PlayerHasLoggedIn = false;
    bool m_CloudLoadDataComplete = false;
    bool m_LoadServerTimeComplete = false;
    bool m_LoadServerTimeEvaluated = false;
    int m_LoadAttempt = 0;
    int m_TimePassed = 0;
  };
  static Statics& S();

  static bool PlayerLoginIsValid();
  static void Init();
  static void UpdateTimePassed(int timePassed);
  static void SaveCloudData();
  static void SaveTutorialData();
  static void UpdateTimeStamp();
  static void ClearAllCloudData();
  // The backend client's restart clears the per-sign-in flags.
  static void ResetForRestart();

  // Every key of the cloud copy.
  static const std::vector<std::string>& AllKeys();
  // The values of the save groups as they would be written now, and applying read values; public so the
  // text forms can be checked without a server.
  static std::map<std::string, std::string> ImportantGroup();
  static std::map<std::string, std::string> CardGroup();
  static std::map<std::string, std::string> FinalGroup();
  static void ApplyCloudData(const std::map<std::string, std::string>& values);

 private:
  static void LoadCloudData();
  static void FinishLoad();
  static void EvaluateTimePassed();
  static void SendUpdate(const std::map<std::string, std::string>& values);
};
