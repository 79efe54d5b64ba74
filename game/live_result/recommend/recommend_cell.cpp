/*
 * Shows one recommended song, and swaps its difficulty selector for a buy button while the player
 * does not own it. Initialize must run first, as the other methods read the song it stores. A
 * press on a difficulty goes out through OnSelect, and the mark comes back through UpdateView, so
 * the cell does not mark itself.
 */
#include "game/live_result/recommend/recommend_cell.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/music/chart_difficulty_selector.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/music/music_select_cell.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(RecommendCell, _cell, _recommendText, _difficultySelector, _buyButton, _selectedFrame, _starImages,
         _countStars);

void RecommendCell::Initialize(const RecommendMusicInfo& recommendInfo) {
  _musicMaster = MusicMaster::Get(recommendInfo.MusicId);
  _recommendText->SetText(recommendInfo.Reason);
  _recommendText->Play();
  _difficultySelector->SetData(ChartMaster::Get(recommendInfo.MusicId, ChartDifficulty::Easy));
  for (const auto& [difficulty, chart] : Player::Songs().GetAllDifficultyChartModels(recommendInfo.MusicId)) {
    // Clear counts past the last colour use the last one: with four colours, 7 clears take index
    // 3.
    _starImages[SlotOf(difficulty)]->SetColor(
        _countStars[std::min(chart->ClearInfo->ClearCount, _countStars.Count() - 1)]);
  }
  AddSE(_buyButton->OnClick()).Subscribe(this, [this] { return ShowDetailPopupAsync(); });
  Render();
}

Observable<Ref<ChartMaster>> RecommendCell::OnSelect() const {
  // The song's id is copied into the lambda, so turning a difficulty into a chart does not need
  // the cell.
  return _difficultySelector->OnChangeDifficulty().Select(
      [musicId = _musicMaster->Id](ChartDifficulty difficulty) { return ChartMaster::Get(musicId, difficulty); });
}

void RecommendCell::UpdateView(const Ref<ChartMaster>& chart) {
  // Without a chart, or with one of another song, the difficulty becomes None and the mark is
  // removed.
  const bool isChosen = chart && chart->MusicPrimaryKey == _musicMaster->Id;
  const ChartDifficulty difficulty = isChosen ? chart->Difficulty : ChartDifficulty::None;
  _difficultySelector->ChangeSelectDifficulty(difficulty);
  _cell->ShowAnimationIcon(isChosen);
  _cell->UpdateFrameColor(difficulty);
  _selectedFrame->SetActive(isChosen);
}

// Run again after a purchase to change the button for the difficulties. It ends with no chart
// marked.
void RecommendCell::Render() {
  const bool isPlayable = Player::Songs().IsOwnedMusic(_musicMaster);
  _buyButton->SetActive(!isPlayable);
  _difficultySelector->SetActive(isPlayable);
  _cell->UpdateData(_musicMaster);
  UpdateView(nullptr);
}

Task<> RecommendCell::ShowDetailPopupAsync() {
  _musicMaster->PlayPreviewAsync(_previewCanceller.Token()).Forget();
  // The callback holds a reference to the cell, so the cell object still exists when a purchase
  // calls it.
  return ShowPopupAsync<MusicDetailPopup>(_musicMaster,
                                          MusicDetailOffers{.OnBuy = [self = Ref(this)] { self->Render(); }});
}

}  // namespace Game
