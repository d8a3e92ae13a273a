/*
 * Converts a row's stored values to the type the caller asks for, so that callers need not know
 * which type the driver delivered. Integers, reals and text convert to one another where the
 * content allows. NULL makes Int and Real throw, while Text returns an empty string.
 */
#include "backend/server/storage/SqlValue.h"

#include <charconv>
#include <stdexcept>

namespace backend::server {

bool SqlRow::IsNull(std::size_t column) const { return std::holds_alternative<std::monostate>(m_Values.at(column)); }

std::int64_t SqlRow::Int(std::size_t column) const {
  const SqlValue& v = m_Values.at(column);
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  if (const auto* s = std::get_if<std::string>(&v)) {
    std::int64_t out = 0;
    const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
    // The whole text must be one integer in range: "42" passes, while "42.0" stops at the dot and
    // throws.
    if (ec == std::errc() && end == s->data() + s->size()) return out;
    throw std::runtime_error("column " + std::to_string(column) + " is not an integer");
  }
  throw std::runtime_error("column " + std::to_string(column) + " is NULL");
}

std::int64_t SqlRow::IntOr(std::size_t column, std::int64_t fallback) const {
  // The fallback replaces NULL alone; text that is not an integer still throws.
  return IsNull(column) ? fallback : Int(column);
}

double SqlRow::Real(std::size_t column) const {
  const SqlValue& v = m_Values.at(column);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* s = std::get_if<std::string>(&v)) return std::stod(*s);
  throw std::runtime_error("column " + std::to_string(column) + " is NULL");
}

std::string SqlRow::Text(std::size_t column) const {
  const SqlValue& v = m_Values.at(column);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  // std::to_string writes six decimals, so 0.5 becomes "0.500000".
  if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  // Callers that must tell NULL from empty text have to ask IsNull.
  return {};
}

}  // namespace backend::server
