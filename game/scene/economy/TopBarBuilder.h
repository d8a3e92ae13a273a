#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class CurrencyManager;

// The top bar's coin, gem and fame counters and the energy bar, the floating "+ $" of each customer payment
// with its falling coin, and the three currency icon bursts that fly to the counters (on `particles`, drawn
// above everything).
CurrencyManager& BuildTopBar(engine::GameObject& hud, engine::GameObject& particles);
