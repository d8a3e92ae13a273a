#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace backend::server::functions {

// The argument object of a call, read field by field. A missing or ill-typed field that the function needs
// throws an ApiError InvalidParams (HTTP 400) naming it; nothing is ever guessed from a bad value.
class FunctionArgs {
 public:
  explicit FunctionArgs(nlohmann::json args) : m_Args(std::move(args)) {}

  [[nodiscard]] const nlohmann::json& Json() const { return m_Args; }
  [[nodiscard]] bool Has(const char* key) const;

  // A JSON boolean, or the text "true"/"false" in any case.
  [[nodiscard]] bool Bool(const char* key) const;
  [[nodiscard]] bool BoolOr(const char* key, bool fallback) const;
  // A JSON integer, or decimal text of one (the client sends some numbers as text).
  [[nodiscard]] std::int64_t Int(const char* key) const;
  // A JSON string of at most maxBytes bytes.
  [[nodiscard]] std::string Text(const char* key, std::size_t maxBytes) const;
  [[nodiscard]] std::optional<std::string> OptionalText(const char* key, std::size_t maxBytes) const;

 private:
  [[nodiscard]] const nlohmann::json* Find(const char* key) const;
  nlohmann::json m_Args;
};

}  // namespace backend::server::functions
