#include "engine/device/web_request.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/async/frame_loop.h"
#include "engine/async/main_thread.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr long SilenceLimitSeconds = 30;
constexpr int LargestBodyInMemory = 1 << 30;

bool IsSuccessStatus(long status) { return status >= 200 && status < 300; }

// An `IoError`, from the reading or from the writing, becomes a response with status 0 that is not
// answered, just as when a transfer gets no answer.
WebResponse ReadLocalFile(const std::string& path, const std::string& destination) {
  try {
    const auto contents = ReadFile(path);
    WebResponse response{.Status = 200, .IsAnswered = true};
    if (destination.empty()) {
      response.Body = Bytes::From(contents);
    } else {
      WriteFileAtomically(destination, contents);
    }
    return response;
  } catch (const IoError& error) {
    return {.Error = error.what()};
  }
}

/// One HTTP exchange. The network thread has it from `Begin` to `End`; meanwhile the main thread reads only `Progress`.
class Transfer : public RefCounted {
 public:
  explicit Transfer(WebRequest request) : _request(std::move(request)) {}

  CURL* Begin();
  void End(CURLcode result);
  void Deliver() { _completion.TrySetResult(std::move(_response)); }

  Task<WebResponse> Response() const { return _completion.GetTask(); }

  std::atomic<float> Progress = 0;
  // Held from construction until `NetworkThread::End` has posted the delivery, so the expectation
  // covers the whole time in which a post is still to come.
  Disposable ExpectedPost = MainThread::ExpectPost();

 private:
  void SetAddress();
  long Status() const;
  bool Receive(std::span<const uint8_t> bytes) noexcept;
  void ReceiveHeader(std::string_view line);
  AtomicFile& File() { return _file ? *_file : _file.emplace(_request.DestinationPath); }

  WebRequest _request;
  WebResponse _response;
  TaskCompletionSource<WebResponse> _completion;
  CURL* _easy = nullptr;
  CURLU* _address = nullptr;
  curl_slist* _headers = nullptr;
  std::optional<AtomicFile> _file;
  curl_off_t _received = 0;
};

CURL* Transfer::Begin() {
  _easy = curl_easy_init();
  SetAddress();
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A POST is not sent on to another address: a 302 comes back as the answer itself, with the
  // error "HTTP 302".
  curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _request.PostBody ? 0L : 1L);
  curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 8L);
  // Keeps libcurl from using signals for its timeouts, which do not go together with several
  // threads.
  curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.TimeoutSeconds * 1000));
  // A limit of 0 means none to libcurl, so a transfer may last as long as it likes, but not if
  // connecting takes 30 seconds or less than one byte a second arrives for that long.
  if (_request.TimeoutSeconds <= 0) {
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, SilenceLimitSeconds);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, SilenceLimitSeconds);
  }

  if (const auto& body = _request.PostBody) {
    // Only when the caller named no type; libcurl would otherwise call the body a web form.
    _request.Headers.TryAdd("Content-Type", "application/octet-stream");
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    // libcurl keeps the pointer and copies nothing, so the body must stay in `_request` until
    // `End`. An empty body needs a pointer that is not null, or libcurl would ask a read callback
    // for the data.
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, body->IsEmpty() ? "" : AsText(*body).data());
  }
  for (const auto& [name, value] : _request.Headers) {
    _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);

  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(
      _easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        // libcurl's first size is always 1, so the second is the count of bytes. Returning another
        // count than it gave makes libcurl abort the transfer.
        return static_cast<Transfer*>(self)->Receive({reinterpret_cast<uint8_t*>(data), size}) ? size : 0;
      });
  curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(
      _easy, CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        static_cast<Transfer*>(self)->ReceiveHeader({data, size});
        return size;
      });
  return _easy;
}

void Transfer::SetAddress() {
  _address = curl_url();
  curl_url_set(_address, CURLUPART_URL, _request.Url.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE);
  curl_easy_setopt(_easy, CURLOPT_CURLU, _address);

  // The development server must be reachable on a machine that has a proxy.
  char* host = nullptr;
  // An address that could not be parsed has no host. The transfer goes on regardless, and libcurl
  // reports the failure as its result.
  if (curl_url_get(_address, CURLUPART_HOST, &host, 0) != CURLUE_OK) return;
  if (host == std::string_view("localhost") || host == std::string_view("127.0.0.1")) {
    curl_easy_setopt(_easy, CURLOPT_PROXY, "");
  }
  curl_free(host);
}

