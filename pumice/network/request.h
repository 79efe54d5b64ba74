#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/reactive/observable.h"
#include "engine/serialization/message_pack.h"
#include "pumice/network/request_exception.h"

namespace Pumice::Network {

ENUM(ErrorCode, uint32_t, TimeOut, InvalidHash, CommonServerError, Maintenance = 10, RequireAppUpdate,
     RequireResourceUpdate);

/// What every request carries.
struct CommonRequest : RefCounted {
  uint64_t UserId = 0;
  NullableString ApplicationVersion;
  int64_t UnixTime = 0;
  uint32_t OS = 0;
  RECORD(CommonRequest, UserId, ApplicationVersion, UnixTime, OS);
};

/// What every answer carries.
struct CommonResponse : RefCounted {
  uint32_t ResourceVersion = 0;
  int64_t UnixTime = 0;
  RECORD(CommonResponse, ResourceVersion, UnixTime);
};

/// Base of every answer.
struct Response : RefCounted {
  Ref<CommonResponse> Common;
  RECORD(Response, Common);
};

/// The body of an answer with status 400.
struct ErrorResponse : RefCounted {
  uint32_t Code = 0;
  NullableString Message;
  RECORD(ErrorResponse, Code, Message);
};

/// A failure that a handler has already dealt with.
class CompletedException : public Error, public std::nested_exception {
 public:
  /// Made in a handler, whose failure it carries.
  explicit CompletedException(const std::exception& cause) : Error(cause.what()) {}
};

using ErrorHandler = std::function<void(const RequestException&)>;

/// Base of the operations of a server that is reached by plain web requests: each is one POST of the enciphered record,
/// with a keyed hash of the plain bytes in a header both ways.
///
///     struct EchoRequest : Request {
///       Task<Ref<EchoResponse>> SendAsync() { return ConnectAsync<EchoRequest, EchoResponse>("echo"); }
///       NullableString Text;
///       DERIVED_RECORD(EchoRequest, Request, Text);
///     };
class Request : public RefCounted {
 public:
  static Observable<bool> IsConnecting();

  /// The handler hears the failure, and the call then fails with a `CompletedException`.
  static void AddErrorHandler(uint32_t code, ErrorHandler handler);
  /// Asked when the code has no error handler. If it gives up, the call fails with a `CompletedException`.
  static void AddRetryConfirmErrorHandler(uint32_t code, RetryConfirmErrorHandler handler);

  /// The Base64 of the HMAC-SHA256.
  static std::string GetHash(const Bytes& plain);

  Ref<CommonRequest> Common;
  RECORD(Request, Common);

 protected:
  /// A transfer that gets no answer fails with a `TransportError`, an answer that is an error with a
  /// `RequestException`.
  template <std::derived_from<Request> Self, std::derived_from<Response> Answer>
  Task<Ref<Answer>> ConnectAsync(std::string operation) {
    const auto answer = co_await CallAsync(std::move(operation), {&SchemaOf<Ref<Self>>(), &SchemaOf<Ref<Answer>>()});
    co_return answer.template Cast<Answer>();
  }

 private:
  struct Signature {
    const Schema* Sent;
    const Schema* Received;
  };

  Task<Ref<Response>> CallAsync(std::string operation, Signature signature);
  Task<Ref<Response>> AttemptAsync(std::string operation, Signature signature);
};

}  // namespace Pumice::Network
