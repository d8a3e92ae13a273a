#pragma once

#include <stdexcept>
#include <string>

namespace backend::server {

// A database failure. Retryable ones (serialization failure, deadlock, SQLITE_BUSY, a unique key raced by
// another transaction) make Database::WithTransaction run the body again.
class DbError : public std::runtime_error {
 public:
  enum class Kind { Other, Retryable, UniqueViolation, Connection };

  DbError(Kind kind, const std::string& message) : std::runtime_error(message), m_Kind(kind) {}

  [[nodiscard]] Kind GetKind() const { return m_Kind; }
  [[nodiscard]] bool IsRetryable() const { return m_Kind == Kind::Retryable || m_Kind == Kind::UniqueViolation; }

 private:
  Kind m_Kind;
};

}  // namespace backend::server
