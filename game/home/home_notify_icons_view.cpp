/*
 * Counts unread news and waiting presents on two icon buttons, and hands their clicks on to the
 * holder. The news count stays empty until SetInformationIds has been called.
 */
#include "game/home/home_notify_icons_view.h"

#include "game/app/sound/sound_player.h"
#include "game/home/information/information_save_data.h"
#include "game/ui/widgets/number_badge.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(HomeNotifyIconsView, _informationIconButton, _presentIconButton, _informationIconBadge, _presentIconBadge);

void HomeNotifyIconsView::RefreshIfShown() {
  // Does nothing when the current scene holds no such icons.
  if (const auto icons = SceneManager::CurrentScene()->GetComponentInChildren<HomeNotifyIconsView>()) icons->SetBadge();
}

Observable<> HomeNotifyIconsView::OnPushInformationIconButton() const {
  return AddSE(_informationIconButton->OnClick());
}
Observable<> HomeNotifyIconsView::OnPushPresentIconButton() const { return AddSE(_presentIconButton->OnClick()); }

void HomeNotifyIconsView::SetInformationIds(Array<int64_t> ids) {
  _informationIds = std::move(ids);
  SetBadge();
}

void HomeNotifyIconsView::SetBadge() {
  // Counts published ids that are not marked as read: with 1, 2 and 3 published and 2 and 9 read,
  // the badge shows 2. Read ids that are no longer published do not lower it.
  _informationIconBadge->SetUp(_informationIds.Except(InformationSaveData::Load()->ReadInformationIds.Items()).Count());
  _presentIconBadge->SetUp(NotificationType::Present);
}

}  // namespace Game
