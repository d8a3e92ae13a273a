#pragma once

#include <string>
#include <vector>

// What the backend hands back, in the game's own terms, so the events and screens need nothing of the client.

// A failed backend call: the HTTP status (0 when no answer came), the backend's error code and its report.
struct BackendError {
  int m_HttpCode = 0;
  int m_ErrorCode = 0;
  std::string m_ErrorName;
  std::string m_ErrorMessage;
  std::string m_Report;  // one printable line, for the log
  [[nodiscard]] const std::string& GenerateErrorReport() const { return m_Report; }
};

// A successful sign-in.
struct BackendSignInResult {
  std::string m_PlayerId;
  bool m_NewlyCreated = false;
};

// One leaderboard row.
struct LeaderboardData {
  int position = 0;  // 0-based rank
  int statValue = 0;
  std::string playerName;
  std::string backendID;
};

// A leaderboard read: the statistic version (the season) and its rows in rank order.
struct LeaderboardReadResult {
  int m_Version = 0;
  std::vector<LeaderboardData> m_Rows;
};

enum class ELeaderboardType { GlobalPoint = 0 };
