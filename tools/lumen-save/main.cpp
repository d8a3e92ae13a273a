// lumen-save: inspects and writes save files.
//   lumen-save dump FILE         the record as one JSON object
//   lumen-save write JSON FILE   a JSON object (a file, or - for standard input) as a save file
//   lumen-save check FILE        exit 0 when the game would load the file, else 1 and the reason
// Exit 2 on bad arguments.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "game/player/CSaveLoad.h"
#include "game/player/save/GameDataCodec.h"
#include "tools/lumen-save/GameDataJson.h"

namespace {

constexpr const char* kUsage = "usage: lumen-save dump FILE | write JSON FILE | check FILE";

// Returns the exit code 1, so callers can report and leave in a single return statement.
int Fail(const std::string& subject, const std::string& reason) {
  std::cerr << "lumen-save: " << subject << ": " << reason << "\n";
  return 1;
}

int Dump(const std::string& file) {
  CGameData record;
  std::string reason;
  if (!CSaveLoad::ReadFile(file, record, &reason)) return Fail(file, reason);
  // The -1 keeps the object on one line. The replace handler swaps invalid UTF-8 in a string for a
  // substitute character, where the default would throw.
  std::cout << GameDataJson::ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return 0;
}

// Reads through the same call as Dump, and the record is dropped: only success or the reason
// matters.
int Check(const std::string& file) {
  CGameData record;
  std::string reason;
  if (!CSaveLoad::ReadFile(file, record, &reason)) return Fail(file, reason);
  std::cout << file << ": loads\n";
  return 0;
}

// Parses, converts and encodes in memory first, so bad input is reported before the target file is
// touched.
int Write(const std::string& jsonFile, const std::string& file) {
  std::string text;
  if (jsonFile == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(jsonFile, std::ios::binary);
    if (!in) return Fail(jsonFile, "cannot be read");
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the next line tests.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return Fail(jsonFile, "not valid JSON");
  // Starts from a default record, so fields the JSON leaves out get their default values.
  CGameData record;
  std::string error;
  if (!GameDataJson::FromJson(json, record, error)) return Fail(jsonFile, error);
  std::vector<uint8_t> bytes;
  if (!save::GameDataCodec::Encode(record, bytes, &error)) return Fail(jsonFile, error);
  if (!engine::WriteFileAtomic(file, bytes)) return Fail(file, "cannot be written");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Inspects and writes Lumen save files.", "lumen-save"};
  // Exactly one subcommand must be given, which the last line of main relies on.
  app.require_subcommand(1);
  std::string file;
  std::string jsonFile;
  auto* dump = app.add_subcommand("dump", "print a save file as one JSON object");
  // All three subcommands can share the variable file, since only one of them is parsed per run.
  dump->add_option("FILE", file, "the save file")->required();
  auto* write = app.add_subcommand("write", "write a JSON object (a file, or - for standard input) as a save file");
  write->add_option("JSON", jsonFile, "the JSON object")->required();
  write->add_option("FILE", file, "the save file to write")->required();
  auto* check = app.add_subcommand("check", "exit 0 when the game would load the file, else 1 with the reason");
  check->add_option("FILE", file, "the save file")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << kUsage << "\n" << "lumen-save: " << e.what() << "\n";
    return 2;
  }
  if (dump->parsed()) return Dump(file);
  if (write->parsed()) return Write(jsonFile, file);
  // Neither dump nor write was parsed, so the one remaining subcommand is check.
  return Check(file);
}
