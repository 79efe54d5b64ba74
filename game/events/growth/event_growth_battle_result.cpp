/*
 * Shows how a growth battle ended, in a look chosen by the enemy's type, and lets the player cut
 * it short. Textures are loaded while the object is hidden, then the outcome plays, then the fade
 * hides it again. One cancellation source joins the steps: the skip button cancels it, which ends
 * the running clip and also the wait that follows. Nothing here renews that source or the faded
 * canvas, so an instance serves for one play.
 */
#include "game/events/growth/event_growth_battle_result.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/ui/widgets/sd_character.h"
#include "pumice/extensions/animation_extensions.h"

namespace Game {
namespace {

using EnemyStatus = GrowthBattleEnemyMaster::EnemyClearStatus;

constexpr float NextWaitSeconds = 5;
constexpr float FadeOutSeconds = 0.5f;

/// Plays the clip to its end, unless the skip comes first.
Task<> PlayUnlessSkippedAsync(Ref<Animation> animation, std::string clip, CancellationToken skip) {
  if (skip.IsCancellationRequested()) co_return;
  animation->Restart(clip);
  // A skip ends the wait, and the caller goes to the end.
  (co_await WaitFinishedAsync(animation, skip).Settled()).Forget();
}

}  // namespace

REGISTER(GrowthLiveResultAnimationEvent, _playerCharacters, PlaySE, ChangePlayerSDPose);
REGISTER(EventGrowthBattleResultBase, _canvas, _enemyImage, _animation, _skipButton, _tapToNext);
REGISTER(EventGrowthBattleResult, _nameImage);
REGISTER(EventGrowthNormalBattleResult, _backgrounds, _playerCharacters, _animationEvent);

// No enemy counts as a normal one, so a null enemy still gets a template.
std::string IEventGrowthBattleResult::TemplatePathFor(const Ref<GrowthBattleEnemyMaster>& enemy) {
  return enemy && enemy->EnemyType != GrowthEnemyType::Normal ? "Live/GrowthBattleResult/Collabo"
                                                               : "Live/GrowthBattleResult/Normal";
}

void GrowthLiveResultAnimationEvent::PlaySE(OutgameSE se) { SoundPlayer::Play(se); }

void GrowthLiveResultAnimationEvent::ChangePlayerSDPose(Card::SDPose pose) {
  for (const auto& character : _playerCharacters) character->ChangePose(pose);
}

// The button does two jobs with one source: during the clips it skips them, and during the wait it
// goes on.
void EventGrowthBattleResultBase::Awake() {
  SetActive(false);
  AddSE(_skipButton->OnClick()).Subscribe(this, [this] { animationSkipCts.Cancel(); });
}

// The picture id is asked for once, so that every clear status shows the same enemy. The index in
// `_enemyImage` is the status itself, so the images must stand in the enum's order.
Task<> EventGrowthBattleResultBase::LoadEnemyAsync(Ref<GrowthBattleEnemyMaster> enemy) {
  if (!enemy) co_return;
  const int pictureId = EventGrowthSaveData::Load()->GetRandomEnemyImageId(enemy->EnemyType, enemy->Sequence);
  Array<Task<>> loads;
  for (int status = 0; status < _enemyImage.Count(); ++status) {
    loads.Add(BindAsync(enemy->GetEnemyTextureAsync(pictureId, static_cast<EnemyStatus>(status)), _enemyImage[status]));
  }
  co_await WhenAll(loads);
}

void EventGrowthBattleResultBase::BeginPlay() {
  SetActive(true);
  _skipButton->SetActive(true);
  _tapToNext->SetActive(false);
}

// The skip button stays active, as its tap ends the wait: after 2 seconds if tapped then, after 5
// if not. A tap here also makes `IsSkipped` true, so callers must test for a cut clip before this
// call.
Task<> EventGrowthBattleResultBase::WaitForNextAsync() {
  _tapToNext->SetActive(true);
  (co_await Delay(NextWaitSeconds, animationSkipCts.Token()).Settled()).Forget();
  _tapToNext->SetActive(false);
  _skipButton->SetActive(false);
}

Task<> EventGrowthBattleResultBase::FadeOutAndWaitAsync() {
  co_await Tween::Fade(_canvas, 0, FadeOutSeconds);
  SetActive(false);
}

Task<> EventGrowthBattleResult::LoadTextureAsync(int battleId, Array<Ref<Card>>) {
  const auto enemy = GrowthBattleEnemyMaster::GetOrDefault(battleId);
  co_await LoadEnemyAsync(enemy);
  if (enemy) co_await BindAsync(enemy->GetEnemyNameTextureAsync(), _nameImage);
}

Task<> EventGrowthBattleResult::PlayAnimationAndWaitAsync(bool isCleared) {
  BeginPlay();
  const std::string clip = isCleared ? "BattleResult_win" : "BattleResult_lose";
  _sound = SoundPlayer::Play(isCleared ? OutgameSE::GrowthCollaboResultWin : OutgameSE::GrowthCollaboResultLose);
  co_await PlayUnlessSkippedAsync(_animation, clip, animationSkipCts.Token());
  if (IsSkipped()) {
    _sound.Stop();
    _animation->JumpToEnd(clip);
  }
  co_await WaitForNextAsync();
}

Task<> EventGrowthNormalBattleResult::LoadTextureAsync(int battleId, Array<Ref<Card>> mainCards) {
  const auto enemy = GrowthBattleEnemyMaster::GetOrDefault(battleId);
  // The clips' events change poses through this component, so it needs the figures before the
  // animation plays.
  _animationEvent->SetSDCharacters(_playerCharacters);
  Array<Task<>> figures;
  // The shorter list decides: five figures and three cards load three figures and leave two as
  // they are.
  for (int i = 0; i < std::min(_playerCharacters.Count(), mainCards.Count()); ++i) {
    figures.Add(_playerCharacters[i]->LoadAsync(mainCards[i]->Master()->GetClothCardId(false), Card::SDPose::Normal));
  }
  co_await WhenAll(figures);
  co_await LoadEnemyAsync(enemy);
  Array<Task<>> backgrounds;
  for (int status = 0; status < _backgrounds.Count(); ++status) {
    backgrounds.Add(
        BindAsync(Format("ondemand/event/growth_enemy/growth_normal_result_bg_{0}.png", status), _backgrounds[status]));
  }
  co_await WhenAll(backgrounds);
}

Task<> EventGrowthNormalBattleResult::PlayAnimationAndWaitAsync(bool isCleared) {
  BeginPlay();
  _sound = SoundPlayer::Play(isCleared ? OutgameSE::GrowthNormalResultWin : OutgameSE::GrowthNormalResultLose);
  const auto skip = animationSkipCts.Token();
  const std::string outcome = isCleared ? "Result_03Success" : "Result_04Failed";
  const std::string stay = isCleared ? "Result_03SuccessStay" : "Result_04FailedStay";
  // Skipped during Result_01Start, a win goes to the end of that clip and of Result_03Success,
  // then plays the stay; skipped during the stay, it goes straight to the stay's end.
  for (const std::string& clip : {std::string("Result_01Start"), std::string("Result_02Judge"), outcome, stay}) {
    co_await PlayUnlessSkippedAsync(_animation, clip, skip);
    if (!IsSkipped()) continue;
    _sound.Stop();
    _animation->JumpToEnd(clip);
    // The outcome's own look, even when the skip came before it was decided, and then its stay to the end.
    if (clip != stay) {
      _animation->JumpToEnd(outcome);
      _animation->Restart(stay);
      // Waits without the token, which is cancelled by now and would end the wait at once.
      co_await WaitFinishedAsync(_animation);
    }
    break;
  }
  co_await WaitForNextAsync();
}

}  // namespace Game
