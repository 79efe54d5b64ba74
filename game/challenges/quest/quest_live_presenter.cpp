/*
 * Starts the live of one quest block and keeps the play id that its start is answered with. There
 * are two ways in: a block played as it is fixed gets its presets, chart, cards and skills set up
 * here, while a block on a chosen song arrives with its start info ready and leaves the options
 * alone. Both set up the main module first and ask the mode to start last.
 */
#include "game/challenges/quest/quest_live_presenter.h"

#include "engine/serialization/json.h"
#include "game/app/player_songs.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/challenges/quest/quest_live_mode.h"
#include "game/challenges/quest/quest_map_presenter.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/music/chart_master.h"

namespace Game {

REGISTER(QuestLivePresenter);

Ref<LiveStartInfo> QuestLivePresenter::StartInfoOf(Ref<QuestBlockMaster> block, Ref<ChartMaster> chart,
                                                   bool afterRecovery) {
  const auto info = New<LiveStartInfo>(LiveModes::Quest(block, afterRecovery, /*songChosen=*/false));
  info->Charts.Add(New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id)));
  return Prepared(info);
}

Ref<LiveStartInfo> QuestLivePresenter::StartInfoOfChosen(Ref<QuestBlockMaster> block, Ref<ChartModel> chart,
                                                         bool afterRecovery) {
  // The flag decides where a start refused for its term leads: to the title here, but home for a
  // block played as fixed.
  const auto info = New<LiveStartInfo>(LiveModes::Quest(block, afterRecovery, /*songChosen=*/true));
  info->Charts.Add(chart);
  return Prepared(info);
}

Ref<LiveStartInfo> QuestLivePresenter::Prepared(Ref<LiveStartInfo> info) {
  // A failed block skips its results and goes straight to this scene.
  info->BackSceneType = &TypeOf<QuestMapPresenter>();
  return info;
}

void QuestLivePresenter::ApplyPresets(const QuestBlockMaster& block) {
  // Only the fields that the preset names change; the player's own stay for the rest.
  if (const auto preset = block.Option(); preset && !preset->Data.empty()) {
    JsonSerializer::Overwrite(Option::Current(), std::string(preset->Data));
  }
  const auto assist = AssistOption::Current();
  if (const auto preset = block.AssistOption()) assist->SetStatusCode(preset->StatusCode);
  // Set after the preset and outside its condition, so both modes are off with or without one.
  assist->IsSimpleMode = false;
  assist->IsFullAuto = false;
}

Task<> QuestLivePresenter::InitializeAsync(Ref<QuestBlockMaster> block, bool afterRecovery,
                                           Ref<ChartMaster> chosenChart) {
  ApplyPresets(*block);
  // A null chart means the block's own.
  const auto chart = chosenChart ? chosenChart : ChartMaster::Get(block->ChartId);
  const auto info = StartInfoOf(block, chart, afterRecovery);
  const auto cards = block->GetCards();
  const auto skills = LiveSkillModel::CreateLiveSkillModel(cards);
  const Array<int> clothIds =
      cards.Select([](const auto& card) { return CardMaster::Get(card->Id)->GetClothCardId(); });
  co_await _mainModule->InitializeAsync(info, New<NormalPauseManager>(info, false), clothIds, skills);
  // The mode throws OperationCanceled when the start is refused for its term, so _playId then
  // stays 0.
  _playId = co_await info->Mode().StartAsync(info);
}

Task<> QuestLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false));
  _playId = co_await startInfo->Mode().StartAsync(startInfo);
}

void QuestLivePresenter::OnDestroy() {
  Base::OnDestroy();
  Option::Discard();
}

}  // namespace Game