long Transfer::Status() const {
  long status = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

// Called from within libcurl, which is C, so no exception may leave it: the text is kept in the
// response and false stops the transfer. Only a successful body goes to the destination file; the
// page of a 404 is gathered in memory, where the caller can read it.
bool Transfer::Receive(std::span<const uint8_t> bytes) noexcept try {
  if (!_request.DestinationPath.empty() && IsSuccessStatus(Status())) {
    File().Write(bytes);
  } else {
    if (_response.Body.size() + bytes.size() > LargestBodyInMemory) throw IoError("The answer is too large.");
    _response.Body.AddRange(bytes);
  }
  _received += std::ssize(bytes);
  curl_off_t total = 0;
  curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // The total is -1 when the server did not tell the length, and then the progress stays 0 until
  // the end. 300 of 1200 bytes give 0.25.
  if (total > 0) Progress = std::min(static_cast<float>(_received) / static_cast<float>(total), 1.0f);
  return true;
} catch (const std::exception& error) {
  _response.Error = error.what();
  return false;
}

void Transfer::ReceiveHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    _response.LowerCaseHeaders.Clear();  // Those of a redirection.
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    // Cut at the first colon, so a value may hold others, as the address in a "Location" does. The
    // trimming also takes off the line break that libcurl leaves on.
    _response.LowerCaseHeaders.Set(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
}

void Transfer::End(CURLcode result) {
  _response.Status = static_cast<int>(Status());
  _response.IsAnswered = result == CURLE_OK;
  _response.Body.Reserve(0);
  if (!_response.IsAnswered) {
    // An error from `Receive` is kept, for it tells more than libcurl's own, which knows only that
    // writing failed.
    if (_response.Error.empty()) _response.Error = curl_easy_strerror(result);
  } else if (!IsSuccessStatus(_response.Status)) {
    _response.Error = "HTTP " + std::to_string(_response.Status);
  } else if (!_request.DestinationPath.empty()) {
    try {
      // An empty answer never reached `Receive`, so `File()` may open the file only now; the
      // destination then still gets its empty contents.
      File().Commit();
    } catch (const IoError& error) {
      _response.Error = error.what();
    }
  }
  _file.reset();
  // The handle goes before the address and the header list, since it refers to both without owning
  // them.
  curl_easy_cleanup(_easy);
  curl_url_cleanup(_address);
  curl_slist_free_all(_headers);
}

/// Runs all transfers side by side, over connections that they share.
class NetworkThread {
 public:
  NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  void Add(Ref<Transfer> transfer) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(transfer));
    // A wakeup that comes while the thread is not polling makes its next poll return at once, so a
    // transfer added just after `BeginWaiting` does not sit out the idle minute.
    curl_multi_wakeup(_multi);
  }

  /// Transfers under way are abandoned, not ended: nobody is left to hear of them.
  void Stop() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
  }

 private:
  void Run(std::stop_token stop) {
    constexpr int IdleMilliseconds = 60'000;
    while (!stop.stop_requested()) {
      BeginWaiting();
      int count = 0;
      curl_multi_perform(_multi, &count);
      while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        // The result is passed by value because the message is no longer valid once its handle is
        // removed.
        End(message->easy_handle, message->data.result);
      }
      curl_multi_poll(_multi, nullptr, 0, IdleMilliseconds, nullptr);
    }
  }

  void BeginWaiting() {
    const std::lock_guard lock(_mutex);
    for (Ref<Transfer>& transfer : std::exchange(_waiting, {})) {
      CURL* easy = transfer->Begin();
      // libcurl holds only a bare pointer to the transfer, so this reference keeps it alive until
      // `End` takes it out.
      _running[easy] = std::move(transfer);
      curl_multi_add_handle(_multi, easy);
    }
  }

  void End(CURL* easy, CURLcode result) {
    Ref<Transfer> transfer = std::move(_running.extract(easy).mapped());
    // A handle must leave the multi handle before `Transfer::End` cleans it up.
    curl_multi_remove_handle(_multi, easy);
    transfer->End(result);
    const Disposable expectedPost = std::move(transfer->ExpectedPost);
    MainThread::Post([transfer = std::move(transfer)] { transfer->Deliver(); });
  }

  CURLM* _multi;
  std::mutex _mutex;
  std::vector<Ref<Transfer>> _waiting;
  std::unordered_map<CURL*, Ref<Transfer>> _running;
  std::jthread _thread;
};

NetworkThread& Network() {
  // Never deleted, so late callers at exit do not meet a destroyed object; the exit handler only
  // stops the thread.
  static auto& network = *new NetworkThread;
  [[maybe_unused]] static const int stoppedAtExit = std::atexit([] { network.Stop(); });
  return network;
}

}  // namespace

std::string WebResponse::Header(std::string_view name) const {
  return LowerCaseHeaders.GetValueOrDefault(ToLower(name));
}

Task<WebResponse> SendAsync(WebRequest request) {
  const auto onProgress = std::exchange(request.OnProgress, nullptr);
  WebResponse response;
  if (request.Url.starts_with(FileScheme)) {
    response = co_await RunOnWorker([path = request.Url.substr(FileScheme.size()), to = request.DestinationPath] {
      return ReadLocalFile(path, to);
    });
  } else {
    const auto transfer = New<Transfer>(std::move(request));
    Subscription reporting;
    // Runs on the frame loop and reads the atomic `Progress`. The subscription ends with this
    // block, so no fraction can follow the final 1.
    if (onProgress) reporting = FrameLoop::Every(Phase::Update).Subscribe([&] { onProgress(transfer->Progress); });
    Network().Add(transfer);
    response = co_await transfer->Response();
  }
  if (onProgress && response.IsSuccess()) onProgress(1);
  co_return response;
}

}  // namespace Engine
