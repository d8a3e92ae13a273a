// Server time: "now", the time passed since the last stored timestamp, the day rollover and the maintenance
// window.

#include "backend/protocol/IsoTime.h"
#include "engine/core/Log.h"
#include "game/core/CEventManager.h"
#include "game/core/CGameManager.h"
#include "game/online/BackendConnection.h"
#include "game/online/BackendLogin.h"
#include "game/online/ServerText.h"
#include "game/player/CPlayerData.h"
#include "game/player/CloudSaveData.h"

namespace {

void LogError(const BackendError& error) { engine::Log().warn("Opps Something went wrong: {}", error.m_Report); }

}  // namespace

// Expects year:month:day:hour:minute:second, such as 2024:3:5:14:30:0. Text with fewer than two
// fields gives a default DateTime. Text that has more fields but is incomplete or out of range
// gives the last known login server time, so a bad reply does not move the clock.
engine::DateTime BackendLogin::GetDateTimeFromString(const std::string& text) {
  const auto fields = ServerText::Split(text, ':');
  if (fields.size() < 2) return engine::DateTime{};
  int parts[6] = {0, 0, 0, 0, 0, 0};
  // Fields after the sixth are ignored, and missing ones stay 0 until the validity check rejects
  // the text.
  for (size_t i = 0; i < 6 && i < fields.size(); ++i) parts[i] = ServerText::ToInt(fields[i]);
  backend::protocol::CivilTime civil{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
  const bool valid = fields.size() >= 6 && civil.year >= 1 && civil.month >= 1 && civil.month <= 12 &&
                     civil.day >= 1 && civil.hour >= 0 && civil.hour < 24 && civil.minute >= 0 && civil.minute < 60 &&
                     civil.second >= 0 && civil.second < 60;
  if (!valid) return CPlayerData::S().m_LoginServerTime;
  const int64_t ms = civil.ToUnixMs();
  const auto back = backend::protocol::CivilTime::FromUnixMs(ms);
  // The range check sets no upper limit for the day. The date is converted to milliseconds and
  // back instead, and a day beyond the end of its month returns as another day or month.
  if (back.day != civil.day || back.month != civil.month) return CPlayerData::S().m_LoginServerTime;  // 31 April
  return engine::DateTime::FromUnixSeconds(static_cast<double>(ms) / 1000.0);
}

// An answer without a value still counts as a success but leaves m_LoginServerTime as it was.
void BackendLogin::GetServerTimeNow() {
  if (!PlayerLoginIsValid()) return;
  BackendConnection::Current().ExecuteFunction(
      "GetServerTimeNow", nullptr,
      [](const std::optional<std::string>& result) {
        S().m_SuccessGetServerTimeNow = true;
        if (result.has_value()) CPlayerData::S().m_LoginServerTime = GetDateTimeFromString(*result);
      },
      LogError);
}

// m_AttemptToGetServerTime marks the request as in flight: it stops a second read and also holds
// back SetGameStartTimestamp. Both outcomes clear it, so a failed read can be tried again.
void BackendLogin::GetGameStartTimestamp() {
  Statics& s = S();
  if (!PlayerLoginIsValid() || s.m_AttemptToGetServerTime) return;
  s.m_AttemptToGetServerTime = true;
  BackendConnection::Current().ExecuteFunction(
      "GetGameStartTimestamp", nullptr,
      [](const std::optional<std::string>& result) {
        Statics& st = S();
        st.m_AttemptToGetServerTime = false;
        int seconds = static_cast<int>(ServerText::ToDecimal(result.value_or("")));
        // Within one run the time away is counted by the game manager when the app pauses; a restart of the
        // scene must not count the minutes just played as time away again.
        if (st.m_ProcessStartTimeCounted) seconds = 0;
        // Set by the first successful read of a run, so that one keeps its seconds and later reads
        // pass 0.
        st.m_ProcessStartTimeCounted = true;
        // The time away is handed over before CloudSaveData::Init is called. Init is reached from
        // here only on success, so a failed read does not start it.
        CloudSaveData::UpdateTimePassed(seconds);
        st.m_SuccessGetServerTime = true;
        engine::Log().info("GetGameStartTimestamp m_SuccessGetServerTime {}", seconds);
        CloudSaveData::Init();
      },
      [](const BackendError& error) {
        S().m_AttemptToGetServerTime = false;
        LogError(error);
      });
}

// Refused until the stored timestamp has been read in this run, and while a read is in flight.
// Writing earlier could replace the old timestamp before the time away had been worked out from
// it.
void BackendLogin::SetGameStartTimestamp() {
  const Statics& s = S();
  if (!PlayerLoginIsValid() || s.m_AttemptToGetServerTime || !s.m_SuccessGetServerTime) return;
  BackendConnection::Current().ExecuteFunction("SetGameStartTimestamp", nullptr, nullptr, LogError);
}

void BackendLogin::GetServerTimestamp() {
  Statics& s = S();
  if (!PlayerLoginIsValid() || s.m_IsGettingServerTime) return;
  s.m_IsGettingServerTime = true;
  BackendConnection::Current().ExecuteFunction(
      "GetServerTimestamp", nullptr,
      [](const std::optional<std::string>& result) {
        Statics& st = S();
        // Cleared before the early returns below, so an empty or short reply does not block later
        // requests.
        st.m_IsGettingServerTime = false;
        if (!result.has_value()) return;
        const auto fields = ServerText::Split(*result, ':');
        if (fields.size() < 7) return;  // no verdict and no notice
        const int day = ServerText::ToInt(fields[2]);
        const int hour = ServerText::ToInt(fields[3]);
        const int minute = ServerText::ToInt(fields[4]);
        const int second = ServerText::ToInt(fields[5]);
        st.m_CurrentDay = day;
        // Seconds left until 23:59:59: at 22:15:30 this is 86399 - 900 - 79200 - 30 = 6269, and at
        // 23:59:59 it is 0.
        CGameManager::S().m_TimeTillNextDay = 86399 - 60 * minute - 3600 * hour - second;
        engine::Log().info("Current time secondTillNextDay {}", CGameManager::S().m_TimeTillNextDay);
        // Only in the first half hour of the first day of a month. The event carries the minutes
        // left of it: 30 at 00:00, 20 at 00:10 and 1 at 00:29.
        if (day == 1 && hour == 0 && minute < 30) CEventManager::Queue<CEventUI_ShowMaintenanceBreak>(30 - minute);
        if (fields[6] == "true") {
          st.m_IsQueueNextDayCall = true;
          engine::Log().info("m_IsQueueNextDayCall");
        }
      },
      [](const BackendError& error) {
        S().m_IsGettingServerTime = false;
        LogError(error);
      });
}

// The event carries m_CurrentDay as the last good reply to GetServerTimestamp left it.
void BackendLogin::OnReachNewDay() {
  ++CPlayerData::S().m_CloudSaveCountdown;
  S().m_CanClaimDailyReward = true;
  engine::Log().info("Next day server checked, new day reached");
  CEventManager::Queue<CServerEvent_NewDayCallback>(S().m_CurrentDay);
}
