/*
 * Runs one operator command from the command line. Parsing does no work on the database: the
 * chosen subcommand's callback only stores an action. Once parsing has succeeded, the
 * configuration is loaded, the database is opened and migrated, and the action runs against an
 * AdminCommands built on them. Usage errors therefore end before the database is touched, and
 * later exceptions become one line on stderr.
 */
#include "backend/server/admin/Admin.h"

#include <cstdio>
#include <functional>
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/protocol/IsoTime.h"
#include "backend/server/admin/AdminCommands.h"
#include "backend/server/core/Config.h"

namespace backend::server {

namespace {

// Targets for the parsed options. Several subcommands write to the same player field, which works
// because one run carries out one command.
struct AdminArgs {
  std::string db = "sqlite:lumen-server.db";
  std::string config;
  bool testMode = false;
  std::string player;
  std::int64_t gems = 0;
  std::string text;
  std::string osType;
  std::string version;
  std::string instant;
};

using Action = std::function<void(AdminCommands&)>;

// dump throws on text that is not valid UTF-8; RunAdmin's last catch turns that into exit status
// 1.
void Print(const nlohmann::json& value) { std::cout << value.dump(2) << "\n"; }

}  // namespace

int RunAdmin(int argc, char** argv) {
  CLI::App app{"lumen-server admin: the operator's tool"};
  // Without a name set here, the help would show argv[0], which is only "admin".
  app.name("lumen-server admin");
  app.require_subcommand(1);
  AdminArgs a;
  Action action;
  app.add_option("--db", a.db, "sqlite:PATH or postgresql://...");
  // A path that does not exist is a usage error (2), while a file that fails to load is reported
  // later as a failure (1).
  app.add_option("--config", a.config, "the server's config file (grace period, maintenance window, season)")
      ->check(CLI::ExistingFile);
  app.add_flag("--test-mode", a.testMode, "act on the test clock, as a server started with --test-mode does");

  auto* grant = app.add_subcommand("grant-gems", "give gems: the player receives them at the next sign-in");
  grant->add_option("PLAYER", a.player)->required();
  // The range is checked while parsing, so 0 or a negative amount exits with 2 and never reaches
  // GrantGems.
  grant->add_option("N", a.gems)->required()->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}));
  grant->callback([&] {
    // The stored action refers to this function's locals, so it must run before RunAdmin returns.
    action = [&](AdminCommands& c) {
      const auto pending = c.GrantGems(a.player, a.gems);
      std::cout << "granted " << a.gems << " gems to " << a.player << " (pending " << pending << ")\n";
    };
  });

  auto* command = app.add_subcommand("command", "queue a one-shot command (CustomCall) for the player");
  command->add_option("PLAYER", a.player)->required();
  command->add_option("TEXT", a.text)->required();
  command->callback([&] {
    action = [&](AdminCommands& c) {
      c.QueueCommand(a.player, a.text);
      std::cout << "queued for " << a.player << ": " << a.text << "\n";
    };
  });

  auto* player = app.add_subcommand("player", "inspect a player");
  // The group does nothing alone: "player" without "show" is a usage error.
  player->require_subcommand(1);
  auto* playerShow = player->add_subcommand("show", "the player's account, gems, ledger and queued grants");
  playerShow->add_option("PLAYER", a.player)->required();
  playerShow->callback([&] { action = [&](AdminCommands& c) { Print(c.ShowPlayer(a.player)); }; });

  auto* version = app.add_subcommand("version", "the latest game version the version check reports");
  version->require_subcommand(1);
  auto* versionSet = version->add_subcommand("set", "set the version of an OS type (0 iOS, 1 Android)");
  versionSet->add_option("OSTYPE", a.osType)->required();
  versionSet->add_option("VERSION", a.version)->required();
  versionSet->callback([&] {
    action = [&](AdminCommands& c) {
      c.SetVersion(a.osType, a.version);
      std::cout << "version of OS type " << a.osType << " is " << a.version << "\n";
    };
  });

  auto* season = app.add_subcommand("season", "the leaderboard season");
  season->require_subcommand(1);
  season->add_subcommand("show", "the current season and its top rows")->callback([&] {
    action = [&](AdminCommands& c) { Print(c.ShowSeason()); };
  });

  app.add_subcommand("purge-deleted", "remove the accounts marked for deletion longer than the grace period")
      ->callback([&] {
        action = [&](AdminCommands& c) {
          // The deletions are committed by the time the ids are printed.
          const auto purged = c.PurgeDeleted();
          std::cout << "purged " << purged.size() << " accounts\n";
          for (const auto& id : purged) std::cout << id.get<std::string>() << "\n";
        };
      });

  auto* clock = app.add_subcommand("clock", "the test clock (test mode only)");
  clock->require_subcommand(1);
  auto* clockSet = clock->add_subcommand("set", "freeze the servers' clock at an instant, e.g. 2026-03-01T00:29:59Z");
  clockSet->add_option("ISO8601", a.instant)->required();
  clockSet->callback([&] {
    action = [&](AdminCommands& c) {
      // The instant is parsed when the action runs, not with the arguments, so a date without a
      // time, such as 2026-03-01, exits with 1 rather than 2.
      const auto ms = protocol::IsoTime::Parse(a.instant);
      if (!ms) throw std::invalid_argument("not an ISO 8601 UTC time: " + a.instant);
      c.SetClock(*ms);
      std::cout << "clock set to " << protocol::IsoTime::Format(*ms) << "\n";
    };
  });
  clock->add_subcommand("clear", "let the servers read the system clock again")->callback([&] {
    action = [&](AdminCommands& c) {
      // nullopt removes the frozen instant.
      c.SetClock(std::nullopt);
      std::cout << "clock cleared\n";
    };
  });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports a help request as a ParseError too, with exit code 0. exit prints the text for
    // both cases, and the library's various error codes are folded into 2.
    return app.exit(error) == 0 ? 0 : 2;
  }
  // Calling an empty std::function would throw.
  if (!action) return 2;

  try {
    // The configuration is loaded first, so a broken file fails before the database is opened or
    // migrated.
    const Config config = a.config.empty() ? Config::Defaults() : Config::Load(a.config);
    const auto settings = functions::FunctionSettings::FromJson(config.Json());
    auto database = Database::Open(a.db);
    database->Migrate();
    const ServerClock serverClock(*database, a.testMode);
    const SeasonCalendar seasons(config.FirstSeason());
    // Declared last and so destroyed first: it keeps references to the database, clock and seasons
    // above.
    AdminCommands commands(*database, serverClock, seasons, settings);
    action(commands);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "admin: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace backend::server
