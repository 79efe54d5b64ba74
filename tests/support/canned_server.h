#pragma once

#include "game/app/api_client.h"

namespace Game {

/// For as long as it lives, it answers the calls of `ApiClient` in place of a server.
class CannedServer {
 public:
  CannedServer() { ApiClient::SetMainChannel(ApiClient::CreateChannel("localhost:1", true), {_filter}); }
  ~CannedServer() { ApiClient::SetMainChannel(nullptr, {}); }

  /// `methodPath` is "IUserService/GetFullUserInfoAsync". A call without an answer fails.
  template <class T>
  void Answer(const std::string& methodPath, const T& answer) {
    _filter->Answers.Set(methodPath, MessagePack::Serialize(answer));
  }
  /// The method paths of the calls that reached it, answered or not, in order.
  const Array<std::string>& Asked() const { return _filter->Asked; }

 private:
  struct Filter : ClientFilter {
    Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next) override {
      Asked.Add(context->MethodPath);
      if (!Answers.ContainsKey(context->MethodPath)) throw RpcException(RpcStatus::Unimplemented, context->MethodPath);
      co_return ResponseContext{{}, Answers[context->MethodPath]};
    }

    Map<std::string, Bytes> Answers;
    Array<std::string> Asked;
  };

  Ref<Filter> _filter = New<Filter>();
};

}  // namespace Game
