/*
 * Runs a simulated stream chat owned by one instance per world. Static hooks mark a state as
 * talking, and Update lets the talking states add reaction lines at random intervals, beside idle
 * chatter on its own timer. Lines come from per-state pools that are used up and refilled from
 * Text_SO, and RebuildChatBox turns the kept list into the displayed text. Awake must claim the
 * world's slot first, since OnEnable, OnDisable and Update do nothing without m_IsInstance. The
 * viewer count drifts separately, towards targets drawn from the income.
 */
#include "game/cards/StreamingChatScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CEventManager.h"
#include "game/core/GameInstance.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/events/ServerEvents.h"
#include "game/economy/ShopGameMode.h"
#include "game/player/CPlayerData.h"

namespace {

// One slot per world; null until an Awake claims it and again after the owner's OnDestroy.
struct Owner {
  StreamingChatScreen* instance = nullptr;
};

engine::Random& Rng() { return engine::World::Require().Rng(); }

// Idle and states without a list of their own take the generic lines.
const std::vector<std::string>& SourceList(const Text_SO& asset, int state) {
  switch (static_cast<EStreamingState>(state)) {
    case EStreamingState::OpeningPack: return asset.m_OpeningPackTextList;
    case EStreamingState::GetCertainBorder: return asset.m_GetCertainBorderTextList;
    case EStreamingState::GetFoil: return asset.m_GetFoilTextList;
    case EStreamingState::GetGreatPull: return asset.m_GetGreatPullTextList;
    case EStreamingState::GetGoodPull: return asset.m_GetGoodPullTextList;
    case EStreamingState::GetBadPull: return asset.m_GetBadPullTextList;
    case EStreamingState::ClosePackOpening: return asset.m_ClosePackOpeningTextList;
    default: return asset.m_GenericTextList;
  }
}

// The search resumes after the inserted text, so a replacement that contains the placeholder isn't
// expanded again. The from text must not be empty, or the loop would match forever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // A blank text has no last character to measure to, so it returns before the length is computed.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The device's short time, as the chat stamps each line.
std::string TimePrefix() {
  const engine::DateTime local = engine::World::Require().GetClock().LocalNow();
  // Whole days drop out by the remainders: 785 minutes past midnight give 785 / 60 = 13 and 785 %
  // 60 = 5, so 13:05.
  const int64_t minutes = local.ticks / engine::DateTime::kTicksPerSecond / 60;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60));
  return std::string("<size=70%><color=#AFAFAF>") + buf + "</color></size> ";
}

