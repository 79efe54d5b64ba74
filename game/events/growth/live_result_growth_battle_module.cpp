/*
 * Shows the growth battle's outcome inside the event results. LoadResultAsync, registered for
 * growth events, loads the module, and InitializeAsync then runs its stages one after another: the
 * enemy with the win or loss stamp, the score panel until it is closed, the popups, and the fade
 * out. The win or loss is worked out once at the start and passed on, so picture, stamp, rewards
 * and tips agree. Without an enemy the first stage is skipped.
 */
#include "game/events/growth/live_result_growth_battle_module.h"

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/events/growth/event_growth_overwrite.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/live/live_model.h"
#include "game/live/live_start_info.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/live_result/live_result_data.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {

REGISTER(LiveResultGrowthUserCard, _cardIcon, _totalPower, _overwriteBorder);
REGISTER(GrowthScoreDetailPopup, _cell);
REGISTER(LiveResultGrowthBattleModule, _battle, _normalLook, _collaboLook, _enemyImage, _enemyName, _winStamp,
         _loseStamp, _skipButton, _scorePanel, _score, _totalScore, _highScore, _detailButton, _closeButton,
         _userCards);

namespace {

using EnemyStatus = GrowthBattleEnemyMaster::EnemyClearStatus;

Task<> LoadResultAsync(LiveResultEventParts parts) {
  const auto data = parts.EventData.As<EventGrowthData>();
  // Results with other event data, or from a live without a growth battle, open nothing and end
  // the task at once, so the code behind this may use both unchecked.
  if (!data || !parts.Data->LiveStartInfo->GrowthInfo) co_return;
  co_await SceneManager::LoadModuleAsync<LiveResultGrowthBattleModule>(
      [parts, data](Ref<LiveResultGrowthBattleModule> module) {
        // A duration of zero or less still loads the enemy's pictures but skips the slide and the
        // stamp, and goes on to the scores.
        return module->InitializeAsync(parts.Master, data, parts.Data, parts.AnimeDuration > 0);
      });
}

const bool registered = LiveResultEventPresenter::RegisterModule(EventType::Growth, LoadResultAsync);

/// A card's total at its last level, limit break and skill level: what the training must pass to be kept.
int BorderOf(const Ref<Card>& card) {
  // Only the card's id goes in, so the member's own training does not shift the border.
  return Card::CreatePerfectCard(card->Id, false, CardIllustType::MaxLimitBreak)->GetParameters().Sum();
}

}  // namespace

void LiveResultGrowthUserCard::SetData(const Ref<Card>& card, int border) {
  const int total = card->GetParameters().Sum();
  SetInt(_totalPower, total);
  // Reaching the border is enough: with a border of 30,000, a total of 30,000 is coloured and
  // 29,999 stays white.
  _totalPower->SetColor(total >= border ? ColorPreset::ParameterUp : Color::White);
  SetInt(_overwriteBorder, border);
  _cardIcon->SetDataAsync(card, {.ShowParameter = false}).Forget();
}

