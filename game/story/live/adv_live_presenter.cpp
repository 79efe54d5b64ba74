/*
 * Runs a story's live as its own scene. The static start shows the cut-in for the live's cards,
 * then launches the scene load without waiting for it. Once loaded, the scene applies the live's
 * preset and assists to the current settings, prepares the main live module and obtains a play id,
 * which the last opening step passes on to begin play. Initialisation must therefore finish before
 * the opening steps, and destroying the scene drops the changed settings.
 */
#include "game/story/live/adv_live_presenter.h"

#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_mode.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/live/option_preset_masters.h"
#include "game/masters/story/adv_live_master.h"
#include "game/story/adv_live_info.h"
#include "game/story/live/story_live_mode.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(ADVLivePresenter, _mainModule);

namespace {

Task<> OpenLiveAsync(Ref<LiveStartInfo> startInfo, std::function<Task<>()> onRefused) {
  // Settled holds a failure back as a value, so that onRefused can be awaited before Result raises
  // the failure again.
  const auto opened = co_await LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(
                          SceneManager::LoadSceneAsync<ADVLivePresenter>(startInfo))
                          .Settled();
  if (!opened.IsSucceeded() && onRefused) co_await onRefused();
  opened.Result();
}

}  // namespace

Task<> ADVLivePresenter::StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller,
                                    std::function<Task<>()> onRefused) {
  const auto cards = startInfo->ModeAs<StoryLiveMode>().ADVLiveInfo()->Master->GetCards().Select(
      [](const Ref<Card>& card) { return CardMaster::Get(card->Id); });
  co_await LiveStartCutinModule::ShowAsync(cards, caller);
  OpenLiveAsync(startInfo, std::move(onRefused)).Forget();
}

Task<> ADVLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  const Ref<ADVLiveMaster> live = startInfo->ModeAs<StoryLiveMode>().ADVLiveInfo()->Master;
  // The story's presets hold for this live only; nothing of them is saved.
  if (const auto preset = OptionPresetMaster::GetOrDefault(live->OptionPrimaryKey); preset && !preset->Data.empty()) {
    JsonSerializer::Overwrite(Option::Current(), preset->Data);
  }
  const auto assists = AssistOption::Current();
  // The master can only switch an assist on; a false value leaves the player's own choice
  // standing.
  if (live->IsAuto) assists->IsFullAuto = true;
  if (live->AutoMiss) assists->DisableJudge = true;

  const auto cards = live->GetCards();
  const auto skills = LiveSkillModel::CreateLiveSkillModel(cards);
  const auto clothIds = cards.Select([](const Ref<Card>& card) { return card->Master()->GetClothCardId(); });
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false), clothIds, skills);

  // Kept until FinishOpenAsync, which starts the play under this id.
  _playId = co_await startInfo->Mode().StartAsync(startInfo);
}

Task<> ADVLivePresenter::OpenAsync() { return _mainModule->PlayMusicInfoAnimationAsync(); }

Task<> ADVLivePresenter::FinishOpenAsync() { return _mainModule->PlayAsync(_playId); }

void ADVLivePresenter::OnDestroy() {
  Base::OnDestroy();
  // The preset and the forced assists were written into the current objects, so without these
  // discards they would still apply after the live.
  Option::Discard();
  AssistOption::Discard();
}

}  // namespace Game
