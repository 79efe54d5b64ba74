/*
 * Shows the raised level cap and parameters, counting up from the old values, and reports which of
 * two buttons closed the popup. The text and the buttons are set up first, then the popup opens,
 * and only then does the count run.
 */
#include "game/cards/growth/limit_break_result_popup.h"

#include "engine/animation/ease.h"
#include "game/app/extensions/text_extensions.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_views.h"

namespace Game {

REGISTER(LimitBreakResultPopup, _cardIcon, _message, _beforeMaxLevelText, _afterMaxLevelText, _parameterView);

namespace {

/// The new maximum level and parameters count up once the popup stands.
constexpr float CountUpSeconds = 0.6f;

}  // namespace

Task<bool> LimitBreakResultPopup::ShowAsync(Ref<Card> before, Ref<Card> after) {
  SetTitle(GameText::LimitBreakResult);
  _cardIcon->SetDataAsync(after, CardIcon::Settings::NoDetail).Forget();
  _message->SetText(GameText::ParameterUp.Format(after->Master()->GetCardAndCharacterName()));
  SetInt(_beforeMaxLevelText, before->MaxLevel());
  _parameterView->SetData(before, after);
  // At progress 0.5, a cap going from 40 to 50 reads 45. Rounding keeps the steps whole and ends
  // exactly on the new cap.
  const auto countUp = [this, from = before->MaxLevel(), to = after->MaxLevel()](float progress) {
    SetInt(_afterMaxLevelText, from + std::lround(progress * static_cast<float>(to - from)));
    _parameterView->SetProgress(progress);
  };
  countUp(0);

  const auto close = co_await AddCloseButtonAsync();
  const auto train = co_await AddCloseButtonAsync(GameText::Training, true);
  // Both buttons are listened to before the popup opens, so a press during the opening still
  // counts. The index of the winner is the answer: 0 closes, 1 trains.
  const auto answer = WhenAny(close->OnClick().FirstAsync(), train->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  Tween::Value(this, 0, 1, CountUpSeconds, countUp).SetEase(Ease::OutCubic);
  const bool isTraining = co_await answer == 1;
  co_await WaitHideAsync();
  co_return isTraining;
}

}  // namespace Game
