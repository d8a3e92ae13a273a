#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace backend::server {

// A bound parameter or a result column: NULL, 64-bit integer, double or text.
// Write integers as std::int64_t (an int literal converts), text as std::string or a string literal.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlParams = std::vector<SqlValue>;

inline const SqlValue kSqlNull{};

// One result row. Integer and text columns read as either type (PostgreSQL answers in text).
class SqlRow {
 public:
  SqlRow() = default;
  explicit SqlRow(std::vector<SqlValue> values) : m_Values(std::move(values)) {}

  [[nodiscard]] std::size_t Size() const { return m_Values.size(); }
  [[nodiscard]] bool IsNull(std::size_t column) const;
  // Throws std::runtime_error on NULL or a text that is not an integer.
  [[nodiscard]] std::int64_t Int(std::size_t column) const;
  [[nodiscard]] std::int64_t IntOr(std::size_t column, std::int64_t fallback) const;
  [[nodiscard]] double Real(std::size_t column) const;
  // NULL reads as "".
  [[nodiscard]] std::string Text(std::size_t column) const;
  [[nodiscard]] const SqlValue& Value(std::size_t column) const { return m_Values.at(column); }

 private:
  std::vector<SqlValue> m_Values;
};

}  // namespace backend::server
