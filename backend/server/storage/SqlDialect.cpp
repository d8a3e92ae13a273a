/*
 * Copies the SQL character by character, numbering the question marks found outside quotes: "a = ?
 * AND b = ?" becomes "a = $1 AND b = $2".
 */
#include "backend/server/storage/SqlDialect.h"

namespace backend::server {

std::string ToPostgresPlaceholders(std::string_view sql) {
  std::string out;
  out.reserve(sql.size() + 16);
  int next = 1;
  char quote = 0;
  for (const char c : sql) {
    if (quote != 0) {
      // A doubled quote, as in 'it''s', closes and reopens at once, so it needs no case of its
      // own.
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == '?') {
      out += '$';
      out += std::to_string(next++);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace backend::server
