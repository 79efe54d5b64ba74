#include "game/cards/growth/limit_break_result_popup.h"

#include "game/cards/growth/level_upgrade_presenters.h"
#include "game/masters/cards/card_master.h"
#include "game/screen.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_views.h"

namespace Game {

REGISTER(LimitBreakResultPopup, _cardIcon, _message, _beforeMaxLevelText, _afterMaxLevelText, _parameterView);

Task<> LimitBreakResultPopup::ShowAsync(Ref<Card> before, Ref<Card> after, std::function<void()> onClose) {
  SetTitle(GameText::LimitBreakResult);
  _cardIcon->SetDataAsync(after, CardIcon::Settings::NoDetail).Forget();
  _message->SetText(GameText::ParameterUp.Format(after->Master()->GetCardAndCharacterName()));
  SetInt(_beforeMaxLevelText, before->MaxLevel());
  SetInt(_afterMaxLevelText, after->MaxLevel());
  _parameterView->SetData(before, after);

  const auto close = co_await AddCloseButtonAsync();
  close->OnClick().Subscribe(this, onClose);
  const auto train = co_await AddCloseButtonAsync(GameText::Training, true);
  train->OnClick().Subscribe(this, [after] { LoadCardSceneAsync<CardUpgradePresenter>(after).Forget(); });
  co_await Base::ShowAsync();
  co_await WaitHideAsync();
}

}  // namespace Game
