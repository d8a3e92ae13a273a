// The save record with its 2600-entry card list, each figure beside its reference in the same run:
// - encoding and decoding in memory, directly and through the object graph, beside the runtime's own
//   serializer (mono's BinaryFormatter on the same record, timed by the interop program);
// - the whole save and load through the files beside the disk's floor for the same atomic save of the same
//   bytes (sibling write, flush, rename, folder flush, read back).
// Run the in-memory turns interleaved so that both sides of a figure see the same machine (the file figure
// pairs its two sides within each iteration):
//   lumen_bench_save --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "game/player/CSaveLoad.h"
#include "game/player/save/GameDataCodec.h"
#include "tests/game/player/save/SaveFixtures.h"

namespace {

namespace fs = std::filesystem;

void BM_SaveEncode(benchmark::State& state) {
  const CGameData record = savetest::Fixture("full");
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    save::GameDataCodec::Encode(record, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  save::GameDataCodec::Encode(savetest::Fixture("full"), bytes);
  CGameData record;
  for (auto _ : state) {
    if (!save::GameDataCodec::Decode(bytes, record)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(record.m_CardCollectedList->data());
  }
}
BENCHMARK(BM_SaveDecode);

// Encode then decode: the figure compared with the runtime's serializer.
void SaveRoundTrip(benchmark::State& state, bool direct) {
  const CGameData record = savetest::Fixture("full");
  std::vector<uint8_t> bytes;
  CGameData back;
  for (auto _ : state) {
    const bool ok = direct ? save::GameDataCodec::Encode(record, bytes) && save::GameDataCodec::Decode(bytes, back)
                           : save::GameDataCodec::EncodeThroughGraph(record, bytes) &&
                                 save::GameDataCodec::DecodeThroughGraph(bytes, back);
    if (!ok) state.SkipWithError("round trip failed");
    benchmark::DoNotOptimize(back.m_CardCollectedList->data());
  }
}
void BM_SaveRoundTrip(benchmark::State& state) { SaveRoundTrip(state, true); }
void BM_SaveRoundTripThroughGraph(benchmark::State& state) { SaveRoundTrip(state, false); }
BENCHMARK(BM_SaveRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRoundTripThroughGraph)->Unit(benchmark::kMicrosecond);

// The runtime's serializer on the same fixture: each turn runs the interop program for a batch of round
// trips and takes its own per-trip timing (JIT warm-up excluded), so process start does not count.
void BM_MonoBinaryFormatterRoundTrip(benchmark::State& state) {
  const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "SaveInterop" / "Lumen.exe";
  if (!fs::exists(program)) {
    state.SkipWithError("no mono benchmark program (mono-mcs not installed)");
    return;
  }
  const std::string command = "mono '" + program.string() + "' bench 2000";
  for (auto _ : state) {
    FILE* pipe = ::popen(command.c_str(), "r");
    char line[256] = {};
    const bool read = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
    if (pipe != nullptr) ::pclose(pipe);
    double writeNs = 0;
    double readNs = 0;
    const char* at = read ? std::strstr(line, "write_ns=") : nullptr;
    if (at == nullptr || std::sscanf(at, "write_ns=%lf read_ns=%lf", &writeNs, &readNs) != 2) {
      state.SkipWithError("the mono benchmark gave no timing");
      return;
    }
    state.SetIterationTime((writeNs + readNs) * 1e-9);
  }
}
BENCHMARK(BM_MonoBinaryFormatterRoundTrip)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// The same atomic save of the same bytes with nothing but the system calls it needs: the disk's floor.
bool PlainSaveAndLoad(const fs::path& folder, const std::vector<uint8_t>& bytes, std::vector<uint8_t>& back) {
  const std::string file = (folder / "floor.gd").string();
  const std::string sibling = file + ".tmp";
  const int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  ok = ok && ::rename(sibling.c_str(), file.c_str()) == 0;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  back.resize(bytes.size());
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ok = ok && in >= 0 && ::read(in, back.data(), back.size()) == static_cast<ssize_t>(back.size());
  if (in >= 0) ::close(in);
  return ok;
}

// CSaveLoad::Save then Load (encode, write a sibling, flush it, rename it over the main file, flush the
// folder; read the file and decode it) and the disk's floor for the same bytes, in turns within each
// iteration: a disk shared with other work is slow in bursts, and only a pair sees the same burst. The time
// is the pair; `game_us`, `floor_us` and `game_over_floor` are the medians over the iterations.
void BM_SaveAndLoadFileBesideTheFloor(benchmark::State& state) {
  engine::World world;
  CGameData::instance() = savetest::Fixture("full");
  std::vector<uint8_t> bytes;
  save::GameDataCodec::Encode(CGameData::instance(), bytes);
  const fs::path folder = engine::PersistentDataPath();
  std::vector<uint8_t> back;
  std::vector<double> game;
  std::vector<double> floor;
  std::vector<double> ratio;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool saved = CSaveLoad::Save() && CSaveLoad::Load();
    const auto t1 = Clock::now();
    const bool plain = PlainSaveAndLoad(folder, bytes, back);
    const auto t2 = Clock::now();
    if (!saved || !plain) state.SkipWithError("a save or a load failed");
    game.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    floor.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    ratio.push_back(game.back() / floor.back());
  }
  const auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  state.counters["game_us"] = median(game);
  state.counters["floor_us"] = median(floor);
  state.counters["game_over_floor"] = median(ratio);
}
BENCHMARK(BM_SaveAndLoadFileBesideTheFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
