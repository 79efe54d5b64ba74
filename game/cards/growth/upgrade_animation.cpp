/*
 * Plays the stage that follows training or a skill upgrade. AnimateAsync has the subclass fill its
 * own view and return the experience gain, then runs the character, the clip and the OK button in
 * turn. An event in the clip calls PlayGaugeAnimation, which runs the level gauge and, through
 * OnGaugeRun, whatever the subclass moves along with it.
 */
#include "game/cards/growth/upgrade_animation.h"

#include "game/app/exp_models.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/growth/upgrading_level_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_rank_reward_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/character/live2d_character.h"
#include "game/ui/card/card_views.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/widgets/animation_helpers.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(UpgradeAnimation);
REGISTER(LevelUpgradeAnimation, _sequencer, _character, _levelView, _okButton, PlayGaugeAnimation);
REGISTER(CardUpgradeAnimation, _parameterView);
REGISTER(SkillUpgradeAnimation, _skillView);

namespace {

constexpr float OkButtonX = -80;
constexpr float OkButtonSeconds = 0.3f;

}  // namespace

Task<> ShowRankUpRewardsAsync(const Card& card, int rankBefore) {
  const auto rewards = CharacterRankRewardMaster::GetRankUpRewards(card.Master()->Character()->IdHistories, rankBefore);
  return RewardListPopup::ShowAsync(GameText::CharacterRankUpRewards, "", rewards);
}

Task<> LevelUpgradeAnimation::AnimateAsync(Ref<Card> before, Ref<Card> after, int rankBefore) {
  _sequencer->SetActive(true);
  // Has to be set before the clip plays, since the clip's event hands this gain to the gauge.
  _expDiff = Initialize(before, after);
  _levelView->SetData(*_expDiff);
  _levelView->RewindGauge(*_expDiff);
  co_await PerformAsync(after, rankBefore);
  co_await AddSE(_okButton->OnClick()).FirstAsync();
}

// The input block lasts until this coroutine returns. The wait for OK therefore stands in the
// caller, where the button can be pressed again.
Task<> LevelUpgradeAnimation::PerformAsync(Ref<Card> after, int rankBefore) {
  const auto block = InputBlockController::BlockWhileHeld();
  co_await _character->ShowAsync(after->Master(), 0);
  _character->Talk(Live2DUIChatCategory::Training);
  SoundPlayer::Play(OutgameSE::CardUpgrade);
  co_await _sequencer->PlayAsync(_expDiff->IsLevelUp() ? 1 : 0);
  // Not awaited, so the OK button slides in while the rewards are still being shown.
  ShowRankUpRewardsAsync(*after, rankBefore).Forget();
  co_await Tween::AnchoredMoveX(_okButton, OkButtonX, OkButtonSeconds);
}

void LevelUpgradeAnimation::PlayGaugeAnimation(float duration) {
  _levelView->PlayGaugeAnimationAsync(_expDiff, duration).Forget();
  OnGaugeRun(duration);
}

Ref<ExpDiffModel> CardUpgradeAnimation::Initialize(const Ref<Card>& before, const Ref<Card>& after) {
  _parameterView->SetData(before, after);
  // Holds the parameters at their old values until the gauge starts.
  _parameterView->SetProgress(0);
  return New<ExpDiffModel>(before->Level, after->Level, after->LevelToExp());
}

// Takes the same duration as the gauge, so that both finish together.
void CardUpgradeAnimation::OnGaugeRun(float duration) {
  Tween::Value(this, 0, 1, duration, [this](float progress) {
    _parameterView->SetProgress(progress);
  }).SetEase(Ease::OutCubic);
}

// OnGaugeRun is not overridden for skills, so the change is on view from the start and only the
// gauge moves.
Ref<ExpDiffModel> SkillUpgradeAnimation::Initialize(const Ref<Card>& before, const Ref<Card>& after) {
  _skillView->SetChange(before, after);
  return New<ExpDiffModel>(before->SkillLevel, after->SkillLevel, after->SkillLevelToExp());
}

}  // namespace Game
