#include "game/challenges/quest/quest_live_presenter.h"

#include "engine/serialization/json.h"
#include "game/app/api_client.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_songs.h"
#include "game/app/save_data/slot_auto_save_data.h"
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
#include "game/masters/date_time_helper.h"
#include "game/masters/music/chart_master.h"
#include "game/ui/popup/message.h"
#include "shared/services/api_status_code.h"
#include "shared/services/quest_service.h"

namespace Game {

REGISTER(QuestLivePresenter);

Ref<LiveStartInfo> QuestLivePresenter::StartInfoOf(Ref<QuestBlockMaster> block, Ref<ChartMaster> chart) {
  return StartInfoOf(block, New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id)));
}

Ref<LiveStartInfo> QuestLivePresenter::StartInfoOf(Ref<QuestBlockMaster> block, Ref<ChartModel> chart) {
  const auto info = New<LiveStartInfo>(LiveModes::Quest());
  info->Charts.Add(chart);
  info->QuestBlockMaster = block;
  info->BackSceneType = &TypeOf<QuestMapPresenter>();
  info->IsActiveSlotBonusTime = SlotAutoSaveData::Load()->BonusTimeEndDate() > DateTimeHelper::Now();
  return info;
}

void QuestLivePresenter::ApplyPresets(const QuestBlockMaster& block) {
  // Only the fields that the preset names change; the player's own stay for the rest.
  if (const auto preset = block.Option(); preset && !preset->Data.empty()) {
    JsonSerializer::Overwrite(Option::Current(), std::string(preset->Data));
  }
  const auto assist = AssistOption::Current();
  if (const auto preset = block.AssistOption()) assist->SetStatusCode(preset->StatusCode);
  assist->IsSimpleMode = false;
  assist->IsFullAuto = false;
}

Task<> QuestLivePresenter::InitializeAsync(Ref<QuestBlockMaster> block, bool afterRecovery,
                                           Ref<ChartMaster> chosenChart) {
  ApplyPresets(*block);
  const auto chart = chosenChart ? chosenChart : ChartMaster::Get(block->ChartId);
  const auto info = StartInfoOf(block, chart);
  const auto cards = block->GetCards();
  const auto skills = LiveSkillModel::CreateLiveSkillModel(cards);
  const Array<int> clothIds = cards.Select([](const auto& card) { return CardMaster::Get(card->Id)->GetClothCardId(); });
  co_await _mainModule->InitializeAsync(info, New<NormalPauseManager>(info, false), clothIds, skills);

  const auto started = co_await ApiClient::Create<IQuestService>().StartAsync.Handling(ApiStatusCode::TermsNotValid)(
      block->Id, afterRecovery);
  if (started.IsRefused()) {
    co_await ShowMessageAsync("プレイ期間が終了しました");
    Routes::Home.OpenAsync().Forget();
    throw OperationCanceled();
  }
  _playId = *started;
}

Task<> QuestLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false));
  const auto started = co_await ApiClient::Create<IQuestService>().StartAsync.Handling(ApiStatusCode::TermsNotValid)(
      startInfo->QuestBlockMaster->Id, startInfo->IsQuestAfterRecovery);
  if (started.IsRefused()) {
    co_await ShowMessageAsync("プレイ期間がリセットされました");
    Routes::Title.OpenAsync().Forget();
    throw OperationCanceled();
  }
  _playId = *started;
}

void QuestLivePresenter::OnDestroy() {
  Base::OnDestroy();
  Option::Discard();
}

}  // namespace Game
