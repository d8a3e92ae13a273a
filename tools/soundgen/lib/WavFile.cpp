/*
 * Converts between PcmSound and 16-bit PCM WAV files, building every multi-byte field from single
 * bytes so the result does not depend on the machine's byte order. WriteWav assembles the whole
 * file in memory and swaps it into place; ReadWav walks the chunks until it has a format and the
 * samples. Both apply the same size limit and write through error without a null check.
 */
#include "tools/soundgen/lib/WavFile.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace soundgen {

namespace {

// 64 MiB. It bounds what a header can make ReadWav allocate and keeps the sizes in WriteWav well
// within 32 bits.
constexpr uint32_t kMaxDataBytes = 64u * 1024u * 1024u;

void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Each byte is widened to unsigned before shifting, as a high byte moved up by 24 would overflow a
// signed int.
uint32_t Get32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool WriteWav(const std::filesystem::path& path, const PcmSound& sound, std::string* error) {
  if (sound.channels < 1 || sound.sampleRate < 1 || sound.samples.size() * 2 > kMaxDataBytes) {
    *error = "cannot write an empty or oversized sound to " + path.string();
    return false;
  }
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  const uint16_t blockAlign = static_cast<uint16_t>(sound.channels * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // Counts everything after this field: 4 for the WAVE tag, 24 for the format chunk, 8 for the
  // data header, then the samples. One mono second at 44100 Hz has 88200 data bytes, so this is
  // 88236.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(sound.channels));
  Put32(out, static_cast<uint32_t>(sound.sampleRate));
  // Bytes per second: 44100 * 2 = 88200 for mono.
  Put32(out, static_cast<uint32_t>(sound.sampleRate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (int16_t s : sound.samples) Put16(out, static_cast<uint16_t>(s));

  // Until the rename succeeds, the target path keeps its previous content.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.flush();
    if (!file) {
      *error = "cannot write " + tmp.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    *error = "cannot rename " + tmp.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool ReadWav(const std::filesystem::path& path, PcmSound* sound, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot open " + path.string();
    return false;
  }
  unsigned char header[12];
  if (!file.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
    *error = path.string() + " is not a WAV file";
    return false;
  }
  // Filled separately, so the caller's sound is untouched on failure.
  PcmSound out;
  bool haveFormat = false;
  unsigned char chunk[8];
  // A break, or running out of chunks, ends at the shared error below the loop.
  while (file.read(reinterpret_cast<char*>(chunk), 8)) {
    uint32_t size = Get32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !file.read(reinterpret_cast<char*>(fmt), 16)) break;
      if (Get16(fmt) != 1 || Get16(fmt + 14) != 16) {
        *error = path.string() + " is not 16-bit PCM";
        return false;
      }
      out.channels = Get16(fmt + 2);
      out.sampleRate = static_cast<int>(Get32(fmt + 4));
      haveFormat = out.channels > 0 && out.sampleRate > 0;
      // Skips any extension of the format chunk plus the pad byte that follows odd-sized chunks:
      // size 18 skips 2 more bytes.
      file.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format has to come before the data, and the size is checked before memory is reserved.
      if (!haveFormat || size > kMaxDataBytes) break;
      out.samples.resize(size / 2);
      std::vector<unsigned char> bytes(size);
      if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) break;
      for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(Get16(&bytes[i * 2]));
      *sound = std::move(out);
      return true;
    } else {
      if (size > kMaxDataBytes) break;
      file.seekg(size + (size & 1), std::ios::cur);
    }
  }
  *error = path.string() + " is truncated or malformed";
  return false;
}

}  // namespace soundgen