std::string WithThousands(int value) {
  // Widened to 64 bits before the sign changes, as the lowest int has no positive counterpart.
  // Commas go in from the right: 1234567 becomes 1234,567, then 1,234,567.
  std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

StreamingChatScreen* StreamingChatScreen::Live() { return engine::WorldStatic<Owner>().instance; }

void StreamingChatScreen::OnOpeningPack() {
  if (auto* chat = Live()) chat->SetStateTalking(EStreamingState::OpeningPack);
}

void StreamingChatScreen::OnGetFoil() {
  if (auto* chat = Live()) chat->SetStateTalking(EStreamingState::GetFoil);
}

void StreamingChatScreen::OnGetCertainBorder(ECardBorderType border) {
  StreamingChatScreen* chat = Live();
  if (chat == nullptr) return;
  if (border != ECardBorderType::Gold && border != ECardBorderType::EX && border != ECardBorderType::FullArt) return;
  // The enum value times 20 is the percent chance, so a value of 4 would speak up 80 times in 100.
  if (Rng().Range(0, 100) < static_cast<int>(border) * 20) {
    // Set before the lines are made, since MakeLine reads it; a later border replaces it for lines
    // still to come.
    chat->m_CardBorderGet = border;
    chat->SetStateTalking(EStreamingState::GetCertainBorder);
  }
}

void StreamingChatScreen::OnFinishPull(int packIndex, int totalFame) {
  StreamingChatScreen* chat = Live();
  if (chat == nullptr) return;
  static constexpr int kDivisors[] = {20, 70, 100, 300, 450, 600, 750, 900};
  const int divisor = packIndex >= 0 && packIndex < 8 ? kDivisors[packIndex] : 20;
  // Integer division grades the pull: at index 3 the divisor is 300, so fame 299 is bad, 300 to
  // 599 good and 600 or more great.
  chat->m_PackOpeningQualityLevel = std::clamp(totalFame / divisor, 0, 2);
  static constexpr EStreamingState kByQuality[] = {EStreamingState::GetBadPull, EStreamingState::GetGoodPull,
                                                   EStreamingState::GetGreatPull};
  chat->SetStateTalking(kByQuality[chat->m_PackOpeningQualityLevel]);
}

void StreamingChatScreen::OnCloseOpenPackScreen() {
  if (auto* chat = Live()) chat->SetStateTalking(EStreamingState::ClosePackOpening);
}

// Marking a new state leaves the earlier one active; Update then starts counting its delay out, so
// two or more can talk at once for a while.
void StreamingChatScreen::SetStateTalking(EStreamingState state) {
  m_StateIndex = state;
  m_IsTimerActiveList[static_cast<size_t>(state)] = true;
}

void StreamingChatScreen::ShowScreen() {
  if (m_Anim != nullptr) m_Anim->Play("StreamingScreenShow");
}

void StreamingChatScreen::HideScreen() {
  if (m_Anim != nullptr) m_Anim->Play("StreamingScreenHide");
}

void StreamingChatScreen::UpdateChannelName() {
  if (m_ChannelNameText == nullptr) return;
  m_ChannelNameText->SetText(CPlayerData::GetPlayerName(true));
  if (m_VerifiedIcon == nullptr) return;
  // Measured after SetText so the width is that of the new name. A width of 414.75 or more puts
  // the icon at its end place, half of that midway.
  const float f = std::clamp(m_ChannelNameText->PreferredWidth() / 414.75f, 0.0f, 1.0f);
  m_VerifiedIcon->SetAnchoredPosition(m_VerifiedIconStartPos + (m_VerifiedIconEndPos - m_VerifiedIconStartPos) * f);
}

// Copies a list in only when its pool has run dry, so an entry isn't drawn again until the rest of
// its list has been used.
void StreamingChatScreen::RefillPools() {
  const Text_SO& asset = Text_SO::Current();
  for (int s = 0; s < kStateCount; ++s)
    if (m_Pools[static_cast<size_t>(s)].empty()) m_Pools[static_cast<size_t>(s)] = SourceList(asset, s);
}

std::string StreamingChatScreen::MakeLine(const std::string& line) const {
  std::string said = line;
  const std::string name = CPlayerData::PlayerName();
  const std::string trimmed = Trimmed(name);
  // A blank name, or one of three bytes or fewer, removes the placeholder; a longer one goes in
  // untrimmed.
  ReplaceAll(said, "XXXXX", !trimmed.empty() && name.size() > 3 ? name : "");
  ReplaceAll(said, "YYYYY", CPlayerData::GetCardBorderName(m_CardBorderGet));
  return TimePrefix() + Text_SO::Current().GetRandomName() + ": " + said;
}

void StreamingChatScreen::AddGenericLine() {
  RefillPools();
  auto& pool = m_Pools[static_cast<size_t>(EStreamingState::Idle)];
  if (pool.empty()) return;
  const auto pick = static_cast<size_t>(Rng().Range(0, static_cast<int32_t>(pool.size())));
  m_StringList.push_back(MakeLine(pool[pick]));
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  RebuildChatBox();
}

// Leaves the displayed text alone: the new line shows at the next RebuildChatBox, such as the one
// after idle chatter or a donation. The trim before adding keeps the list from growing past seven
// here.
void StreamingChatScreen::AddReactionLine(int state) {
  if (m_StringList.size() > kMaxLines) m_StringList.erase(m_StringList.begin());
  RefillPools();
  if (state == static_cast<int>(EStreamingState::Idle)) return;  // idle chatter has its own timer
  auto& pool = m_Pools[static_cast<size_t>(state)];
  if (pool.empty()) return;
  const auto pick = static_cast<size_t>(Rng().Range(0, static_cast<int32_t>(pool.size())));
  m_StringList.push_back(MakeLine(pool[pick]));
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
}

void StreamingChatScreen::RebuildChatBox() {
  // A reaction line may have pushed the list to seven; the box shows the newest six.
  while (m_StringList.size() > kMaxLines) m_StringList.erase(m_StringList.begin());
  m_StringText.clear();
  for (const std::string& line : m_StringList) m_StringText += line + "\n";
  if (m_Text != nullptr) m_Text->SetText(m_StringText);
}

void StreamingChatScreen::OnAddCoin(const CEventPlayer_AddCoin& evt) {
  if (!evt.m_NoLerp) return;
  m_StringList.push_back(TimePrefix() + "<color=#FFFC53>" + Text_SO::Current().GetRandomName() + " donated $" +
                         GameInstance::GetBigNumberValueString(evt.m_CoinValue, true) + " to your channel!</color>");
  RebuildChatBox();
}

void StreamingChatScreen::UpdateViewerCount(float dt) {
  m_ViewerTimer += dt;
  if (m_ViewerTimer <= m_ViewerUpdateTime) return;
  m_ViewerTimer = 0.0f;
  m_ViewerUpdateTime = Rng().Range(0.1f, 5.0f);
  const BigNumberValue earning = m_EarningPerMinute ? m_EarningPerMinute() : ShopGameMode::GetEarningPerMinute();
  const float v = earning.value;
  const auto r = static_cast<int32_t>(std::nearbyint(v));  // the default rounding mode is half to even
  int32_t low = 0;
  int32_t high = 1000;
  const auto n = static_cast<int>(earning.notation);
  // The notation picks the range of targets and the value shifts it. With None, 250 gives 0 up to
  // 2250; with K, 2 gives 6120 up to 20400.
  if (n == static_cast<int>(ENumberNotation::None)) {
    high = r * 5 + 1000;
    // Higher income also shortens the wait, replacing the 0.1 to 5 seconds drawn above.
    if (v > 400.0f) m_ViewerUpdateTime = Rng().Range(0.07f, 4.0f);
  } else if (n == static_cast<int>(ENumberNotation::K)) {
    low = r * 6000 / 100 + 6000;
    high = r * 20000 / 100 + 20000;
    m_ViewerUpdateTime = Rng().Range(0.05f, 3.0f);
  } else if (n == static_cast<int>(ENumberNotation::M)) {
    low = r * 100000 / 100 + 200000;
    high = r * 300000 / 100 + 10000000;
    m_ViewerUpdateTime = Rng().Range(0.05f, 2.0f);
  } else if (n > static_cast<int>(ENumberNotation::M)) {
    low = r * 200000 / 100 + 40000000;
    high = r * 600000 / 100 + 80000000;
    m_ViewerUpdateTime = Rng().Range(0.05f, 1.5f);
  }
  const int32_t target = Rng().Range(low, high);
  const float gap = static_cast<float>(target - m_ViewerCount);
  // Moves 0.5 to 4 percent of the way, down as well as up: a gap of 10000 gives 50 to 400. A step
  // that rounds to zero becomes 1, so the number still changes.
  const auto step = static_cast<int32_t>(std::nearbyint(Rng().Range(0.005f, 0.04f) * gap));
  m_ViewerCount += step != 0 ? step : 1;
  if (m_ViewerCountText != nullptr) m_ViewerCountText->SetText(WithThousands(m_ViewerCount));
}

void StreamingChatScreen::Awake() {
  Owner& owner = engine::WorldStatic<Owner>();
  // A second chat destroys itself without setting m_IsInstance, so its later callbacks neither
  // subscribe nor clear the slot.
  if (owner.instance != nullptr && owner.instance != this) {
    gameObject().Destroy();
    return;
  }
  owner.instance = this;
  m_IsInstance = true;
  world().DontDestroyOnLoad(gameObject());
  RefillPools();
}

// Copies m_StateDelayTimer here, so changing it later has no effect on these limits; reactions
// flagged before Start are dropped.
void StreamingChatScreen::Start() {
  for (int s = 0; s < kStateCount; ++s) {
    m_IsTimerActiveList[static_cast<size_t>(s)] = false;
    m_TimerList[static_cast<size_t>(s)] = 0.0f;
    m_TimeMaxList[static_cast<size_t>(s)] = m_StateDelayTimer;
    m_SpawnChatTimerList[static_cast<size_t>(s)] = 0.0f;
    m_SpawnChatTimeMaxList[static_cast<size_t>(s)] = Rng().Range(0.1f, 1.3f);
  }
}

void StreamingChatScreen::OnEnable() {
  if (!m_IsInstance) return;
  CEventManager::AddListener<CEventPlayer_AddCoin>(this, &StreamingChatScreen::OnAddCoin);
  CEventManager::AddListener<CServerEvent_FinishBackendDataLoading>(this,
                                                                    &StreamingChatScreen::OnFinishBackendDataLoading);
}

void StreamingChatScreen::OnDisable() {
  if (!m_IsInstance) return;
  CEventManager::RemoveListener<CEventPlayer_AddCoin>(this, &StreamingChatScreen::OnAddCoin);
  CEventManager::RemoveListener<CServerEvent_FinishBackendDataLoading>(
      this, &StreamingChatScreen::OnFinishBackendDataLoading);
}

void StreamingChatScreen::OnFinishBackendDataLoading(const CServerEvent_FinishBackendDataLoading& /*evt*/) {
  UpdateChannelName();
}

void StreamingChatScreen::OnDestroy() {
  // A duplicate must not clear the slot, which still belongs to the live chat.
  if (m_IsInstance) engine::WorldStatic<Owner>().instance = nullptr;
  CSingleton<StreamingChatScreen>::OnDestroy();
}

void StreamingChatScreen::Update() {
  if (!m_IsInstance) return;
  const float dt = world().DeltaTime();
  m_GenericTimer += dt;
  if (m_GenericTimer > m_GenericTime) {
    m_GenericTimer = 0.0f;
    // The next idle line comes after 0.3 to 3.9 seconds.
    m_GenericTime = 3.0f * Rng().Range(0.1f, 1.3f);
    AddGenericLine();
  }
  for (int s = 0; s < kStateCount; ++s) {
    const auto i = static_cast<size_t>(s);
    if (!m_IsTimerActiveList[i]) continue;
    // The current state's delay doesn't run, so it keeps talking until another state takes over,
    // then for about m_TimeMaxList seconds more.
    if (s != static_cast<int>(m_StateIndex)) {
      m_TimerList[i] += dt;
      if (m_TimerList[i] >= m_TimeMaxList[i]) {
        m_IsTimerActiveList[i] = false;
        m_TimerList[i] = 0.0f;
      }
    }
    m_SpawnChatTimerList[i] += dt;
    if (m_SpawnChatTimerList[i] >= m_SpawnChatTimeMaxList[i]) {
      AddReactionLine(s);
      m_SpawnChatTimeMaxList[i] = Rng().Range(0.1f, 1.3f);
      m_SpawnChatTimerList[i] = 0.0f;
    }
  }
  UpdateViewerCount(dt);
}

// The shownLineCount entry counts the newlines in the built text, so it can trail the kept lines
// while reactions wait for a rebuild.
nlohmann::json StreamingChatScreen::Dump() const {
  nlohmann::json lines = nlohmann::json::array();
  for (const std::string& line : m_StringList) lines.push_back(line);
  nlohmann::json talking = nlohmann::json::array();
  for (int s = 0; s < kStateCount; ++s)
    if (m_IsTimerActiveList[static_cast<size_t>(s)]) talking.push_back(s);
  return {{"state", static_cast<int>(m_StateIndex)},
          {"talking", talking},
          {"lines", lines},
          {"shownLineCount", std::count(m_StringText.begin(), m_StringText.end(), '\n')},
          {"viewerCount", m_ViewerCount},
          {"quality", m_PackOpeningQualityLevel},
          {"borderGet", static_cast<int>(m_CardBorderGet)},
          {"channelName", m_ChannelNameText != nullptr ? m_ChannelNameText->text() : std::string()}};
}
