/*
 * Sets the difficulties of a list of songs in one of two modes: all songs together, or only the
 * one at `_focus`. Taps change the models, the mode or the focus, and `UpdateView` then redraws
 * the whole panel from that state. `InitializeAsync` has to come first, as it fills the models and
 * the save data that the other methods read. `CurrentSelectModels` reads the outcome from the same
 * models.
 */
#include "game/music_select/medley/medley_chart_difficulty_selector.h"

#include "game/app/chart_model.h"
#include "game/app/difficulty_select_model.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/music/chart_difficulty_selector.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/medley_chart_view.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(MedleyChartDifficultySelector, _chartViews, _toggleModeButtons, _allModePanel, _singleModePanel, _musicName,
         _stars, _clearInfoView, _selector);

Task<> MedleyChartDifficultySelector::InitializeAsync(Array<Ref<DifficultySelectModel>> models, bool isForceShow) {
  _saveData = MusicSelectSaveData::Load();
  _models = std::move(models);
  _isForceShow = isForceShow;
  _isDisabled = false;
  // Several songs start in the mode for all; a single song starts in the mode for one, with the
  // focus on index 0.
  _isAllMode = IsMedley();
  UpdateView();

  // Evaluated at each tap and not when subscribing, so a later `DisableChange` also stops the
  // subscriptions made here.
  const auto isEnabled = [this] { return !_isDisabled; };
  _selector->OnChangeDifficulty().Where(isEnabled).Subscribe(this, [this](ChartDifficulty difficulty) {
    _isAllMode ? ChangeAll(difficulty) : ChangeFocused(difficulty);
    UpdateView();
  });
  for (const auto& button : _toggleModeButtons) {
    AddSE(button->OnClick()).Where(isEnabled).Subscribe(this, [this] {
      _isAllMode = !_isAllMode;
      UpdateView();
    });
  }
  // Songs beyond the views are played, but not listed.
  for (int index = 0; index < std::min(_models.Count(), _chartViews.Count()); ++index) {
    _chartViews[index]->OnClick().Where(isEnabled).Subscribe(this, [this, index] { Focus(index); });
  }
  return {};
}

Array<Ref<ChartModel>> MedleyChartDifficultySelector::CurrentSelectModels() const {
  return _models.Select([](const auto& model) { return model->ChartModel(); });
}

void MedleyChartDifficultySelector::DisableChange() {
  _selector->DisableChange();
  _isDisabled = true;
}

void MedleyChartDifficultySelector::Focus(int index) {
  const auto music = _models[index]->ChartModel()->Master->Music();
  // A tap on a song that fails this check leaves the mode, the focus and the preview as they were.
  if (!MusicRules::IsValidTermForceShow(*music, _isForceShow)) return;
  _isAllMode = false;
  _focus = index;
  music->PlayPreviewAsync(_previewCanceller.Token()).Forget();
  UpdateView();
}

void MedleyChartDifficultySelector::ChangeAll(ChartDifficulty difficulty) {
  bool haveAllChanged = true;
  // `&=` does not stop at the first refusal as `&&` could, so each song is tried: if the second of
  // three is locked, the first and third are still asked to change.
  for (const auto& model : _models) haveAllChanged &= model->ChangeChartDifficulty(difficulty);
  // Saved even when some of the songs have refused the difficulty.
  Remember(difficulty);
  if (!haveAllChanged) Popup(GameText::ExpertLocked).ShowOkPopupAsync(GameText::ExpertLockedMusicHardSelected).Forget();
}

void MedleyChartDifficultySelector::ChangeFocused(ChartDifficulty difficulty) {
  const auto model = _models[_focus];
  if (!model->ChangeChartDifficulty(difficulty)) {
    // The message belongs to the chart that was refused, so that one is looked up by song and
    // difficulty; the model's own chart serves only to find the song.
    const auto locked = ChartMaster::Get(model->ChartModel()->Master->Music()->Id, difficulty);
    ShowMessageAsync(locked->LockedTextForPopup()).Forget();
  } else if (!IsMedley()) {
    // Only a song on its own gets here. In a medley, a change to one song is not saved, and the
    // difficulty last chosen for all stays remembered.
    Remember(difficulty);
  }
}

void MedleyChartDifficultySelector::Remember(ChartDifficulty difficulty) {
  _saveData->SetDifficulty(difficulty, IsMedley());
  _saveData->Save();
}

void MedleyChartDifficultySelector::UpdateView() {
  _allModePanel->SetActive(_isAllMode);
  _singleModePanel->SetActive(!_isAllMode);
  const auto charts = CurrentSelectModels();
  // Goes through the views and not the songs: with four views and three songs, the fourth view is
  // hidden.
  for (int index = 0; index < _chartViews.Count(); ++index) {
    _chartViews[index]->SetActive(charts.HasIndex(index));
    if (!charts.HasIndex(index)) continue;
    _chartViews[index]
        ->SetDataAsync(charts[index]->Master, !_isAllMode && index == _focus, _isForceShow, false)
        .Forget();
  }

  if (_isAllMode) {
    const auto difficulties = charts.Select([](const auto& chart) { return chart->Master->Difficulty; }).Distinct();
    // A difficulty is marked only if all songs share it. Two songs on one difficulty and a third
    // on another make two distinct values, which gives `None`.
    _selector->SetDifficulty(difficulties.Count() == 1 ? difficulties.First() : ChartDifficulty::None);
    return;
  }
  // The mode for one song needs at least one model. `_focus` starts at 0 and changes only to the
  // index of a tapped view that has a song.
  const auto focused = charts[_focus];
  _musicName->SetText(focused->Master->Music()->GetNameOrHiddenString());
  _musicName->Play();
  _stars->Show(focused->Master->Music()->Id);
  _clearInfoView->UpdateData(focused, _saveData->ScoreViewType);
  _selector->SetData(focused->Master);
}

}  // namespace Game
