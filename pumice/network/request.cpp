/*
 * Sends records as enciphered POSTs and turns the answers into records or exceptions. CallAsync
 * repeats AttemptAsync, which stamps the shared CommonRequest, writes the request, posts it,
 * unwraps the answer and takes over the server's time and resource version before returning. When
 * an attempt fails with a RequestException, the handlers registered for its code decide whether
 * the call ends, is tried again or passes the failure on. Handlers, common data and the count of
 * running transfers live in one Client for the whole process.
 */
#include "pumice/network/request.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "engine/device/web_request.h"
#include "engine/reactive/subject.h"
#include "engine/serialization/record_definition.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/crypto/crypto_manager.h"
#include "pumice/unix_time.h"

namespace Pumice::Network {

DEFINE_RECORD(CommonRequest);
DEFINE_RECORD(CommonResponse);
DEFINE_RECORD(Request);
DEFINE_RECORD(Response);
DEFINE_RECORD_AS(ErrorResponse, "Pumice.Network.Error");

namespace {

constexpr int StatusOk = 200;
constexpr int StatusBadRequest = 400;

struct Client {
  Ref<CommonRequest> Common = New<CommonRequest>();
  Map<uint32_t, ErrorHandler> ErrorHandlers;
  Map<uint32_t, RetryConfirmErrorHandler> RetryHandlers;
  ReactiveProperty<int> ConnectingCount;
};

Client& TheClient() {
  // Never destroyed, so references to it stay valid even while other static objects are being torn
  // down.
  static auto& client = *new Client;
  return client;
}

const NetworkConfig& Settings() { return Config::Instance().Network; }
CryptoManager PayloadCipher() { return CryptoManager(Settings().CryptoKey.Value()); }

Task<WebResponse> PostAsync(std::string operation, Bytes plain) {
  const WebRequest request{.Url = Settings().BaseURL + operation,
                           .PostBody = PayloadCipher().Encrypt(plain),
                           .Headers = {{Settings().HmacName, Request::GetHash(plain)}},
                           .TimeoutSeconds = static_cast<float>(Settings().Timeout)};
  auto& count = TheClient().ConnectingCount;
  count.SetValue(count.Value() + 1);
  // Lowers the count however the coroutine ends, also when SendAsync throws; otherwise
  // IsConnecting could stay true for good.
  const Disposable connecting([&] { count.SetValue(count.Value() - 1); });
  co_return co_await SendAsync(request);
}

/// The plain bytes of a successful answer.
Bytes Unwrap(const WebResponse& answer) {
  if (!answer.IsAnswered) throw TransportError(answer.Error);
  // Answers with status 200 and 400 both carry an enciphered, hashed body and go on below. Any
  // other status becomes the exception's code, with the body as its message.
  if (answer.Status != StatusOk && answer.Status != StatusBadRequest) {
    throw RequestException(answer.Status, std::string(AsText(answer.Body)));
  }

  // The hash covers the plain bytes, so deciphering has to come before the comparison.
  Bytes plain = PayloadCipher().Decrypt(answer.Body);
  const std::string expected = Request::GetHash(plain);
  const std::string received = answer.Header(Settings().HmacName);
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides. Its running time does not depend on where they differ.
  if (received.size() != expected.size() || CRYPTO_memcmp(received.data(), expected.data(), expected.size()) != 0) {
    throw RequestException(ToInt(ErrorCode::InvalidHash), "InvalidHash");
  }
  if (answer.Status == StatusOk) return plain;
  // Reached only with status 400 and a matching hash; from here on the code is the server's own,
  // not the HTTP status.
  const auto error = MessagePack::Deserialize<Ref<ErrorResponse>>(plain);
  throw RequestException(error->Code, error->Message);
}

[[noreturn]] void ThrowCompleted(const std::exception_ptr& failure) {
  // CompletedException is a std::nested_exception, which captures the exception being handled when
  // it is constructed. It therefore has to be made inside a catch block, and the failure is thrown
  // again to get there.
  try {
    std::rethrow_exception(failure);
  } catch (const RequestException& cause) {
    throw CompletedException(cause);
  }
}

}  // namespace

Observable<bool> Request::IsConnecting() {
  // Only PostAsync counts, so a call that is waiting for a retry to be confirmed does not by
  // itself count as connecting.
  return TheClient().ConnectingCount.Select([](int count) { return count > 0; });
}

void Request::AddErrorHandler(uint32_t code, ErrorHandler handler) {
  TheClient().ErrorHandlers.Set(code, std::move(handler));
}

void Request::AddRetryConfirmErrorHandler(uint32_t code, RetryConfirmErrorHandler handler) {
  TheClient().RetryHandlers.Set(code, std::move(handler));
}

std::string Request::GetHash(const Bytes& plain) {
  const Bytes key = FromBase64(Settings().HmacKey.Value());
  // The digest has 32 bytes, which makes 44 characters of Base64.
  auto hash = Bytes::OfSize(SHA256_DIGEST_LENGTH);
  if (!HMAC(EVP_sha256(), key.Data(), key.Count(), plain.Data(), plain.size(), hash.Data(), nullptr)) {
    throw CryptoError("The message hash could not be computed.");
  }
  return ToBase64(hash);
}

Task<Ref<Response>> Request::CallAsync(std::string operation, Signature signature) {
  while (true) {
    // Settled keeps the failure as a value, because co_await is not allowed in a catch block and
    // the retry handler below has to be awaited.
    const auto attempt = co_await AttemptAsync(operation, signature).Settled();
    const auto* failure = attempt.FailureAs<RequestException>();
    if (!failure) co_return attempt.Result();

    // An error handler takes precedence: once it has run, the call ends and a retry handler for
    // the same code is not asked.
    if (const auto handle = TheClient().ErrorHandlers.GetValueOrDefault(failure->Code())) {
      handle(*failure);
      ThrowCompleted(attempt.Failure());
    }
    const auto confirmRetry = TheClient().RetryHandlers.GetValueOrDefault(failure->Code());
    // With no handler for the code, the caller gets the original exception.
    if (!confirmRetry) std::rethrow_exception(attempt.Failure());
    // A yes goes round the loop again, and the new attempt writes the request afresh with the
    // current time.
    if (!co_await confirmRetry(*failure)) ThrowCompleted(attempt.Failure());
  }
}

Task<Ref<Response>> Request::AttemptAsync(std::string operation, Signature signature) {
  Common = TheClient().Common;
  // The common record is shared by all requests, so the time is set right before writing, with no
  // suspension in between.
  Common->UnixTime = UnixTime::Now();
  // The schema describes a Ref to the derived request, so the writer needs the address of a Ref
  // rather than of the object.
  const Ref<Request> self = this;
  const Bytes plain = Unwrap(co_await PostAsync(operation, MessagePack::Write(*signature.Sent, &self)));

  Ref<Response> response;
  // The schema builds the derived answer behind a base Ref, which ConnectAsync casts back.
  MessagePack::Read(*signature.Received, &response, plain);
  UnixTime::SetNow(response->Common->UnixTime);
  // The answer is held back until this has finished, and a failure here fails the attempt.
  co_await RevisionManager::Instance->UpdateServerRevisionAsync(response->Common->ResourceVersion);
  co_return response;
}

}  // namespace Pumice::Network
