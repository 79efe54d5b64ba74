/*
 * Shows the notice with one of two texts, chosen by whether the box's end has already been
 * reached, and returns which button closed it. A box whose end equals the present moment counts as
 * ended.
 */
#include "game/home/daily_box_alert_popup.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(DailyBoxAlertPopup, _image, _descriptionText);

Task<bool> DailyBoxAlertPopup::ShowAsync(int purchaseItemId, Ref<HomeDailyBoxData> box) {
  SetTitle(GameText::Confirm);
  BindAsync(Format("ondemand/purchase/purchase_{0:000}.jpg", purchaseItemId), _image).Forget();
  _descriptionText->SetText(
      box->ExpireAt <= DateTimeHelper::Now()
          ? GameText::Expired.Format(box->Name)
          : GameText::SoonExpired.Format(DateTimeHelper::GetRemainString(box->ExpireAt), box->Name));
  const auto close = co_await AddCloseButtonAsync();
  const auto shop = co_await AddCloseButtonAsync(GameText::Check, /*isPrimary=*/true);
  // Both clicks are waited for before the popup is shown, so that neither is missed while it is
  // open. The index follows the argument order: 0 is close, 1 is the shop, hence the comparison
  // with 1 below.
  const auto answer = WhenAny(close->OnClick().FirstAsync(), shop->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  co_return co_await answer == 1;
}

}  // namespace Game
