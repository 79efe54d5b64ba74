/*
 * Two banners and a cut-in tell the player by how much a live's rewards were multiplied. Both
 * SetData methods read the same BoostMultiplier and split the cases by StockUseInfo: with it the
 * event item banner may show, without it the voltage banner, so filling both from one result never
 * shows them together. SetSpentPoints fills the voltage banner from plain numbers instead.
 */
#include "game/live_result/exp/live_result_boost_views.h"
#include "game/live/live_mode.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_result_data.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "pumice/extensions/animation_extensions.h"

namespace Game {

REGISTER(LiveResultRewardEventBoostView, _multiplier, _text, _icon);
REGISTER(LiveResultRewardVoltageBoostView, _count, _multiplier, _eachCount);
REGISTER(LiveResultBoostRewardCutIn, _voltageCountText, _boostMultiplierText, _boostAnimation);

void LiveResultRewardEventBoostView::SetData(const LiveResultData& data) {
  const int multiplier = data.LiveResult->BoostMultiplier;
  const LiveStartInfo& info = *data.LiveStartInfo;
  SetActive(multiplier > 1 && data.StockUseInfo && info.Mode().Results(info).ShowsEventBoost);
  // Everything below reads StockUseInfo, which is known to exist only when the banner was switched
  // on.
  if (!IsActiveSelf()) return;

  const Ref<StockMaster> stock = data.StockUseInfo->StockMaster;
  _multiplier->SetText(GameText::XTimesWithExclamation.Format(multiplier));
  // UseAmount counts for a single multiple: with a multiplier of 3 and a UseAmount of 10 the text
  // shows 30.
  _text->SetText(GameText::EventStockUseNum.Format(stock->Name, multiplier * data.StockUseInfo->UseAmount));
  BindAsync(stock->GetFramelessIconAsync(), _icon).Forget();
}

void LiveResultRewardVoltageBoostView::SetData(const LiveResultData& data) {
  const int multiplier = data.LiveResult->BoostMultiplier;
  SetActive(multiplier > 1 && !data.StockUseInfo);
  SetInt(_count, multiplier);
  _multiplier->SetText(GameText::XTimesWithExclamation.Format(multiplier));
}

void LiveResultRewardVoltageBoostView::SetSpentPoints(int count, float each, float total) {
  SetActive(total > 1);
  SetInt(_count, count);
  SetActiveFromParent(_eachCount, true);
  // One decimal at least and two at most, so 2 is written as 2.0 and 1.25 stays 1.25.
  _eachCount->SetText(ToString(each, "0.0#"));
  _multiplier->SetText(GameText::XTimesWithExclamation.Format(ToString(total, "0.0#")));
}

Task<> LiveResultBoostRewardCutIn::ShowAsync(int multiplier) {
  // Leaves before the texts and the sound, so an unboosted live passes without a pause.
  if (multiplier < 2) co_return;
  SetInt(_voltageCountText, multiplier);
  SetInt(_boostMultiplierText, multiplier);
  SoundPlayer::Play(OutgameSE::CutinIn);
  co_await PlayAndWaitFinishedAsync(_boostAnimation);
  SetActive(false);
}

}  // namespace Game
