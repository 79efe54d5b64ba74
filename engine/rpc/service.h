#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/rpc/rpc_exception.h"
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

/// A call made ready and not sent (`Operation::Packed`): what the filters see of it when it goes.
struct PackedCall {
  /// "IHomeService/GetHomeDataAsync".
  std::string MethodPath;
  /// The serialized arguments.
  Bytes Body;

  bool operator==(const PackedCall&) const = default;
};

/// Carries serialized calls to one service or hub.
class RpcInvoker : public RefCounted {
 public:
  virtual Task<Bytes> InvokeAsync(const char* operation, OperationMark mark, Bytes request) = 0;
  /// The same, and the call succeeds only once `decode` has read its answer. An invoker with filters reads it inside
  /// them, so that they see an answer that cannot be read as a failed call, of status `RpcStatus::DataLoss`.
  virtual Task<Bytes> InvokeAndDecodeAsync(const char* operation, OperationMark mark, Bytes request,
                                           AnswerDecoder decode);
  /// One whose calls tell the filters that their caller handles `statuses` itself. A hub has no filters.
  virtual Ref<RpcInvoker> Handling(std::vector<int> statuses) { return this; }
  /// One whose calls tell the filters that the player did not ask for them (`CallOptions::IsQuiet`).
  virtual Ref<RpcInvoker> Quietly() { return this; }
  /// The path by which the filters know a call of `operation`.
  virtual std::string MethodPath(const char* operation) const { return operation; }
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
    return MessagePack::DeserializePack<Arguments...>(body);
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

/// What a call yields whose read-back hands on what it read (`Operation::ReadingBack`): the call's result, or, when
/// its answer was lost after the server made it, the value that the read-back found.
template <class R, class V>
class ReadBackAnswer {
 public:
  static ReadBackAnswer Of(R result) {
    ReadBackAnswer answer;
    answer._result.emplace(std::move(result));
    return answer;
  }
  static ReadBackAnswer Found(V value) {
    ReadBackAnswer answer;
    answer._found.emplace(std::move(value));
    return answer;
  }

  bool IsReadBack() const { return _found.has_value(); }
  /// Fails unless read back.
  const V& ReadBack() const {
    if (!_found) throw InvalidOperationError("The call was answered, not read back");
    return *_found;
  }
  /// Fails if read back.
  const R& Value() const {
    if (!_result) throw InvalidOperationError("The call was read back, not answered");
    return *_result;
  }
  const R& operator*() const { return Value(); }
  const R* operator->() const { return &Value(); }

 private:
  std::optional<R> _result;
  std::optional<V> _found;
};

template <class Signature>
struct Operation;
template <class Code, class Signature>
struct HandlingOperation;
template <class Call, class ReadBack, class Signature>
struct ReadingBackOperation;
template <class Signature>
struct QuietOperation;

namespace Detail {

template <class T>
constexpr bool IsTask = false;
template <class T>
constexpr bool IsTask<Task<T>> = true;

/// What a read-back that hands on a value yields, if it does.
template <class T>
struct FoundValue {
  using Type = void;
};
template <class T>
struct FoundValue<Task<std::optional<T>>> {
  using Type = T;
};

/// Runs `readBack` after a call that failed other than by cancellation, and then throws the failure; a read-back that
/// yields true says that the server has made the call all the same, which then yields nothing instead, and one that
/// yields a value says so with what it found, which the call then yields instead.
template <class Result, class ReadBack>
auto ReadBackAfterLossAsync(Task<Result> call, ReadBack readBack) {
  using Found = decltype(readBack());
  static_assert(IsTask<Found>, "A read-back is a coroutine: [this] { return ReloadAsync(); }");
  using Value = typename FoundValue<Found>::Type;
  if constexpr (!std::is_void_v<Value>) {
    static_assert(!std::is_void_v<Result>, "A call without a result that may have been made reads back with Task<>");
    return [](Task<Result> call, ReadBack readBack) -> Task<ReadBackAnswer<Result, Value>> {
      const auto outcome = co_await call.Settled();
      if (outcome.IsFaulted()) {
        if (auto found = co_await readBack()) co_return ReadBackAnswer<Result, Value>::Found(std::move(*found));
      }
      co_return ReadBackAnswer<Result, Value>::Of(outcome.Result());
    }(std::move(call), std::move(readBack));
  } else if constexpr (std::is_same_v<Found, Task<bool>>) {
    static_assert(!std::is_void_v<Result>, "A call without a result that may have been made reads back with Task<>");
    return [](Task<Result> call, ReadBack readBack) -> Task<std::optional<Result>> {
      const auto outcome = co_await call.Settled();
      if (outcome.IsFaulted() && co_await readBack()) co_return std::nullopt;
      co_return outcome.Result();
    }(std::move(call), std::move(readBack));
  } else {
    return [](Task<Result> call, ReadBack readBack) -> Task<Result> {
      const auto outcome = co_await call.Settled();
      if (outcome.IsFaulted()) co_await readBack();
      co_return outcome.Result();
    }(std::move(call), std::move(readBack));
  }
}

}  // namespace Detail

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

