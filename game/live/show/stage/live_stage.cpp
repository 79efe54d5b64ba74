/*
 * Dresses the club stage for a live and passes the chart's cues and the invoked skills on to the
 * characters, the audience and the items. InitializeAsync has to come first, because it sets the
 * presenter and the stage that the other methods use and subscribes Cue and CheerAsync. The item
 * manager is made by a cue and dropped at the finish, so Update tests for it in each frame.
 */
#include "game/live/show/stage/live_stage.h"

#include "game/app/player_wallet.h"
#include "game/app/settings/option.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_mode.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/notes/note_manager.h"
#include "game/live/show/stage/audience_manager.h"
#include "game/live/show/stage/live_character_manager.h"
#include "game/live/show/stage/live_club_item_manager.h"
#include "game/live/skills/skill_manager.h"
#include "game/live/sound/sound_manager.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_character.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/club/club_item_master.h"

namespace Game {
namespace {

constexpr int StarterGroupId = 1;
constexpr float FormationSeconds = 0.3f;
constexpr float AudienceTintSeconds = 3;
constexpr float CloseUpSeconds = 1;
constexpr float CloseUpRise = 1.5f;
constexpr float CloseUpDistanceShare = 0.7f;

// Keyed by spot, so that each spot holds one item; where two starter items share a spot, the later
// in the wallet's order is kept.
Map<int, Ref<ClubItem>> StarterItems() {
  Map<int, Ref<ClubItem>> bySpot;
  for (const auto& item : Player::Wallet().ClubItems().Values()) {
    if (item->Master()->GroupId == StarterGroupId) bySpot.Set(item->Master()->SpotPrimaryKey, item);
  }
  return bySpot;
}

}  // namespace

REGISTER(LiveStage, _stageCamera, _characterManager, _audienceManager);

Task<> LiveStage::InitializeAsync(Array<int> clothIds, Array<Ref<Card>> cards) {
  _presenter = GetComponentInParent<LiveMainPresenter>();
  const Ref<LiveStartInfo> info = _presenter->StartInfo();
  _stage = co_await ClubBackgroundModule::GetInstanceAsync();
  // Written into the start info's club before SetAsync reads that club to dress the stage.
  if (TutorialManager::IsBeginnerTutorial()) info->Club()->Items = StarterItems();
  if (clothIds.IsAbsent())
    clothIds = cards.Select([](const auto& card) { return card->Master()->GetClothCardId(true); });
  co_await _stage->SetAsync(clothIds, info->Club());
  TakeFormation(cards);

  const bool showsEffects = Option::Current()->ShowClubEffect && !info->IsLesson();
  // Trigger items start off even when effects are shown, since their state belongs to the item
  // manager, which arrives with the cue.
  _stage->ToggleEffectAll(
      [showsEffects](const ClubItemObject& item) { return showsEffects && !item.IsSyncChartTrigger; });
  _characterManager->SetCharacters(_stage->Characters());
  _stage->SetActiveTemp({.BG = !_presenter->IsMovieMode()});
  _audienceManager->SetActive(!_presenter->IsMovieMode() && !info->IsRehearsal);

  _presenter->GetNoteManager()->OnStageCued().Subscribe(this, [this](const StageCues& cues) { Cue(cues); });
  _presenter->GetSkillManager()->OnInvoked().Subscribe(
      this, [this](const Ref<LiveSkillModel>& skill) { CheerAsync(skill).Forget(); });
}

void LiveStage::TakeFormation(const Array<Ref<Card>>& cards) {
  const LiveStartInfo& info = *_presenter->StartInfo();
  if (const auto formation = _presenter->Rules().Formation) _stage->ApplyFormation(*formation, FormationSeconds);
  info.Mode().OnStageSet(info, cards);
}

Ref<Sprite> LiveStage::DiscSprite(int spotId) const { return _stage->GetCurrentSprite(spotId); }

void LiveStage::Cue(const StageCues& cues) {
  _characterManager->SetRhythmTimes(cues.RhythmTimes);
  _audienceManager->SetData(cues.AudienceData);
  // The rhythm and the audience data are handed over in any case; movie mode or switched-off club
  // effects leave just the items without a manager.
  if (_presenter->IsMovieMode() || !Option::Current()->ShowClubEffect) return;
  _clubItemManager = New<LiveClubItemManager>(*_stage, _presenter->GetSoundManager(), cues.ClubItemTriggers);
}

void LiveStage::Update() {
  if (_clubItemManager) _clubItemManager->Update();
}

Task<> LiveStage::CheerAsync(Ref<LiveSkillModel> skill) {
  // Recovery reaches the characters at once, while the audience wears the colour of the card's
  // character for 3 seconds before it turns random again.
  if (skill->Parameter.Values().RecoveryValue > 0) _characterManager->OnRecover();
  _audienceManager->SetColorAll(skill->Card->Master()->Character()->LatestUnit()->ImageIndex());
  co_await Delay(AudienceTintSeconds);
  _audienceManager->SetRandomColorAll();
}

void LiveStage::Reset() { _characterManager->Reset(); }

void LiveStage::PlayFinish(Card::SDPose pose, float seconds) {
  // Dropped first, so that Update no longer drives the items once their effects have been set for
  // the finish.
  _clubItemManager = nullptr;
  // Back to the club's own formation, which the live's rules may have replaced in TakeFormation.
  _stage->ApplyFormation(_presenter->StartInfo()->Club()->FormationId, seconds);
  _stage->ToggleEffectAll(ClubBackgroundModule::AlwaysAnimates);
  const Vector3 from = _stageCamera->LocalPosition();
  // The camera centres on x, rises by 1.5 and keeps 70 % of its z: from (2, 3, -10) it moves to
  // (0, 4.5, -7).
  Tween::LocalMove(_stageCamera, {0, from.y + CloseUpRise, from.z * CloseUpDistanceShare}, CloseUpSeconds);
  for (const auto& character : _stage->Characters()) character->PlayFinish(pose);
}

}  // namespace Game
