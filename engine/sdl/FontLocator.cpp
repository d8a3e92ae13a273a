/*
 * Builds the ordered list of font faces the engine draws with. Without an override folder, each
 * entry of one fixed table is put to fontconfig first and then looked up at its known paths. With
 * an override folder fontconfig is not asked, and the folder's files are matched by name against
 * the same table. The table's order carries through to the result, because FontSet takes the front
 * face as its regular Latin one. Both ways give an empty list when nothing can serve as Latin.
 */
#include "engine/sdl/FontLocator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

// POSIX leaves this declaration to the program. Passing it on lets fc-match run with the same user
// settings as the engine.
extern char** environ;

namespace engine::sdl {

namespace {

struct Wanted {
  const char* role;
  const char* family;  // what fontconfig is asked for
  const char* script;
  bool rtl;
  // Tried in order, the preferred file first. Unused slots are null and must come last, since Find
  // stops at the first null.
  std::array<const char*, 3> knownPaths;
};

// "latin" has to stay the first entry: Find adds faces in this order and checks only the front one
// for that role.
constexpr std::array<Wanted, 6> kWanted = {{
    {"latin", "Noto Sans", "Latn", false,
     {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr}},
    {"latin-bold", "Noto Sans:bold", "Latn", false,
     {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      nullptr}},
    {"thai", "Noto Sans Thai", "Thai", false, {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", nullptr, nullptr}},
    {"devanagari", "Noto Sans Devanagari", "Deva", false,
     {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", nullptr, nullptr}},
    {"arabic", "Noto Sans Arabic", "Arab", true,
     {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
      "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", nullptr}},
    {"cjk", "Noto Sans CJK SC", "Hani", false,
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
      nullptr}},
}};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char holding a UTF-8 byte may have.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Runs fc-match without a shell (the pattern is ours, but no shell means nothing in it is ever interpreted) and
// returns its output, or "" when fontconfig is not there.
std::string FcMatch(const std::string& pattern) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  // Two lines come back, the family and then the file path; AskFontconfig splits them at the
  // newline.
  std::string format = "%{family}\n%{file}\n";
  std::string program = "fc-match";
  std::string arg = pattern;
  std::string fmtFlag = "-f";
  char* argv[] = {program.data(), fmtFlag.data(), format.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go before reading: while it is open, read would wait
  // forever instead of reporting the end of the output.
  close(fds[1]);
  std::string out;
  if (rc == 0) {
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 && out.size() < 8192) out.append(buffer, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    // Output of a run that failed or was killed is dropped, so it looks the same as fontconfig
    // being absent.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  close(fds[0]);
  return out;
}

// fontconfig always answers with some font; only an answer of the family asked for counts.
std::filesystem::path AskFontconfig(const Wanted& wanted) {
  const std::string out = FcMatch(wanted.family);
  const size_t nl = out.find('\n');
  if (nl == std::string::npos) return {};
  const std::string family = Lower(out.substr(0, nl));
  std::string file = out.substr(nl + 1);
  if (const size_t end = file.find('\n'); end != std::string::npos) file.resize(end);
  std::string asked = Lower(wanted.family);
  // The style after the colon is part of the pattern, not of the family: "noto sans:bold" is
  // compared as "noto sans".
  if (const size_t colon = asked.find(':'); colon != std::string::npos) asked.resize(colon);
  if (family.find(asked) == std::string::npos || file.empty()) return {};
  // The family check cannot tell weights apart, so a regular Noto Sans would pass for the bold
  // one; the file's path has to say "bold" too.
  if (std::string(wanted.role) == "latin-bold" && Lower(file).find("bold") == std::string::npos) return {};
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? std::filesystem::path(file) : std::filesystem::path();
}

bool IsFontFile(const std::filesystem::path& p) {
  const std::string ext = Lower(p.extension().string());
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

std::vector<FontFace> FromFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && IsFontFile(it->path())) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::vector<FontFace> faces;
  std::vector<bool> used(files.size(), false);
  // Files named like the known ones take their roles; the rest are fallbacks in name order.
  for (const Wanted& w : kWanted)
    for (const char* known : w.knownPaths) {
      if (known == nullptr) continue;
      const std::string name = std::filesystem::path(known).filename().string();
      const auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.filename() == name; });
      if (it == files.end() || used[static_cast<size_t>(it - files.begin())]) continue;
      // One face per role: with both NotoSans-Regular.ttf and DejaVuSans.ttf in the folder, the
      // first becomes "latin" and the second stays unused here, to be added as "extra" below.
      if (std::any_of(faces.begin(), faces.end(), [&](const FontFace& f) { return f.role == w.role; })) continue;
      used[static_cast<size_t>(it - files.begin())] = true;
      faces.push_back({w.role, *it, w.script, w.rtl});
    }
  for (size_t i = 0; i < files.size(); ++i)
    if (!used[i]) faces.push_back({"extra", files[i], "", false});
  // Without a known Latin file, the first font of the folder serves as the main one.
  const bool hasLatin = std::any_of(faces.begin(), faces.end(), [](const FontFace& f) { return f.role == "latin"; });
  if (!hasLatin) {
    const auto extra = std::find_if(faces.begin(), faces.end(), [](const FontFace& f) { return f.role == "extra"; });
    // Only an extra can be promoted. A folder holding just the known Arabic file, or one that
    // cannot be read, ends here with no faces.
    if (extra == faces.end()) return {};
    extra->role = "latin";
    extra->script = "Latn";
  }
  // A promoted extra may sit behind faces with known roles, so Latin moves to the front; the
  // stable form keeps the others in their order.
  std::stable_partition(faces.begin(), faces.end(), [](const FontFace& f) { return f.role == "latin"; });
  return faces;
}

}  // namespace

std::vector<FontFace> FontLocator::Find(const std::filesystem::path& overrideFolder) {
  if (!overrideFolder.empty()) return FromFolder(overrideFolder);
  std::vector<FontFace> faces;
  for (const Wanted& w : kWanted) {
    std::filesystem::path found = AskFontconfig(w);
    for (const char* known : w.knownPaths) {
      if (!found.empty() || known == nullptr) break;
      std::error_code ec;
      if (std::filesystem::is_regular_file(known, ec)) found = known;
    }
    if (!found.empty()) faces.push_back({w.role, found, w.script, w.rtl});
  }
  // Any other face at the front means the Latin entry was not found, and the rest are of no use
  // without it.
  if (faces.empty() || faces.front().role != "latin") return {};
  return faces;
}

std::string FontLocator::MissingFontsMessage(const std::filesystem::path& overrideFolder) {
  if (!overrideFolder.empty())
    return "No font in " + overrideFolder.string() + ": put a .ttf, .otf or .ttc file there, or leave the fonts folder unset";
  return "No font found: install fonts-noto-core or fonts-dejavu-core (scripts/setup installs them)";
}

}  // namespace engine::sdl
