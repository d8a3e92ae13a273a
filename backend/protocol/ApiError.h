#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "backend/protocol/ErrorCode.h"

namespace backend::protocol {

// An error answer: {"code": httpStatus, "errorCode": n, "error": "Name", "message": "..."}.
// The server throws it from a handler; the client builds one from an answer (or from a transport failure,
// with httpStatus 0) and prints Report().
class ApiError : public std::runtime_error {
 public:
  ApiError(ErrorCode code, std::string message);
  ApiError(int httpStatus, int errorCode, std::string errorName, std::string message);

  [[nodiscard]] int HttpStatus() const { return m_HttpStatus; }
  [[nodiscard]] int Code() const { return m_ErrorCode; }
  [[nodiscard]] const std::string& Name() const { return m_ErrorName; }
  [[nodiscard]] const std::string& Message() const { return m_Message; }

  [[nodiscard]] nlohmann::json ToJson() const;
  // Reads an error answer; a body that is not one gives InternalError with the status kept.
  static ApiError FromJson(int httpStatus, const nlohmann::json& body);
  // One printable line: "HTTP 400 AccountNotFound (1001): no account for this device".
  [[nodiscard]] std::string Report() const;

 private:
  int m_HttpStatus;
  int m_ErrorCode;
  std::string m_ErrorName;
  std::string m_Message;
};

}  // namespace backend::protocol
