#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/errors.h"

namespace Engine {

/// The transport's own status numbers. An application's start above 100, which is why a status is held as an `int`.
struct RpcStatus {
  static constexpr int Ok = 0;
  static constexpr int Cancelled = 1;
  static constexpr int Unknown = 2;
  static constexpr int InvalidArgument = 3;
  static constexpr int DeadlineExceeded = 4;
  /// Such as an answer larger than the channel admits.
  static constexpr int ResourceExhausted = 8;
  static constexpr int Unimplemented = 12;
  static constexpr int Internal = 13;
  static constexpr int Unavailable = 14;
  /// The answer came but could not be read: damaged on the way, or not what the operation returns.
  static constexpr int DataLoss = 15;
};

/// A call that the server refused or that did not get through. A server's handler throws one to refuse.
class RpcException : public Error {
 public:
  RpcException(int statusCode, std::string detail, const std::string& errorText = {});

  int StatusCode() const { return _statusCode; }
  /// Whether the server's handler refused the call by one of the application's statuses, in which case it changed
  /// nothing; any other failure may have come after the server made the call.
  bool IsRefusal() const { return _statusCode > 100; }
  const std::string& Detail() const { return _detail; }
  /// Compares with an `RpcStatus` or with a member of the application's enumeration.
  template <class Code>
  bool Is(Code code) const {
    return _statusCode == static_cast<int>(code);
  }

 private:
  int _statusCode;
  std::string _detail;
};

}  // namespace Engine
