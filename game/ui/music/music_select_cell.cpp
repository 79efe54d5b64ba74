/*
 * Fills a list cell for a song or for one of its charts, and plays the animations of being
 * selected. The chart overload sets the parts that depend on a difficulty and then calls the song
 * overload for the rest. That one also puts the cell back to its unselected look, so an update has
 * to come before `StartSelectAnimation`, not after it. Parts that some layouts lack are checked
 * before use.
 */
#include "game/ui/music/music_select_cell.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/helpers/enum_helper.h"

namespace Game {

namespace {

// Turns channels of 0 to 255 into 0 to 1: 255 becomes 1 and 51 becomes 0.2.
constexpr Color Opaque(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }

// Indexed by the value of `ChartDifficulty`, so the order matters. The first entry is fully
// transparent and hides the frame.
const Array<Color> JacketColors = {
    {0, 0, 0, 0}, Opaque(30, 115, 250), Opaque(26, 157, 41), Opaque(197, 81, 22), Opaque(229, 17, 31)};

}  // namespace

REGISTER(MusicCategoryLabel, _frame, _frameColors, _text);
REGISTER(MusicSelectCell, _jacketImage, _jacketDifficultyFrame, _musicName, _unitName, _selectButton, _clearInfoView,
         _favoriteIcon, _notOwnedIcon, _categoryLabel, _starsIcon, _animationIcon, _playingIcon, _allDifficultyView,
         _bpmText, _zoomAnimation, _ratingSymbol);

bool IsAvailableMusic(const Ref<MusicMaster>& music) {
  // Until the main tutorial has ended each song counts as available, owned or not.
  return Player::Songs().IsOwnedMusic(music) || !TutorialPhaseExtensions::IsMainTutorialEnded(Player::Profile().TutorialPhase());
}

void MusicCategoryLabel::Show(MusicCategory category) {
  // The table needs a colour for each category, in the order of the enum.
  _frame->SetColor(_frameColors[ToInt(category)]);
  _text->SetText(EnumHelper::GetName(category));
}

void MusicSelectCell::UpdateData(const Ref<ChartModel>& model, const MusicSelectContext& context) {
  Model = model;
  UpdateFrameColor(model->Master->Difficulty);
  if (_clearInfoView) {
    // A context without a score type falls back to the plain score.
    _clearInfoView->UpdateData(model, context.ScoreType ? context.ScoreType->CurrentType() : ScoreViewType::Score);
  }
  UpdateData(model->Master->Music(), context);
}

void MusicSelectCell::UpdateData(const Ref<MusicMaster>& music, const MusicSelectContext& context) {
  _musicName->SetText(music->Name);
  if (_unitName) _unitName->SetText(music->UnitName());
  BindAsync(music->GetTextureAsync(), _jacketImage).Forget();
  if (_starsIcon) _starsIcon->Show(music->Id);

  const bool isAvailable = IsAvailableMusic(music);
  _notOwnedIcon->SetActive(!isAvailable);
  // A favourite that is not available shows just the icon for not being owned.
  _favoriteIcon->SetActive(isAvailable && Player::Songs().IsFavorite(music->Id));
  _categoryLabel->Show(music->Category);
  if (_allDifficultyView) _allDifficultyView->SetData(music);
  if (_bpmText) _bpmText->SetText(Format("BPM:{0}", music->MusicBpm));
  _ratingSymbol->SetActive(context.IsRated && MusicRules::IsCurrentMonthlyRating(*music));

  ShowAnimationIcon(false);
  if (!_zoomAnimation) return;
  _zoomAnimation->Stop();
  // Jumps to the last frame, so a cell that was enlarged for its previous song is back to size at
  // once, without a visible shrink.
  _zoomAnimation->JumpToEnd("ResetCell");
}

void MusicSelectCell::UpdateFrameColor(ChartDifficulty difficulty) {
  _jacketDifficultyFrame->SetColor(JacketColors[ToInt(difficulty)]);
}

void MusicSelectCell::StartSelectAnimation(bool isPlayingZoomAnimation) {
  _musicName->Play();
  if (_unitName) _unitName->Play();
  ShowAnimationIcon(true);
  if (!_zoomAnimation) return;
  _zoomAnimation->Restart("ZoomCell");
  // Without the motion the clip is still started and then finished at once, so the cell ends up
  // enlarged either way.
  if (!isPlayingZoomAnimation) _zoomAnimation->JumpToEnd("ZoomCell");
}

void MusicSelectCell::StopSelectAnimation() {
  _musicName->Stop();
  if (_unitName) _unitName->Stop();
  ShowAnimationIcon(false);
  if (_zoomAnimation) _zoomAnimation->Restart("ResetCell");
}

void MusicSelectCell::ShowAnimationIcon(bool isShown) {
  if (_animationIcon) _animationIcon->SetActive(isShown);
  // The two icons are opposites, so hiding the animation brings this one up, also on cells that
  // were never selected.
  if (_playingIcon) _playingIcon->SetActive(!isShown);
}

Observable<> MusicSelectCell::OnPressedCell() const { return AddSE(_selectButton->OnClick()); }

// Unlike a tap, a hold adds no sound here.
Observable<> MusicSelectCell::OnHold() const { return _selectButton->OnHold(); }

}  // namespace Game