  /// The same call for a caller that handles the refusals `codes` itself: it yields an `Answer`, the result or one of
  /// them, and the request pipeline explains any other failure and throws it, as it does for every call.
  ///
  ///   const auto claim = co_await client.ClaimAsync.Handling(ApiStatusCode::DeliveryPresentMismatched)(ids);
  ///   if (claim.Is(ApiStatusCode::DeliveryPresentMismatched)) co_return co_await LeaveForDeliveryAsync();
  ///   Show(*claim);
  template <class Code, class... Codes>
  HandlingOperation<Code, R(Arguments...)> Handling(Code code, Codes... codes) const {
    std::vector<Code> handled{code, static_cast<Code>(codes)...};
    std::vector<int> statuses;
    for (const Code each : handled) statuses.push_back(static_cast<int>(each));
    return {{Target.Invoker->Handling(std::move(statuses)), Target.Name, Target.Mark}, std::move(handled)};
  }

  /// The same call for a spend whose answer may be lost after the server has made it: the answer never came, or came
  /// spoilt. Should the call fail, the request pipeline has explained it and retried it as the player chose, with the
  /// same request token; then `readBack` reads what the server holds, so that the screen shows the spend as made or
  /// not, and the failure goes on to the caller. A read-back that yields true finds the spend made, and the call then
  /// yields an empty `std::optional` instead of failing; one that yields a value finds it made and hands on what it
  /// read, in a `ReadBackAnswer`. Beside `Handling`, it goes last.
  ///
  ///   co_await client.ExchangeAsync.ReadingBack([this] { return ResyncAsync(); })(master->Id, count);
  ///   const auto bought = co_await client.BuyItemAsync.ReadingBack([data] { return IsBoughtAsync(data); })(data->Id);
  ///   if (!bought) co_return true;  // made, as the record read back shows
  ///   const auto chosen = co_await client.ChooseAsync.ReadingBack([id] { return FindChosenAsync(id); })(id, index);
  ///   if (chosen.IsReadBack()) co_return chosen.ReadBack();  // Task<std::optional<Ref<Member>>>: made, as it left
  ///   them
  template <class ReadBack>
  ReadingBackOperation<Operation, ReadBack, R(Arguments...)> ReadingBack(ReadBack readBack) const {
    return {*this, std::move(readBack)};
  }

  /// The same call for a look that the player did not ask for, such as one made now and then while a screen stays: the
  /// request pipeline shows nothing of it, blocks no touch for it and holds none of the player's calls behind it. It
  /// yields the result, or nothing when the call failed, which nobody is told of.
  ///
  ///   const auto invitations = co_await client.GetPrivateRoomInvitationsAsync.Quietly()();
  ///   if (!invitations) co_return;  // the next look asks again
  QuietOperation<R(Arguments...)> Quietly() const { return {{Target.Invoker->Quietly(), Target.Name, Target.Mark}}; }

