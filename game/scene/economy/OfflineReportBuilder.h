#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class OfflineMoneyScreen;

// The "While you were away" report: the earning rate, the time away, the cap, the coins waiting, and the
// Claim and double buttons.
OfflineMoneyScreen& BuildOfflineReport(engine::GameObject& modals);
