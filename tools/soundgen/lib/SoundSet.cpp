/*
 * Renders the clips in parallel, then writes the WAV files and a JSON manifest one after another
 * on the calling thread. Any failure stops the run before the manifest is replaced, though WAV
 * files already written stay. error must not be null.
 */
#include "tools/soundgen/lib/SoundSet.h"

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/soundgen/lib/CueBook.h"

namespace soundgen {

bool GenerateSounds(const std::filesystem::path& outDir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    *error = "cannot create " + outDir.string() + ": " + ec.message();
    return false;
  }
  const std::vector<ClipRecipe> clips = AllClips();
  // The music is most of the work; render the clips side by side.
  std::vector<std::future<PcmSound>> rendered;
  for (const ClipRecipe& clip : clips) rendered.push_back(std::async(std::launch::async, clip.render));

  nlohmann::json list = nlohmann::json::array();
  for (size_t i = 0; i < clips.size(); ++i) {
    // Collecting in list order keeps the manifest order independent of which clip finishes first.
    // An exception thrown by a renderer comes out here.
    PcmSound sound = rendered[i].get();
    if (!WriteWav(outDir / (clips[i].name + ".wav"), sound, error)) return false;
    list.push_back({{"name", clips[i].name}, {"file", clips[i].name + ".wav"}, {"loop", clips[i].loop},
                    {"samples", sound.samples.size()}, {"sampleRate", sound.sampleRate}});
  }
  nlohmann::json manifest{{"format", 1}, {"clips", std::move(list)}};
  std::filesystem::path tmp = outDir / "sounds.json.tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << manifest.dump(1) << "\n";
    out.flush();
    if (!out) {
      *error = "cannot write " + tmp.string();
      return false;
    }
  }
  // The inner scope has closed the stream by now; some platforms refuse to rename an open file.
  std::filesystem::rename(tmp, outDir / "sounds.json", ec);
  if (ec) {
    *error = "cannot write the sound manifest: " + ec.message();
    return false;
  }
  return true;
}

}  // namespace soundgen
