#pragma once

#include <memory>
#include <string>

#include "backend/server/storage/Database.h"

namespace backend::test {

enum class Engine { Sqlite, Postgres };

std::string EngineName(Engine engine);

// Names parameterised tests after the engine.
struct EngineParamName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& param) const {
    return EngineName(param.param);
  }
};

// A database of its own for one test: a fresh SQLite file in a temporary folder, or a fresh schema in the
// throw-away PostgreSQL cluster whose URL is in the file named by LUMEN_TEST_PG_URL_FILE (CTest's fixture sets
// it). Removed again when the object goes.
class TestDatabase {
 public:
  explicit TestDatabase(Engine engine);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // True when PostgreSQL is wanted but no cluster was set up (a test run by hand): the test skips.
  static bool Unavailable(Engine engine);

  [[nodiscard]] const std::string& Url() const { return m_Url; }
  [[nodiscard]] const std::string& Folder() const { return m_Folder; }
  // A connection of the test's own, migrated, for arranging state and checking it.
  server::Database& Direct();

 private:
  Engine m_Engine;
  std::string m_Folder;
  std::string m_Url;
  std::string m_AdminUrl;
  std::string m_Schema;
  std::unique_ptr<server::Database> m_Direct;
};

}  // namespace backend::test
