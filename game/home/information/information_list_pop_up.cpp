/*
 * Fetches the published news once and spreads it over three tabs, each with its own list and
 * unread badge. The fetched items stay in `_items`, and each tab filters them by mode when it is
 * first selected. Read marks live in InformationSaveData, so after a change the cells and badges
 * are redrawn from there. Picking an item either follows its link or opens it in a popup of its
 * own.
 */
#include "game/home/information/information_list_pop_up.h"

#include "game/app/api_client.h"
#include "game/app/extensions/published_files.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/sound/sound_player.h"
#include "game/home/information/information_pop_up.h"
#include "game/home/information/information_save_data.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/navigation/tab.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/home_service.h"

namespace Game {

namespace {

const Route route = Route::ToPopup<InformationListPopUp>(Routes::InformationList.Target);

// Puts each item under exactly one tab. A category other than Bug or Contents falls to the
// notices, so a newly added one would appear there too.
InformationListMode ModeOf(const Ref<Information>& item) {
  if (item->Category == InformationCategory::Bug) return InformationListMode::Bug;
  return item->Category == InformationCategory::Contents ? InformationListMode::Contents
                                                         : InformationListMode::Information;
}

}  // namespace

/// A news item's banner; a feature's cell has nothing else.
class InformationListCell : public SelectableListItemViewBase<Ref<Information>> {
  COMPONENT(InformationListCell, SelectableListItemViewBase);

 public:
  // Sets the parts both on and off, so nothing remains from an item shown before. The banner loads
  // on its own and does not hold up the title or badge, and the two optional parts are skipped in
  // a cell that lacks them.
  void UpdateData(const Ref<Information>& item) override {
    const bool hasBanner = IsPublished(item->BannerUrl);
    _banner->SetActive(hasBanner);
    if (hasBanner) BindAsync(item->BannerUrl, _banner).Forget();
    if (_titleView) _titleView->SetData(item);
    if (_newBadge) _newBadge->SetActive(!InformationSaveData::Load()->IsRead(item));
  }

 private:
  Ref<RawImage> _banner;
  OptionalRef<InformationTitleView> _titleView;
  OptionalRef<GameObject> _newBadge;
};

/// The news of one tab.
class InformationListView : public SelectableVerticalGridListManager<InformationListCell, Ref<Information>> {
  COMPONENT(InformationListView, SelectableVerticalGridListManager);
};

REGISTER(InformationListCell, _banner, _titleView, _newBadge);
REGISTER(InformationListView);
REGISTER(InformationListPopUp, _tab, _views, _newBadges);

// The request starts before the popup opens and is awaited afterwards, so loading and opening
// overlap. Tabs react only once the items have arrived.
Task<> InformationListPopUp::ShowAsync() {
  SetTitle(GameText::Information);
  const Toggles tabs = _tab->Create<InformationListMode>();
  const auto request = ApiClient::Create<IHomeService>().GetAllInformationAsync();
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();

  _items = co_await request;
  // Runs ahead of the destroyed check, so read marks of withdrawn items are dropped even if the
  // player closed the popup during the request.
  InformationSaveData::Load()->RemoveOld(_items);
  if (IsDestroyed()) co_return;
  for (const auto& view : _views) {
    AddSE(view->OnSelected()).Subscribe(this, [this](const Ref<Information>& item) { return OpenItemAsync(item); });
  }
  UpdateBadges();
  // The tab's index serves as mode and as position in `_views`, so tabs, enum values and views
  // must keep the same order: index 2 is Contents and shows `_views[2]`.
  OnSelectChanged(tabs).Subscribe(this, [this](int index) {
    const auto mode = static_cast<InformationListMode>(index);
    const auto items = GetFilteredInformation(mode);
    // Selecting the features tab counts as reading it: with two unread features, both are marked
    // and the badge goes out without either being opened.
    if (mode == InformationListMode::Contents) MarkAsRead(items);
    for (const auto& view : _views) view->SetActive(view == _views[index]);
    // A list that already has items is kept when the player returns to its tab.
    if (_views[index]->DataList().IsEmpty()) _views[index]->SetList(items);
  });
}

Array<Ref<Information>> InformationListPopUp::GetFilteredInformation(InformationListMode mode) const {
  return _items.Where([mode](const auto& item) { return ModeOf(item) == mode; });
}

// The marks are saved first, because the cells and badges redrawn after it read them back from the
// save data.
void InformationListPopUp::MarkAsRead(const Array<Ref<Information>>& items) {
  InformationSaveData::Load()->MarkAsRead(items);
  for (const auto& view : _views) view->UpdateViews();
  UpdateBadges();
}

// Needs one badge object per mode, placed at the mode's number.
void InformationListPopUp::UpdateBadges() {
  const auto saved = InformationSaveData::Load();
  for (const InformationListMode mode : EnumHelper::GetValues<InformationListMode>()) {
    const bool hasUnread = GetFilteredInformation(mode).Any([&](const auto& item) { return !saved->IsRead(item); });
    _newBadges[ToInt(mode)]->SetActive(hasUnread);
  }
}

// The item is marked before anything opens, so it stays read even when its link leads away from
// this list. A link to a scene closes the list, while other links leave it open; the item's popup
// closes it likewise once it loads a scene.
Task<> InformationListPopUp::OpenItemAsync(Ref<Information> item) {
  MarkAsRead({item});
  if (!item->CustomHref.empty()) {
    const auto link = CustomHrefCommand::Create(item->CustomHref);
    link.Execute();
    if (link.HrefType == CustomHrefType::Scene) co_await HideAsync();
    co_return;
  }
  const auto popup = co_await PopupCreator::CreateAsync<InformationPopUp>();
  popup->OnLoadScene().Subscribe(this, [this] { return HideAsync(); });
  co_await popup->ShowAsync(item);
}

}  // namespace Game
