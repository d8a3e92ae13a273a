#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/cards/ECardBorderType.h"
#include "game/cards/EStreamingState.h"
#include "game/cards/Text_SO.h"
#include "engine/core/Vector.h"
#include "game/core/BigNumberValue.h"
#include "game/core/CSingleton.h"

namespace engine {
class Animation;
class RectTransform;
class Text;
}  // namespace engine

class CEventPlayer_AddCoin;
class CServerEvent_FinishBackendDataLoading;

// The shop's livestream: a channel title, a viewer count that follows the income, and a six-line chat of
// made-up viewers who chatter all the time, react to every pack and thank for every customer payment.
class StreamingChatScreen final : public CSingleton<StreamingChatScreen> {
 public:
  static constexpr int kStateCount = static_cast<int>(EStreamingState::MAX);
  static constexpr size_t kMaxLines = 6;

  // Hooks of the card opening sequence and the trade screen; they act on the one chat, if there is one.
  static void OnOpeningPack();
  static void OnGetFoil();
  static void OnGetCertainBorder(ECardBorderType border);
  static void OnFinishPull(int packIndex, int totalFame);
  static void OnCloseOpenPackScreen();

  void ShowScreen();
  void HideScreen();
  void UpdateChannelName();

  // The chat box's text from the kept lines; drops the oldest beyond six first.
  void RebuildChatBox();
  [[nodiscard]] nlohmann::json Dump() const;

  // Scene references; any may be absent.
  engine::Animation* m_Anim = nullptr;
  engine::Text* m_Text = nullptr;
  engine::Text* m_ChannelNameText = nullptr;
  engine::Text* m_ViewerCountText = nullptr;
  engine::RectTransform* m_VerifiedIcon = nullptr;
  engine::Vector2 m_VerifiedIconStartPos{};
  engine::Vector2 m_VerifiedIconEndPos{};
  // The shop's income per minute: the shop economy's unless a test supplies its own.
  std::function<BigNumberValue()> m_EarningPerMinute;

  float m_GenericTimer = 0.0f;
  float m_GenericTime = 2.0f;
  float m_StateDelayTimer = 3.0f;
  EStreamingState m_StateIndex = EStreamingState::Idle;
  std::array<bool, kStateCount> m_IsTimerActiveList{};
  std::array<float, kStateCount> m_TimerList{};
  std::array<float, kStateCount> m_TimeMaxList{};
  std::array<float, kStateCount> m_SpawnChatTimerList{};
  std::array<float, kStateCount> m_SpawnChatTimeMaxList{};
  ECardBorderType m_CardBorderGet = ECardBorderType::Base;
  int m_PackOpeningQualityLevel = 0;
  int m_ViewerCount = 0;
  float m_ViewerTimer = 0.0f;
  float m_ViewerUpdateTime = 1.0f;
  std::vector<std::string> m_StringList;
  std::string m_StringText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class StreamingChatScreenProbe;  // tests read the pools

  static StreamingChatScreen* Live();
  void SetStateTalking(EStreamingState state);
  void RefillPools();
  [[nodiscard]] std::string MakeLine(const std::string& line) const;
  void AddGenericLine();
  void AddReactionLine(int state);
  void UpdateViewerCount(float dt);
  void OnAddCoin(const CEventPlayer_AddCoin& evt);
  void OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& evt);

  // Lines of each purpose not used yet; index by EStreamingState (Idle holds the idle chatter).
  std::array<std::vector<std::string>, kStateCount> m_Pools;
  bool m_IsInstance = false;
};
