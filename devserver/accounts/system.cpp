#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/frame/web_pages.h"
#include "engine/core/format.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/system_service.h"

namespace DevServer {
namespace {

/// The latest things that players have reported doing.
struct ActionLog : RefCounted {
  static constexpr int Capacity = 200;
  Array<std::pair<ActionLogType, std::int64_t>> Entries;
  RECORD(ActionLog, Entries);
};
DEFINE_RECORD(ActionLog);

}  // namespace

// The response base is all that a ping is for.
HANDLE(ISystemService, PingAsync) {}

// The questionnaire and every other page are the server's own.
HANDLE(ISystemService, GetRedirectUrlAsync, NullableString key) {
  if (key == "review-survey") return call.Host.PagesUrl() + "/survey?player={0}";
  return WebPage::Exists(key) ? call.Host.PagesUrl() + "/" + key : "";
}

HANDLE(ISystemService, GetUrlParameterAsync, NullableString key) {
  // The server's own pages, such as a championship's entry page, which the tables address from here.
  if (key == "PagesUrl") return call.Host.PagesUrl();
  if (key == "Nickname") return EscapeUrl(call.Me().User()->Profile->Nickname);
  Require(key == "Level");
  return ToString(call.Me().User()->Profile->Level->Value);
}

HANDLE(ISystemService, SendActionLogAsync, ActionLogType type, std::int64_t id) {
  const Ref<ActionLog> log = call.Common<ActionLog>();
  log->Entries.Add({type, id});
  log->Entries = log->Entries.TakeLast(ActionLog::Capacity);
}

CONTROL_COMMAND(ShowActions, "actions") {
  return Join("\n", call.Common<ActionLog>()->Entries.Select(
                        [](const auto& entry) { return Format("{0} {1}", entry.first, entry.second); }));
}

}  // namespace DevServer
