/*
 * Shows the scores of a room's members side by side, one cell for each user. ShowAsync fills the
 * cells from the room before the popup opens, and ShowPlay adds as much of a member's play as the
 * room knows. The just perfect setting must reach a cell before its score does, because SetScore
 * looks at whether that part is visible to decide how to count.
 */
#include "game/live_result/score/live_result_multi_score_popup.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/player.h"
#include "game/app/settings/option.h"
#include "game/live/live_result_data.h"
#include "game/live/live_room.h"
#include "game/live/multi_live_consts.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/score_widgets.h"
#include "pumice/extensions/list_extensions.h"

namespace Game {
namespace {

constexpr int NoSpeedChangesAssist = 1;

// Fills a cell in steps: without charts it shows only the user, with charts but no play data also
// the difficulty, and with both the score as well.
void ShowPlay(LiveResultMultiScoreCell& cell, const LiveRoomModule& room, std::int64_t userId,
              bool isMedley, ScoreViewType viewType) {
  const auto charts = room.Charts.GetValueOrDefault(userId);
  if (charts.IsEmpty()) return;
  cell.SetDifficulty(charts.Select([](const auto& chart) { return chart->Difficulty; }), isMedley);
  if (!room.PlayData().ContainsKey(userId)) return;

  // Taken as a copy, so putting the technical score in place of the score below leaves the room's
  // own data unchanged.
  auto [score, clearRank] = room.PlayData()[userId];
  if (viewType == ScoreViewType::TechnicalScore) {
    // Worked out here from the member's evaluation counts, the notes of all their charts and
    // whether their assist bit is set. It runs before SetScore merges the just perfects, so the
    // calculation still gets them apart.
    score.Score = LiveCalculator::CalculateTechnicalScore(
        score.GetEvaluationCounts(), LiveCalculator::GetTotalNoteCount(charts, false),
        (room.AssistStatuses.GetValueOrDefault(userId) & NoSpeedChangesAssist) != 0);
  }
  cell.SetScore(score, clearRank, viewType);
}

}  // namespace

REGISTER(DifficultyMedleyLabel, _iconImages);
REGISTER(LiveResultMultiScoreCell, _userNamePlate, _userName, _you, _card, _difficulty, _difficultyMedley, _score,
         _evaluations, _maxCombo, _clearRank, _justPerfectObject);
REGISTER(LiveResultMultiScorePopup, _cells);

void DifficultyMedleyLabel::SetData(const Array<ChartDifficulty>& difficulties) {
  ZipExecute(_iconImages, difficulties,
             [](const auto& icon, ChartDifficulty difficulty) { icon->SetColor(DifficultyColor(difficulty)); });
}

void LiveResultMultiScoreCell::SetUser(const RoomUser& user, Color color) {
  SetActive(true);
  _userNamePlate->SetColor(color);
  _userName->SetText(user.Name);
  _you->SetActive(Player::IsMe(user.Id));
  // The card loads on its own, and the name and colour do not wait for it.
  _card->SetDataAsync(user.Card).Forget();
}

void LiveResultMultiScoreCell::SetDifficulty(const Array<ChartDifficulty>& difficulties, bool isMedley) {
  _difficulty->SetActive(!isMedley);
  // The list must not be empty, which ShowPlay makes sure of. Both labels get their data, though
  // only the one that fits is active.
  _difficulty->SetData(difficulties.First());
  _difficultyMedley->SetActive(isMedley);
  _difficultyMedley->SetData(difficulties);
}

void LiveResultMultiScoreCell::SetScore(ScoreData score, ClearRank clearRank, ScoreViewType viewType) {
  // When just perfects have no line of their own they count as perfects, so that no note is
  // missing: 90 perfects and 10 just perfects show as 100. The score is a copy, so the caller's
  // counts stay.
  if (!_justPerfectObject->IsActiveSelf()) score.PerfectCount += score.JustPerfectCount;
  _score->SetInt(score.Score, viewType);
  ZipExecute(_evaluations, score.GetEvaluationCounts(), [](const auto& text, int count) { SetInt(text, count); });
  SetInt(_maxCombo, score.MaxCombo);
  _clearRank->SetData(clearRank);
}

Task<> LiveResultMultiScorePopup::ShowAsync(Ref<LiveRoomModule> holder, Ref<LiveResultData> data,
                                            ScoreViewType viewType) {
  SetTitle(data->IsMedley()
               ? std::string(GameText::LiveResultMemberScoreMedley)
               : GameText::LiveResultMemberScore.Format(data->LiveModel->FirstChart()->Master->Music()->Name));
  // Both the live and the player's own option must allow it. One answer serves all the cells, so
  // the members' counts can be compared.
  const bool showsJustPerfect =
      data->LiveModel->ShowJustPerfect() && Option::Current()->JustPerfectViewType != JustPerfectViewType::Off;
  ZipExecute(_cells, holder->Users(), [&](const auto& cell, const auto& user) {
    if (showsJustPerfect) cell->ShowJustPerfectObjects();
    // The colour follows the user's index in the room, not the position of the cell.
    cell->SetUser(*user, MultiLiveConsts::PlayerTextColor(holder->GetUserIndex(user->Id)));
    ShowPlay(*cell, *holder, user->Id, data->IsMedley(), viewType);
  });
  // Added before the popup is shown, so it is there from the start.
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
