// lumen-soundgen: synthesizes every sound of the game. Deterministic: the same program gives the same bytes.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "tools/soundgen/lib/CueBook.h"
#include "tools/soundgen/lib/SoundSet.h"

// Exit status is 0 on success and 1 when generation fails; bad arguments leave earlier, with
// CLI11's own code.
int main(int argc, char** argv) {
  CLI::App app{"Synthesizes the game's sounds"};
  std::string out;
  app.add_option("--out", out, "output folder")->required();
  // This macro returns from main on a parse error or --help, so nothing below runs without --out.
  CLI11_PARSE(app, argc, argv);

  auto start = std::chrono::steady_clock::now();
  std::string error;
  if (!soundgen::GenerateSounds(out, &error)) {
    std::cerr << "lumen-soundgen: " << error << "\n";
    return 1;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The count is the size of AllClips(), not a tally returned by GenerateSounds.
  std::cout << "lumen-soundgen: " << soundgen::AllClips().size() << " clips in " << out << " (" << ms << " ms)\n";
  return 0;
}