  /// The call made ready as it would go, and not sent, such as a finish that the device keeps before it goes: the
  /// filters would see this path and this body.
  ///
  ///   const PackedCall finish = client.FinishAsync.Packed(request);  // "ILiveService/FinishAsync"
  PackedCall Packed(Arguments... arguments) const {
    return {Target.Invoker->MethodPath(Target.Name), PackArguments(arguments...)};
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

/// The refusal half of an `Answer`: which of the handled refusals the server gave, if any.
template <class Code>
class Refusable {
 public:
  bool IsRefused() const { return _refusal.has_value(); }
  bool Is(Code code) const { return _refusal == code; }
  /// Fails unless refused.
  Code Refusal() const {
    if (!_refusal) throw InvalidOperationError("The call was not refused");
    return *_refusal;
  }

 protected:
  std::optional<Code> _refusal;
};

/// What a call yields to a caller that handles some of its refusals (`Operation::Handling`): its result, or the one of
/// those refusals that the server gave.
template <class T, class Code>
class Answer : public Refusable<Code> {
 public:
  static Answer Of(T value) {
    Answer answer;
    answer._value.emplace(std::move(value));
    return answer;
  }
  static Answer Refused(Code code) {
    Answer answer;
    answer._refusal = code;
    return answer;
  }

  /// Fails if refused.
  const T& Value() const {
    if (this->_refusal) {
      throw InvalidOperationError(Format("The call was refused with {0}", static_cast<int>(*this->_refusal)));
    }
    return *_value;
  }
  const T& operator*() const { return Value(); }
  const T* operator->() const { return &Value(); }

 private:
  std::optional<T> _value;
};

/// The answer of a call without a result: nothing, or a refusal.
template <class Code>
class Answer<void, Code> : public Refusable<Code> {
 public:
  static Answer Of() { return {}; }
  static Answer Refused(Code code) {
    Answer answer;
    answer._refusal = code;
    return answer;
  }
};

/// An operation whose caller handles some refusals. See `Operation::Handling`.
template <class Code, class R, class... Arguments>
struct HandlingOperation<Code, R(Arguments...)> {
  Task<Answer<R, Code>> operator()(Arguments... arguments) const {
    return SortAsync(Operation<R(Arguments...)>{Target}(std::move(arguments)...), Handled);
  }

  static Task<Answer<R, Code>> SortAsync(Task<R> call, std::vector<Code> handled) {
    const auto outcome = co_await call.Settled();
    if (const auto* refusal = outcome.template FailureAs<RpcException>()) {
      for (const Code code : handled) {
        if (refusal->Is(code)) co_return Answer<R, Code>::Refused(code);
      }
    }
    if constexpr (std::is_void_v<R>) {
      outcome.Result();
      co_return Answer<R, Code>::Of();
    } else {
      co_return Answer<R, Code>::Of(outcome.Result());
    }
  }

  /// See `Operation::ReadingBack`.
  template <class ReadBack>
  ReadingBackOperation<HandlingOperation, ReadBack, Answer<R, Code>(Arguments...)> ReadingBack(
      ReadBack readBack) const {
    return {*this, std::move(readBack)};
  }

  Detail::OperationTarget Target;
  std::vector<Code> Handled;
};

/// A call that reads back what the server holds after a lost answer. See `Operation::ReadingBack`.
template <class Call, class ReadBack, class R, class... Arguments>
struct ReadingBackOperation<Call, ReadBack, R(Arguments...)> {
  auto operator()(Arguments... arguments) const {
    return Detail::ReadBackAfterLossAsync(Task<R>(Inner(std::move(arguments)...)), Back);
  }

  Call Inner;
  ReadBack Back;
};

/// A call that the player did not ask for. See `Operation::Quietly`.
template <class R, class... Arguments>
struct QuietOperation<R(Arguments...)> {
  static_assert(!std::is_void_v<R>, "A quiet call is a look, which has an answer");

  Task<std::optional<R>> operator()(Arguments... arguments) const {
    return SettleAsync(Operation<R(Arguments...)>{Target}(std::move(arguments)...));
  }

  static Task<std::optional<R>> SettleAsync(Task<R> call) {
    const auto outcome = co_await call.Settled();
    if (outcome.template FailureAs<RpcException>()) co_return std::nullopt;
    co_return outcome.Result();
  }

  Detail::OperationTarget Target;
};

/// Base of a unary service's declaration. A client is a cheap value, and its calls outlive it.
template <class Self>
struct Service {
  Ref<RpcInvoker> Invoker;
};

}  // namespace Engine
