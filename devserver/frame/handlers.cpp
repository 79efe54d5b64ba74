/*
 * Holds the one registry of operations, hooks, tickers, commands and pages. The macros of the
 * header fill it while static objects are initialised, and the server looks its handlers up in it
 * by name or method id. The registering functions return true only so that a static bool can be
 * initialised with the call.
 */
#include "devserver/frame/handlers.h"

namespace DevServer {

// Built on first use, so that registrations work in whatever order the source files' static
// objects are initialised.
Handlers& Handlers::All() {
  static Handlers all;
  return all;
}

bool Handlers::AddOperation(const char* service, const char* name, Operation handler) {
  All().Operations.GetOrAdd(service).Add(HubMethodId(name), handler);
  return true;
}

bool Handlers::AddAnswerHook(AnswerHook hook) {
  All().AnswerHooks.Add(hook);
  return true;
}

bool Handlers::AddRefusal(const char* hub, const char* name, Refusal refusal) {
  All().Refusals.GetOrAdd(hub).Add(HubMethodId(name), refusal);
  return true;
}

bool Handlers::AddTicker(Ticker ticker) {
  All().Tickers.Add(ticker);
  return true;
}

bool Handlers::AddCommand(const char* usage, decltype(Command::Run) run) {
  // The usage's first word is the key: "device-ban [DEVICE_ID] (every call..." is found as
  // "device-ban".
  All().Commands.Add(Split(usage, ' ').First(), {usage, run});
  return true;
}

// The bracket test comes before the count and the bar test after it: "[a|b]" adds nothing, while
// "a|b" counts as one word and ends the loop.
int Handlers::Command::WordsNeeded() const {
  int needed = 0;
  for (const std::string& word : Split(Usage, ' ', true).Skip(1)) {
    if (word.starts_with('[') || word.starts_with('(')) break;
    ++needed;
    if (Contains(word, "|")) break;
  }
  return needed;
}

std::string Handlers::CommandList() const {
  return "Each command that concerns a player acts on the account that signed in last (\"user\" shows it, \"accounts "
         "list\" all of them); \"as ID COMMAND...\" acts on the account of that id instead. The commands are:\n" +
         Join("\n", Commands.Values().Select([](const Command& known) { return known.Usage; }).Order());
}

bool Handlers::AddPage(const char* name, Page page) {
  All().Pages.Add(name, page);
  return true;
}

// An unknown service and an unknown method of a known one end in the same refusal.
Handlers::Operation Handlers::Find(const std::string& service, int methodId) const {
  const Map<int, Operation>* operations = Operations.Find(service);
  if (const Operation* handler = operations ? operations->Find(methodId) : nullptr) return *handler;
  throw RpcException(RpcStatus::Unimplemented, "The dev server does not handle this operation of " + service + ".");
}

}  // namespace DevServer
