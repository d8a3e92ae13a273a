#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

// The managers of the menus area (sound, touch, raycasters, analytics), placed once among the kept managers.
void BuildMenuManagers(engine::World& world, engine::GameObject& managers);

// The main menu: six pages that swipe sideways over the shop, and the bottom bar. Paths:
//   MenuCanvas/MainMenu/Slider/Page<i>            a page (0 gem shop, 1 album, 2 packs: the shop itself,
//                                                  3 ranking, 4 champions, 5 more)
//   MenuCanvas/MainMenu/Slider/Page<i>/Content     where the page's owner builds its contents
//   MenuCanvas/MainMenu/BottomBar/Buttons/Tab<i>   the page's bottom button
// Other areas' builders find their page's "Content" by this path.
void BuildMainMenu(engine::World& world);

// The pages' ways into their screens (gem shop, album, champions): built after those screens' builders.
void BuildMenuEntryCards(engine::World& world);
