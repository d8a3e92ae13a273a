// lumen-artgen: draws every sprite of the game from the catalogue. Deterministic: the same catalogue and
// the same program give the same bytes.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <thread>

#include "tools/artgen/lib/Catalogue.h"
#include "tools/artgen/lib/SpriteSet.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's sprites"};
  std::string catalogue, out;
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  app.add_option("--catalogue", catalogue, "monster catalogue (monsters.json)")->required()->check(CLI::ExistingFile);
  app.add_option("--out", out, "output folder")->required();
  app.add_option("--threads", threads, "drawing threads")->check(CLI::Range(1u, 256u));
  // The macro returns from main by itself on --help or bad arguments.
  CLI11_PARSE(app, argc, argv);

  auto start = std::chrono::steady_clock::now();
  std::vector<artgen::MonsterEntry> monsters;
  std::string error;
  // The || stops after a failed load, so nothing is drawn from a partial catalogue, and error
  // holds the reason from whichever step failed.
  if (!artgen::LoadCatalogue(catalogue, &monsters, &error) || !artgen::GenerateSprites(out, monsters, threads, &error)) {
    std::cerr << "lumen-artgen: " << error << "\n";
    return 1;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The job list is built again just for its count; no picture is redrawn.
  std::cout << "lumen-artgen: " << artgen::AllSprites(monsters).size() << " sprites in " << out << " (" << ms << " ms)\n";
  return 0;
}
