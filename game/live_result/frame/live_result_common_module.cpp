/*
 * Drives the frame around the result scenes: a scene hands over its data, says what the next
 * button does, and later asks for the button back. SetData locks the button and fades it out,
 * OnTapNext swaps the action, and ShowNextAsync unlocks it, so the action has to be in place
 * before that last step. The rank comes from the room, the technical score or the plain score, and
 * its effects depend on whether the live or the run was passed. Both reward popups compare clear
 * records from before and after the live.
 */
#include "game/live_result/frame/live_result_common_module.h"
#include "game/live/live_mode.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/app/android_back_key.h"
#include "game/app/links/routes/home.h"
#include "game/app/notifications/remote_notification_manager.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/live/chart_info_view.h"
#include "game/live/live_result_data.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/popup/popup.h"

namespace Game {
namespace {

// The order of the cases matters: a room's rank wins over the view type, and the technical score
// wins over the mode's own rule. With isMulti set, MultiScore must not be null.
ScoreRank RankOf(const LiveResultData& data, ScoreViewType viewType, bool isMulti) {
  const LiveModel& model = *data.LiveModel;
  if (isMulti) return data.MultiScore->ScoreRank();
  if (viewType == ScoreViewType::TechnicalScore) return LiveCalculator::GetTechnicalScoreRank(model.TechnicalScore());
  const LiveStartInfo& info = *data.LiveStartInfo;
  if (info.Mode().Results(info).RanksAgainstCharts) {
    return LiveCalculator::GetScoreRank(model.Score(), info.GetTargetScore());
  }
  return model.ScoreRank();
}

// Keeps the goals that the step from `before` to `after` has just completed, so swapping the two
// arguments would change which rewards are announced.
Array<Ref<ChartAchieveMaster>> NewAchieves(const ChartMaster& chart, const Ref<ClearInfo>& before,
                                           const Ref<ClearInfo>& after) {
  return chart.GetAchieves(before, after)
      .Where([](const AchieveInfo& achieve) { return achieve.State == AchieveState::JustComplete; })
      .Select([](const AchieveInfo& achieve) { return achieve.Master; });
}

Task<> ShowAchieveLinesAsync(const Array<std::string>& lines) {
  if (lines.IsEmpty()) return {};
  return Popup(GameText::AchievedRewards)
      .ShowOkPopupAsync(GameText::MedleyClearCountRewardHeader.Format(Join("\n", lines)));
}

}  // namespace

REGISTER(LiveResultCommonModule, _clubCamera, _info, _scoreRank, _scoreRankIcon, _scoreRankGlow, _scoreRankBurst,
         _scoreRankParticle, _roomRankMark, _miniScoreRanks, _soloScoreRankIconMini, _multiScoreRankIconMini,
         _fullComboAnimation, _fullComboIcon, _assistMark, _nextButton, _nextButtonGroup, _backButton, _homeButton,
         _homeNewBadge, _eventButton);

void LiveResultCommonModule::Awake() {
  Base::Awake();
  _townHasNew = Routes::TownHasNew.AskAsync();
  AndroidBackKey::RegisterClickCallback(_nextButton);
  // Calls a copy, because the action may lead to OnTapNext or OnDestroy, which overwrite
  // _nextAction while the call is still running.
  AddSE(_nextButton->OnClick()).Subscribe(this, [this] { return std::function(_nextAction)(); });
}

void LiveResultCommonModule::OnDestroy() {
  // Drops what the action captured, such as the shared result data.
  _nextAction = nullptr;
  RemoteNotificationManager::ResumeDisplayNotification();
}

void LiveResultCommonModule::SetData(const LiveResultData& data) {
  // An earlier full combo shows its icon from the start. Nothing here turns the icon off, so one
  // that PlayFullComboAnimationAsync has lit stays lit on later scenes.
  if (IsFullCombo(data.PrevClearRank)) _fullComboIcon->SetActive(true);
  _assistMark->SetActive(data.LiveModel->ClearRank() == ClearRank::AssistFullCombo);
  if (data.LiveStartInfo->Charts.Any()) _info->SetData(*data.LiveStartInfo);

  _nextButtonGroup->SetInteractable(false);
  _nextButton->SetInteractable(false);
  // Ends a fade-in that may still be running from ShowNextAsync, which would otherwise pull the
  // alpha against this fade-out.
  Tween::KillAll(_nextButtonGroup);
  Tween::Fade(_nextButtonGroup, 0, FadeTime);
}

Task<> LiveResultCommonModule::ShowNextAsync() {
  // Taps count from the start of the fade, not from its end.
  _nextButtonGroup->SetInteractable(true);
  _nextButton->SetInteractable(true);
  return Tween::Fade(_nextButtonGroup, 1, FadeTime);
}

void LiveResultCommonModule::ShowScoreRank(const LiveResultData& data, ScoreViewType viewType, bool isMulti,
                                           bool isGradeTotal) {
  if (!data.LiveStartInfo->Mode().Results(*data.LiveStartInfo).ShowsScoreRank) return;

  bool sparkles = false;
  // A failed live's rank lands without the glow and the stars, on every page to the last.
  bool cheers = data.IsCleared();
  if (isGradeTotal) {
    const auto run = data.LiveStartInfo->Mode().Run(*data.LiveStartInfo);
    // The run decides here, not the live: both flags are replaced, and a missing run counts as not
    // survived.
    cheers = sparkles = run && run->Survived;
    _scoreRankIcon->ShowGradeIcon(sparkles);
  } else {
    const ScoreRank rank = RankOf(data, viewType, isMulti);
    // A cleared S gets glow, burst and particles; a cleared rank below S gets glow and burst only;
    // an S on a failed live gets none of them and a muted icon.
    sparkles = rank >= ScoreRank::S && data.IsCleared();
    _scoreRankIcon->SetUp(rank, viewType);
    if (!data.IsCleared()) _scoreRankIcon->Mute();
  }
  _roomRankMark->SetActive(isMulti);
  _scoreRankGlow->SetActive(cheers);
  _scoreRankBurst->SetActive(cheers);
  _scoreRank->SetActive(true);
  _scoreRankParticle->SetActive(sparkles);
}

void LiveResultCommonModule::ShowMiniScoreRank(const LiveResultData& data) {
  // Without a room there is nothing to compare, so the single large rank is shown instead.
  if (!data.MultiScore) return ShowScoreRank(data, ScoreViewType::Score, false, false);
  _scoreRank->SetActive(false);
  _multiScoreRankIconMini->SetUp(data.MultiScore->ScoreRank());
  _soloScoreRankIconMini->SetUp(data.LiveModel->ScoreRank());
  _miniScoreRanks->SetActive(true);
}

Task<> LiveResultCommonModule::PlayFullComboAnimationAsync() {
  SoundPlayer::Play(OutgameSE::FullCombo);
  _fullComboIcon->SetActive(true);
  return _fullComboAnimation->PlayAsync();
}

void LiveResultCommonModule::ToggleChartInfoView(bool isShown) { _info->SetActive(isShown); }

Task<> LiveResultCommonModule::ShowMedleyAchievePopupAsync(const LiveResultData& data) {
  Array<std::string> lines;
  // A medley may hold the same chart twice; without this its rewards would be listed twice.
  for (const auto& chart : data.LiveModel->Charts().DistinctBy([](const auto& model) { return model->Master->Id; })) {
    const ChartMaster& master = *chart->Master;
    // Here the live's model holds the record from before, and the player's stored record is the
    // one after.
    for (const auto& goal : NewAchieves(master, chart->ClearInfo, Player::Songs().FindClearInfo(master.Id))) {
      lines.Add(GameText::MedleyClearCountReward.Format(ToString(master.Difficulty), master.Music()->Name, goal->Value,
                                                        goal->RewardStock()->Name, goal->RewardAmount));
    }
  }
  return ShowAchieveLinesAsync(lines);
}

Task<> LiveResultCommonModule::ShowDJSimulatorAchievePopupAsync(const LiveResultData& data) {
  Map<int, int> amountsByStock;
  Map<int, Ref<ClearInfo>> records;
  for (const auto& [chartId, record] : data.LiveResult->ClearInfos) {
    const auto chart = ChartMaster::GetOrDefault(chartId);
    // Skips charts that the masters don't know and entries without a record.
    if (!chart || !record) continue;
    const Ref<ClearInfo> stored = Player::Songs().FindClearInfo(chartId);
    // The other way round from the medley: the stored record is still the old one, since
    // UpdateClearInfos runs only after the loop.
    for (const auto& goal : NewAchieves(*chart, stored, record)) {
      // Adds up by stock over all charts, so goals worth 5 and 10 of one item become a single line
      // ending in x15.
      amountsByStock.GetOrAdd(goal->RewardStockPrimaryKey) += goal->RewardAmount;
    }
    // Puts the stored combo and score ranks back, or none for a chart without a record, so this
    // update doesn't change them. It writes into the live's own result, and so must follow
    // NewAchieves, which reads the record as it came.
    record->ComboRank = stored ? stored->ComboRank : std::nullopt;
    record->ScoreRank = stored ? stored->ScoreRank : std::nullopt;
    records.Set(chartId, record);
  }
  Player::UpdateClearInfos(records);
  return ShowAchieveLinesAsync(amountsByStock.Entries().Select(
      [](const auto& entry) { return Format("{0}x{1}", StockMaster::Get(entry.Key)->Name, entry.Value); }));
}

}  // namespace Game
