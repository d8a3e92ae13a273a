#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/lib/Canvas.h"
#include "tools/artgen/lib/Catalogue.h"

namespace artgen {

struct SpriteJob {
  std::string name;   // sprite name; the file is <name>.png
  std::string group;  // what kind of picture it is, for the manifest
  std::function<Canvas()> draw;
};

// Every sprite of the game, in manifest order.
std::vector<SpriteJob> AllSprites(const std::vector<MonsterEntry>& monsters);

// Draws every sprite into outDir (created if missing) and writes outDir/sprites.json last, so the manifest
// exists only after a complete run. Pictures are independent, so they are drawn on several threads;
// the bytes do not depend on the thread count.
bool GenerateSprites(const std::filesystem::path& outDir, const std::vector<MonsterEntry>& monsters, unsigned threads,
                     std::string* error);

}  // namespace artgen
