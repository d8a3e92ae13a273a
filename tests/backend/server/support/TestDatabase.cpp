/*
 * Gives a test its own storage and takes it away again. The constructor draws one random tag for
 * the folder and, on PostgreSQL, for the schema, then builds the URL that servers and Direct
 * connect with. Direct opens and migrates its connection on the first call. The destructor undoes
 * this in reverse.
 */
#include "TestDatabase.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "backend/server/core/SecureRandom.h"

namespace backend::test {

namespace {

std::string PgBaseUrl() {
  const char* file = std::getenv("LUMEN_TEST_PG_URL_FILE");
  if (file == nullptr) throw std::runtime_error("LUMEN_TEST_PG_URL_FILE is not set");
  std::ifstream in(file);
  std::string url;
  // Extraction stops at whitespace, so a trailing newline is dropped; an unreadable and an empty
  // file both fail here.
  if (!(in >> url)) throw std::runtime_error(std::string("no PostgreSQL URL in ") + file + " (is the cluster up?)");
  return url;
}

void RunAdminSql(const std::string& url, const std::string& sql) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    // The text belongs to the connection, so it is copied before PQfinish frees it.
    const std::string message = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot reach the test cluster: " + message);
  }
  PGresult* result = PQexec(conn, sql.c_str());
  // Holds for commands that return no rows; a SELECT would end in the exception below.
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string message = PQresultErrorMessage(result);
  PQclear(result);
  PQfinish(conn);
  if (!ok) throw std::runtime_error("test cluster: " + message);
}

}  // namespace

std::string EngineName(Engine engine) { return engine == Engine::Sqlite ? "Sqlite" : "Postgres"; }

bool TestDatabase::Unavailable(Engine engine) {
  return engine == Engine::Postgres && std::getenv("LUMEN_TEST_PG_URL_FILE") == nullptr;
}

TestDatabase::TestDatabase(Engine engine) : m_Engine(engine) {
  const std::string tag = server::SecureRandom::Hex(6);
  m_Folder = (std::filesystem::temp_directory_path() / ("lumen-test-" + tag)).string();
  std::filesystem::create_directories(m_Folder);
  if (engine == Engine::Sqlite) {
    m_Url = "sqlite:" + m_Folder + "/server.db";
  } else {
    // This URL must have no query string yet, as ?options= is appended to it. The %3D is an
    // escaped =, so the server receives -csearch_path= and the schema name.
    m_AdminUrl = PgBaseUrl();
    m_Schema = "t_" + tag;
    RunAdminSql(m_AdminUrl, "CREATE SCHEMA " + m_Schema);
    // Every connection of this URL works in the test's own schema.
    m_Url = m_AdminUrl + "?options=-csearch_path%3D" + m_Schema;
  }
}

TestDatabase::~TestDatabase() {
  // The test's own connections close first, so that they hold no locks or open files when the
  // schema and folder go.
  m_Direct.reset();
  if (!m_Schema.empty()) {
    try {
      RunAdminSql(m_AdminUrl, "DROP SCHEMA " + m_Schema + " CASCADE");
    } catch (const std::exception&) {
      // the cluster is thrown away after the run anyway
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(m_Folder, ignored);
}

server::Database& TestDatabase::Direct() {
  if (!m_Direct) {
    server::DatabaseOptions options;
    options.poolSize = 2;
    m_Direct = server::Database::Open(m_Url, options);
    m_Direct->Migrate();
  }
  return *m_Direct;
}

}  // namespace backend::test
