/*
 * Carries one error in two directions: an ErrorCode expands to status, number, name and text for
 * ToJson, and FromJson rebuilds the same fields from a received body. Both paths end in the
 * four-argument constructor.
 */
#include "backend/protocol/ApiError.h"

#include <utility>

namespace backend::protocol {

ApiError::ApiError(ErrorCode code, std::string message)
    : ApiError(DefaultHttpStatus(code), static_cast<int>(code), std::string(ErrorName(code)), std::move(message)) {}

// The base is initialized before the members, so message is copied for what() first and moved from
// only afterwards.
ApiError::ApiError(int httpStatus, int errorCode, std::string errorName, std::string message)
    : std::runtime_error(message),
      m_HttpStatus(httpStatus),
      m_ErrorCode(errorCode),
      m_ErrorName(std::move(errorName)),
      m_Message(std::move(message)) {}

nlohmann::json ApiError::ToJson() const {
  return {{"code", m_HttpStatus}, {"errorCode", m_ErrorCode}, {"error", m_ErrorName}, {"message", m_Message}};
}

ApiError ApiError::FromJson(int httpStatus, const nlohmann::json& body) {
  if (!body.is_object() || !body.contains("errorCode") || !body["errorCode"].is_number_integer()) {
    return {httpStatus, static_cast<int>(ErrorCode::InternalError), std::string(ErrorName(ErrorCode::InternalError)),
            "answer without an error body"};
  }
  // Only errorCode is required; a missing or non-string field reads as empty text, so a partial
  // body still keeps its number.
  const auto text = [&](const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  return {httpStatus, body["errorCode"].get<int>(), text("error"), text("message")};
}

std::string ApiError::Report() const {
  return "HTTP " + std::to_string(m_HttpStatus) + " " + m_ErrorName + " (" + std::to_string(m_ErrorCode) +
         "): " + m_Message;
}

}  // namespace backend::protocol
