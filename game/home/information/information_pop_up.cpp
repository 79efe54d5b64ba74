/*
 * Shows a single news item and offers two routes to it, one from a link with an id and one from
 * code that already holds the item. Both meet in ShowItemAsync, which records the item as read
 * before the popup appears.
 */
#include "game/home/information/information_pop_up.h"

#include "game/app/action_log.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/home/home_notify_icons_view.h"
#include "game/home/information/information_save_data.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/services/home_service.h"

namespace Game {

namespace {

// The mark has to precede the refresh, or home's icons would still count this item as unread.
Task<> ShowItemAsync(Ref<Information> item) {
  InformationSaveData::Load()->MarkAsRead({item});
  HomeNotifyIconsView::RefreshIfShown();
  co_await ShowPopupAsync<InformationPopUp>(item);
}

// The first parameter is the item's id as decimal text: "123" requests item 123. The link must
// therefore carry at least one parameter.
Task<> OpenLinkedItemAsync(Route::Parameters parameters) {
  co_await ShowItemAsync(co_await ApiClient::Create<IHomeService>().GetInformationAsync(ParseLong(parameters[0])));
}

const Route route("info", &OpenLinkedItemAsync);
const Route popupRoute(Routes::Information, &ShowItemAsync);

}  // namespace

REGISTER(InformationTitleView, _titleText, _categoryText, _dateText);

void InformationTitleView::SetData(const Ref<Information>& item) {
  _titleText->SetText(item->Title);
  _categoryText->SetText(EnumHelper::GetName(item->Category));
  _dateText->SetText(item->StartDate.ToString("yyyy/MM/dd HH:mm"));
}

REGISTER(InformationPopUp, _titleView);

// Does not mark the item as read; the callers do that beforehand. The log entry is sent without
// waiting, so a slow connection does not delay the popup.
Task<> InformationPopUp::ShowAsync(Ref<Information> item) {
  SetTitle(GameText::Information);
  _titleView->SetData(item);
  ActionLog::SendAsync(ActionLogType::Information, item->Id).Forget();
  return Base::ShowAsync(item->Contents, item->Buttons);
}

}  // namespace Game
