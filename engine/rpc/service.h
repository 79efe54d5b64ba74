#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/task.h"
#include "engine/serialization/message_pack.h"

/// Declares one operation of a service or hub by its name and signature. The declaration is the typed client, and
/// gives a server its handler's signature. Parameters are values.
///
///   struct IGachaService : Service<IGachaService> {
///     OPERATION(GetInfoAsync, Ref<GachaInfo>());
///     OPERATION(SelectAsync, void(int gachaId, Array<int> cardIds));
///     MARKED_OPERATION(UseRequestToken, DrawGachaAsync, std::tuple<Ref<Inventory>, int>(int drawId));
///   };
///
///   const auto info = co_await CreateClient<IGachaService>(channel, filters).GetInfoAsync();  // rpc_client.h
#define OPERATION(Name, ...) MARKED_OPERATION(None, Name, __VA_ARGS__)
#define MARKED_OPERATION(Mark, Name, ...)           \
  ::Engine::Operation<__VA_ARGS__> Name {           \
    {                                               \
      Invoker, #Name, ::Engine::OperationMark::Mark \
    }                                               \
  }

namespace Engine {

enum class OperationMark {
  None,
  /// The request carries a token by which the server knows a retry.
  UseRequestToken,
  /// The answer's revision is not compared with the local files.
  SkipRevision,
  /// A nil answer means "none". Of any other operation whose result is a reference, it is an answer that cannot be
  /// read.
  MayAnswerNothing,
};

/// Reads an answer's body into the operation's result, throwing when it cannot.
using AnswerDecoder = std::function<void(const Bytes& body)>;

/// Carries serialized calls to one service or hub.
class RpcInvoker : public RefCounted {
 public:
  virtual Task<Bytes> InvokeAsync(const char* operation, OperationMark mark, Bytes request) = 0;
  /// The same, and the call succeeds only once `decode` has read its answer. An invoker with filters reads it inside
  /// them, so that they see an answer that cannot be read as a failed call, of status `RpcStatus::DataLoss`.
  virtual Task<Bytes> InvokeAndDecodeAsync(const char* operation, OperationMark mark, Bytes request,
                                           AnswerDecoder decode);
};

/// The body of a request without arguments and of an answer without a result.
Bytes NilBody();

/// The unqualified name of a service or hub, which is its name on the wire.
std::string ServiceName(const std::type_info& service);

/// No arguments travel as nil, one as itself and several as a tuple.
template <class... Arguments>
Bytes PackArguments(const Arguments&... arguments) {
  if constexpr (sizeof...(Arguments) == 0) {
    return NilBody();
  } else if constexpr (sizeof...(Arguments) == 1) {
    return MessagePack::Serialize(arguments...);
  } else {
    return MessagePack::Serialize(std::tuple<Arguments...>(arguments...));
  }
}

template <class... Arguments>
std::tuple<Arguments...> UnpackArguments(ByteSpan body) {
  if constexpr (sizeof...(Arguments) == 0) {
    return {};
  } else if constexpr (sizeof...(Arguments) == 1) {
    return std::tuple<Arguments...>(MessagePack::Deserialize<Arguments...>(body));
  } else {
    return MessagePack::Deserialize<std::tuple<Arguments...>>(body);
  }
}

namespace Detail {

struct OperationTarget {
  Ref<RpcInvoker> Invoker;
  const char* Name;
  OperationMark Mark;
};

inline Task<> IgnoreAnswerAsync(Task<Bytes> answer) { co_await answer; }

template <class T>
constexpr bool IsReference = false;
template <class T>
constexpr bool IsReference<Ref<T>> = true;

template <class T>
bool IsNil(const T& value) {
  if constexpr (IsReference<T>) {
    return !value;
  } else {
    return false;
  }
}

template <class Result>
Task<Result> TakeDecodedAsync(Task<Bytes> answer, std::shared_ptr<std::optional<Result>> decoded) {
  co_await answer;
  co_return std::move(**decoded);
}

}  // namespace Detail

template <class Signature>
struct Operation;

/// A member of a service that is called like a function. See `OPERATION`.
template <class R, class... Arguments>
struct Operation<R(Arguments...)> {
  using Result = R;

  Task<R> operator()(Arguments... arguments) const {
    if constexpr (std::is_void_v<R>) {
      return Detail::IgnoreAnswerAsync(
          Target.Invoker->InvokeAsync(Target.Name, Target.Mark, PackArguments(arguments...)));
    } else {
      auto decoded = std::make_shared<std::optional<R>>();
      const bool mayBeNil = Target.Mark == OperationMark::MayAnswerNothing;
      const auto decode = [decoded, mayBeNil](const Bytes& body) {
        decoded->emplace(MessagePack::Deserialize<R>(body));
        if (Detail::IsReference<R> && !mayBeNil && Detail::IsNil(**decoded)) throw FormatError("The answer is nil.");
      };
      return Detail::TakeDecodedAsync<R>(
          Target.Invoker->InvokeAndDecodeAsync(Target.Name, Target.Mark, PackArguments(arguments...), decode), decoded);
    }
  }

  /// The server's side: reads a request, runs `handler(context, arguments...)` and writes its answer.
  template <class Context>
  static Bytes Serve(R (*handler)(Context&, Arguments...), Context& context, ByteSpan request) {
    const auto run = [&](Arguments... arguments) { return handler(context, std::move(arguments)...); };
    if constexpr (std::is_void_v<R>) {
      std::apply(run, UnpackArguments<Arguments...>(request));
      return NilBody();
    } else {
      return MessagePack::Serialize(std::apply(run, UnpackArguments<Arguments...>(request)));
    }
  }

  Detail::OperationTarget Target;
};

/// Base of a unary service's declaration. A client is a cheap value, and its calls outlive it.
template <class Self>
struct Service {
  Ref<RpcInvoker> Invoker;
};

}  // namespace Engine
