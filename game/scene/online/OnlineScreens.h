#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

// The canvas above every other screen, holding the loading, no-connection and updating overlays.
engine::GameObject& OnlineOverlayCanvas(engine::World& world);

void BuildLoadingScreen(engine::World& world);
void BuildNoConnectionScreen(engine::World& world);
void BuildUpdatingServerScreen(engine::World& world);

class AccountLinkingErrorPromptScreen;
class LeaderboardScreen;
class MonthlyLeaderboardRewardScreen;
// The season screens, each on the canvas given.
LeaderboardScreen& BuildLeaderboardScreen(engine::World& world, engine::GameObject& canvas);
MonthlyLeaderboardRewardScreen& BuildMonthlyRewardScreen(engine::World& world, engine::GameObject& canvas);
AccountLinkingErrorPromptScreen& BuildAccountLinkingPrompt(engine::World& world, engine::GameObject& canvas);

// The season screens on canvases of their own, then the overlays, in the order they stack.
void BuildOnlineOverlays(engine::World& world);
