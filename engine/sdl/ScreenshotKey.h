#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace engine::sdl {

// The screenshot key (F12): the next drawn frame goes into the player's pictures folder as a new PNG. Returns
// the file asked for; empty (with a warning logged) when there is no pictures folder to write to.
std::filesystem::path RequestScreenshotToPictures(World& world);

}  // namespace engine::sdl