Task<> GrowthScoreDetailPopup::ShowAsync(Ref<LiveStartGrowthInfo> info) {
  SetTitle(GameText::Detail);
  const auto& cards = info->Cards();
  for (int i = 0; i < std::min(_cell.Count(), cards.Count()); ++i) _cell[i]->SetData(cards[i], i);
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

Task<> LiveResultGrowthBattleModule::InitializeAsync(Ref<EventMaster> master, Ref<EventGrowthData> data,
                                                     Ref<LiveResultData> result, bool animate) {
  // The reference points into result, which the coroutine holds by value, so it stays valid across
  // the awaits.
  const auto& info = result->LiveStartInfo->GrowthInfo;
  const auto enemy = info->BattleEnemyMaster();
  const bool isCleared = info->IsCleared(result->LiveModel->Score());
  // The module shows itself as it plays: the scene waits for it.
  _canvasGroup->SetAlpha(1);
  _scorePanel->SetActive(false);
  _battle->SetActive(enemy != nullptr);
  if (enemy) {
    // The pictures must be in place before the slide starts, or it would move an old or empty
    // image.
    co_await LoadTextureAsync(enemy, isCleared);
    if (animate) co_await PlayAnimationAsync(enemy, isCleared);
    _battle->SetActive(false);
  }
  co_await PresentScoresAsync(data, result);
  co_await ShowPopupsAsync(master, data, result, isCleared);
  co_await FadeModuleBase::CloseAsync();
  SetActive(false);
}

Task<> LiveResultGrowthBattleModule::LoadTextureAsync(Ref<GrowthBattleEnemyMaster> enemy, bool isCleared) {
  const bool isNormal = enemy->EnemyType == GrowthEnemyType::Normal;
  _normalLook->SetActive(isNormal);
  _collaboLook->SetActive(!isNormal);
  // The look is the saved one for this enemy's type and sequence; the verdict only picks between
  // its cleared and lost picture.
  const int pictureId = EventGrowthSaveData::Load()->GetRandomEnemyImageId(enemy->EnemyType, enemy->Sequence);
  co_await WhenAll(
      BindAsync(enemy->GetEnemyTextureAsync(pictureId, isCleared ? EnemyStatus::Clear : EnemyStatus::Lose),
                _enemyImage),
      BindAsync(enemy->GetEnemyNameTextureAsync(), _enemyName));
}

Task<> LiveResultGrowthBattleModule::PlayAnimationAsync(Ref<GrowthBattleEnemyMaster> enemy, bool isCleared) {
  const bool isNormal = enemy->EnemyType == GrowthEnemyType::Normal;
  const auto stamp = isCleared ? _winStamp : _loseStamp;
  _winStamp->SetActive(false);
  _loseStamp->SetActive(false);
  // Listening starts before the show does, so a tap in its first moment counts.
  const auto skip = _skipButton->OnClick().FirstAsync();
  SoundPlayer::Play(isNormal ? (isCleared ? OutgameSE::GrowthNormalResultWin : OutgameSE::GrowthNormalResultLose)
                             : (isCleared ? OutgameSE::GrowthCollaboResultWin : OutgameSE::GrowthCollaboResultLose));
  // The enemy slides in, the verdict lands on it, and it holds a moment; a tap ends it at once.
  const auto show = [](Ref<LiveResultGrowthBattleModule> self, Ref<GameObject> stamp, bool isCleared) -> Task<> {
    // Everything the show needs comes in as a parameter, because parameters are copied into the
    // coroutine while captures would die with this temporary lambda.
    const float x = self->_enemyImage->GetRectTransform()->AnchoredPosition().x;
    // A win slides in from the right and a loss from the left: with a resting x of 100, from 700
    // or from -500.
    co_await Tween::AnchoredMoveX(self->_enemyImage, x, 0.35f).From(x + (isCleared ? 600.0f : -600.0f));
    stamp->SetActive(true);
    co_await Tween::Scale(stamp, 1, 0.25f).From(2.5f).SetEase(Ease::OutBack);
    co_await Delay(1.5f);
  }(Ref(this), stamp, isCleared);
  co_await WhenAny(show, skip);
  // After an early tap the show may not have reached the stamp, so it is switched on here as well.
  stamp->SetActive(true);
}

Task<> LiveResultGrowthBattleModule::PresentScoresAsync(Ref<EventGrowthData> data, Ref<LiveResultData> result) {
  const auto& start = *result->LiveStartInfo;
  // The score sent with the finish request comes first; the live model's stands in when there is
  // no request.
  const int score = result->LiveFinishRequest ? result->LiveFinishRequest->ScoreData.Score : result->LiveModel->Score();
  const auto rank = data->Ranks.GetValueOrDefault({start.EventAggregationId(), 0});
  // With a standing of 50,000 and a score of 62,000 this shows 62,000; without a standing it shows
  // the score itself.
  SetInt(_highScore, std::max(rank ? rank->Point : 0, score));
  const auto& cards = start.GrowthInfo->Cards();
  for (int i = 0; i < std::min(_userCards.Count(), cards.Count()); ++i)
    _userCards[i]->SetData(cards[i], BorderOf(cards[i]));
  const auto info = start.GrowthInfo;
  AddSE(_detailButton->OnClick()).Subscribe(this, [info] { ShowPopupAsync<GrowthScoreDetailPopup>(info).Forget(); });
  _scorePanel->SetActive(true);
  // The tap is awaited from before the counts start, so one made during them closes the panel as
  // soon as they end.
  const auto next = AddSE(_closeButton->OnClick()).FirstAsync();
  co_await WhenAll(
      Tween::Count(this, 0, score, 0.3f, [this](int64_t shown) { _score->SetText("+" + ToString(shown)); }).ToTask(),
      Tween::Count(this, 0, data->AllSequenceTotalScore, 0.3f, [this](int64_t shown) {
        _totalScore->SetText(ToString(shown));
      }).ToTask());
  co_await next;
  _scorePanel->SetActive(false);
}

Task<> LiveResultGrowthBattleModule::ShowPopupsAsync(Ref<EventMaster> master, Ref<EventGrowthData> data,
                                                     Ref<LiveResultData> result, bool isCleared) {
  const auto& info = result->LiveStartInfo->GrowthInfo;
  const auto enemy = info->BattleEnemyMaster();
  if (isCleared && enemy) {
    const auto rewards =
        GrowthBattleEnemyRewardMaster::Where([&](const auto& row) { return row->EnemyPrimaryKey == enemy->Id; })
            .Select([](const Ref<GrowthBattleEnemyRewardMaster>& row) { return row->ToReward(); });
    if (rewards.Any())
      co_await RewardListPopup::ShowAsync(GameText::GrowthEnemyRewardTitleFormat.Format(enemy->GetBattleName()), "",
                                          rewards);
  }
  // Taken before the select popup gets the same data, so the tips go by what the run gave,
  // whatever the popup does to it.
  const bool hadOverwriters =
      !data->FixedCardOverwriteParameters.IsEmpty() || !data->UnfixedCardOverwriteParameters.IsEmpty();
  for (const auto& [cardId, parameter] : data->FixedCardOverwriteParameters)
    co_await ShowPopupAsync<CardParameterOverwriterPopup>(cardId, parameter);
  co_await CardParameterOverwriterSelectPopup::TryToShowCardParameterOverwriterSelectPopupAsync(master->Id, data);

  const auto saved = EventGrowthSaveData::Load();
  if (saved->IsSkipLiveResultTips()) co_return;
  // The name stays empty after a win over an enemy that is not the last, and then no tips are
  // shown.
  std::string tips;
  if (!isCleared) {
    tips = "ondemand/tips/GrowthLive_Lose_{0:00}.jpg";
  } else if (enemy && enemy->IsLastSequence()) {
    tips = !hadOverwriters ? "ondemand/tips/GrowthLive_Win_Without_SDCard_{0:00}.jpg" : "ondemand/tips/GrowthLive_Win_{0:00}.jpg";
  }
  if (tips.empty() || !TipsPopUp::Exists(tips)) co_return;
  co_await TipsPopUp::ShowAsync(GameText::Help, tips, false, {},
                                [saved](bool isOn) { saved->SaveSkipLiveResultTips(isOn); });
}

}  // namespace Game
