#pragma once

class TradeCardScreen;

namespace engine {
class GameObject;
}

// The trade table: the trader's half and the player's half of the felt, the good-deal bar and its needle,
// the speech bubbles, the scrolling hand (room for a multi-pack of 35), and the result screen.
TradeCardScreen& BuildTradeTable(engine::GameObject& canvas);
