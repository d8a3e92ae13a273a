/*
 * Runs the full query and moves out its first row, so LIMIT 1 saves reading the rest.
 */
#include "backend/server/storage/Transaction.h"

namespace backend::server {

std::optional<SqlRow> Transaction::QueryOne(std::string_view sql, const SqlParams& params) {
  auto rows = Query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace backend::server
