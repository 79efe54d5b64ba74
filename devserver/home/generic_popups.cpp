/*
 * Serves popups from a JSON table held in the code. Both home service handlers look an id up with
 * FindPopup and refuse an unknown one with DataError. StartNotice uses the same lookup, with the
 * id that the `start-notice` command last stored in the common record.
 */
#include "devserver/home/generic_popups.h"

#include "devserver/frame/handlers.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/home_service.h"

namespace DevServer {
namespace {

/// By id. Links open them: "popup:GenericPopup,1".
constexpr char Popups[] = R"({
  "1": {
    "Title": "Velk Tessolarへようこそ",
    "Contents": [
      {"Type": "Image", "Data": "ondemand/information/welcome.jpg"},
      {"Type": "Text", "Data": "6つのユニットと一緒に、フロアを沸かせましょう！\n最新情報は<color=#27E0F5><link=external:[PagesUrl]/site?player=[PlayerId]&level=[Level]>公式サイト</link></color>でお知らせしています。"}
    ],
    "Buttons": [{"Text": "閉じる"}, {"Text": "ホームへ", "CustomHref": "scene:Home", "IsPrimary": true}]
  },
  "2": {
    "Title": "メンテナンスのお知らせ",
    "Contents": [{"Type": "Text", "Data": "明日の14:00から17:00まで、メンテナンスを行います。\nメンテナンス中はゲームをプレイできません。"}]
  }
})";

// The table's keys are strings, hence the conversion of the id. An id that is not in it gives
// null, which callers must check. The JSON is parsed on every call.
Ref<GenericPopupData> FindPopup(std::int64_t id) {
  return JsonSerializer::Deserialize<Map<std::string, Ref<GenericPopupData>>>(Popups).GetValueOrDefault(
      std::to_string(id));
}

// The starting 0 matches no key of the table, so there is no notice until one is chosen, and
// `start-notice 0` takes it away again.
struct StartNoticeChoice : RefCounted {
  std::int64_t PopupId = 0;
  RECORD(StartNoticeChoice, PopupId);
};
DEFINE_RECORD(StartNoticeChoice);

}  // namespace

Ref<GenericPopupData> StartNotice(Call& call) { return FindPopup(call.Common<StartNoticeChoice>()->PopupId); }

HANDLE(IHomeService, GetGenericPopupDataAsync2, std::int64_t id, GenericPopupDataCategory category) {
  const Ref<GenericPopupData> popup = FindPopup(id);
  Require(popup && category == GenericPopupDataCategory::Normal, ApiStatusCode::DataError);
  return popup;
}

/// The older form of the call, which knows only the popups of the normal category.
HANDLE(IHomeService, GetGenericPopupDataAsync, std::int64_t id) {
  const Ref<GenericPopupData> popup = FindPopup(id);
  Require(popup != nullptr, ApiStatusCode::DataError);
  return popup;
}

CONTROL_COMMAND(SetStartNotice, "start-notice POPUP_ID") {
  call.Common<StartNoticeChoice>()->PopupId = ParseLong(arguments[0]);
  return "";
}

}  // namespace DevServer
