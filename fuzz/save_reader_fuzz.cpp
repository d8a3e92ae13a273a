// Feeds arbitrary bytes to the save reader. Besides not crashing, hanging or over-allocating (the sanitizers
// and libFuzzer's limits watch those), what it reads must write back out and read again the same, and the
// direct paths must agree with the graph paths: a record the direct reader takes, the graph reads the same,
// and both writers give the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/player/save/GameDataCodec.h"
#include "game/player/save/GameDataReader.h"
#include "game/player/save/NrbfReader.h"
#include "game/player/save/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);

  if (const auto graph = save::nrbf::NrbfReader::Read(input)) {
    std::vector<uint8_t> written;
    if (save::nrbf::NrbfWriter::Write(*graph, written)) {
      const auto again = save::nrbf::NrbfReader::Read(written);
      std::vector<uint8_t> rewritten;
      if (!again || !save::nrbf::NrbfWriter::Write(*again, rewritten) || rewritten != written) __builtin_trap();
    }
  }

  CGameData direct;
  if (save::GameDataReader::Read(input, direct)) {
    // Compared by their bytes: a NaN is not equal to itself.
    CGameData viaGraph;
    std::vector<uint8_t> a;
    std::vector<uint8_t> b;
    if (!save::GameDataCodec::DecodeThroughGraph(input, viaGraph) || !save::GameDataCodec::Encode(direct, a) ||
        !save::GameDataCodec::Encode(viaGraph, b) || a != b) {
      __builtin_trap();
    }
  }

  CGameData record;
  if (save::GameDataCodec::Decode(input, record)) {
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> viaGraph;
    if (!save::GameDataCodec::Encode(record, encoded) || !save::GameDataCodec::EncodeThroughGraph(record, viaGraph) ||
        viaGraph != encoded) {
      __builtin_trap();
    }
    CGameData back;
    std::vector<uint8_t> reencoded;
    if (!save::GameDataCodec::Decode(encoded, back) || !save::GameDataCodec::Encode(back, reencoded) ||
        reencoded != encoded) {
      __builtin_trap();
    }
  }
  return 0;
}
