#pragma once

#include "devserver/frame/call.h"
#include "devserver/frame/http_port.h"
#include "engine/rpc/hub.h"

/// Defines and registers the handler of a service's or hub's operation. The parameters must be those declared; the
/// body also sees `Call& call`.
///
///   HANDLE(IUserService, EditCommentAsync, NullableString comment) {
///     Require(Utf16Length(comment) <= GetValue(CommonValueType::CommentMaxLength),
///     ApiStatusCode::StringLengthNotCorrect); call.Me().User()->Profile->Comment = comment;
///   }
#define HANDLE(Service, Name, ...)                                                                                    \
  static decltype(Service::Name)::Result Service##_##Name(Call& call __VA_OPT__(, ) __VA_ARGS__);                     \
  static const bool Service##_##Name##_IsRegistered = ::DevServer::Handlers::AddOperation(                            \
      #Service, #Name,                                                                                                \
      [](Call& call, ByteSpan request) { return decltype(Service::Name)::Serve(&Service##_##Name, call, request); }); \
  static decltype(Service::Name)::Result Service##_##Name(Call& call __VA_OPT__(, ) __VA_ARGS__)

/// What the server does when it refuses a hub's operation, planned by "fail" or its handler's own: the state that a
/// refusal leaves, which a handler skipped by a planned refusal would otherwise never set. The body sees `call`.
#define ON_HUB_REFUSAL(Hub, Name)                                              \
  static void Hub##_##Name##_Refused(Call& call);                              \
  static const bool Hub##_##Name##_RefusalIsRegistered =                       \
      ::DevServer::Handlers::AddRefusal(#Hub, #Name, &Hub##_##Name##_Refused); \
  static void Hub##_##Name##_Refused(Call& call)

/// Runs after the handler of every unary call of a signed-in `account`: the place to fill in badges and cleared
/// missions.
#define ON_EVERY_ANSWER(Name)                                                         \
  static void Name(Call& call, const Account& account);                               \
  static const bool Name##IsRegistered = ::DevServer::Handlers::AddAnswerHook(&Name); \
  static void Name(Call& call, const Account& account)

/// Runs on the handlers' thread about twenty times a second, for what must happen when nobody calls, such as a room's
/// deadline. The body sees `call`, whose `Now` is the moment of the tick.
#define ON_EVERY_TICK(Name)                                                       \
  static void Name(Call& call);                                                   \
  static const bool Name##IsRegistered = ::DevServer::Handlers::AddTicker(&Name); \
  static void Name(Call& call)

/// Defines a command of the control port, and so a `server` step of the driver. The first word of `usage` is its name.
/// The body sees `call` and the `arguments` after the name, and returns the reply; given fewer words than the usage
/// needs before its first in brackets, the command is not run, and its usage is the answer.
#define CONTROL_COMMAND(Name, usage)                                                      \
  static std::string Name(Call& call, const Array<std::string>& arguments);               \
  static const bool Name##IsRegistered = ::DevServer::Handlers::AddCommand(usage, &Name); \
  static std::string Name(Call& call, const Array<std::string>& arguments)

/// Defines a page that a browser opens at /pages/NAME on the HTTP port and that reads or changes the accounts, as an
/// outside service's sign-in page would (a page written from its query alone is a `WebPage`). The body sees `call` and
/// the `query`, and returns a `PageAnswer`; a refusal shows the status's words.
#define ACCOUNT_PAGE(Name, name)                                                      \
  static PageAnswer Name(Call& call, const Map<std::string, std::string>& query);     \
  static const bool Name##IsRegistered = ::DevServer::Handlers::AddPage(name, &Name); \
  static PageAnswer Name(Call& call, const Map<std::string, std::string>& query)

namespace DevServer {

/// Everything that features have registered from their own files.
struct Handlers {
  using Operation = Bytes (*)(Call& call, ByteSpan request);
  using AnswerHook = void (*)(Call& call, const Account& account);
  using Ticker = void (*)(Call& call);
  using Refusal = void (*)(Call& call);
  struct Command {
    std::string Usage;
    std::string (*Run)(Call& call, const Array<std::string>& arguments);
    /// The words that its usage names before the first that may be left out, a choice such as "pay|defer" counting as
    /// one and ending them: "fail REFUSAL|Unavailable [OPERATION]" needs one, "clock [+1d]" none.
    int WordsNeeded() const;
  };

  static Handlers& All();
  static bool AddOperation(const char* service, const char* name, Operation handler);
  static bool AddAnswerHook(AnswerHook hook);
  static bool AddTicker(Ticker ticker);
  static bool AddRefusal(const char* hub, const char* name, Refusal refusal);
  static bool AddCommand(const char* usage, decltype(Command::Run) run);
  using Page = PageAnswer (*)(Call& call, const Map<std::string, std::string>& query);
  static bool AddPage(const char* name, Page page);

  /// What `help` answers: how the commands choose their account, and each command's usage. A program that has these
  /// handlers knows it without a running server.
  std::string CommandList() const;

  /// Refuses the call as unimplemented when there is no handler. A hub knows its operations by their ids alone.
  Operation Find(const std::string& service, int methodId) const;

  /// By service, then by `HubMethodId` of the operation's name.
  Map<std::string, Map<int, Operation>> Operations;
  Array<AnswerHook> AnswerHooks;
  Array<Ticker> Tickers;
  /// By hub, then by `HubMethodId` of the operation's name.
  Map<std::string, Map<int, Refusal>> Refusals;
  Map<std::string, Command> Commands;
  Map<std::string, Page> Pages;
};

/// An enumerator of a control command's argument, by identifier in any case or by number.
template <class E>
E EnumArgument(const std::string& text) {
  if (const auto value = ParseEnum<E>(text, true)) return *value;
  throw ArgumentError(text + " is no " + DescribeEnum(E()).Name() + ".");
}

}  // namespace DevServer
