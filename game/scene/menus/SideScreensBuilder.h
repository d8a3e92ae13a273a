#pragma once

namespace engine {
class World;
}

// The small screens around the game on the pop-up canvas: the rating prompt, the two quit confirmations, the
// mailing-list sign-up, the promotion and the privacy consent ("PopupCanvas/RateScreen", ...), and the keyboard
// service.
void BuildSideScreens(engine::World& world);

// The main menu's "More" page: settings, rating, newsletter, links and quit, as rows of its content.
void BuildMorePage(engine::World& world);
