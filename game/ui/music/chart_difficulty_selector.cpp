/*
 * Drives a row of difficulty buttons in which each difficulty finds its button by its slot. A tap
 * comes out as a difficulty and changes nothing here; the mark moves when the owner calls back
 * with a chart or a difficulty. The row is filled either with the levels of a song or with blank
 * labels, and the mark can then move alone.
 */
#include "game/ui/music/chart_difficulty_selector.h"

#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/ui/music/difficulty_views.h"

namespace Game {

REGISTER(ChartDifficultySelectButton, _selectedObject, _unselectedObject, _button, _levelLabels);
REGISTER(ChartDifficultySelector, _difficultyButtons);

Observable<> ChartDifficultySelectButton::OnClick() const { return _button->OnClick(); }

void ChartDifficultySelectButton::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

void ChartDifficultySelectButton::SetData(const std::string& levelText, bool isSelected) {
  for (const auto& label : _levelLabels) {
    label->SetText(levelText);
    SetActiveFromParent(label, !levelText.empty());
  }
  SetSelected(isSelected);
}

void ChartDifficultySelectButton::SetSelected(bool isSelected) {
  _selectedObject->SetActive(isSelected);
  _unselectedObject->SetActive(!isSelected);
}

Observable<ChartDifficulty> ChartDifficultySelector::OnChangeDifficulty() const {
  Observable<ChartDifficulty> taps;
  for (const ChartDifficulty difficulty : PlayableDifficulties) {
    // The lambda keeps its own copy of the difficulty, because the loop variable is gone by the
    // time of a tap.
    taps = ButtonOf(difficulty)->OnClick().Select([difficulty] { return difficulty; }).Merge(taps);
  }
  return AddSE(taps, OutgameSE::Select);
}

void ChartDifficultySelector::SetData(const Ref<ChartMaster>& chart) {
  for (const ChartDifficulty difficulty : PlayableDifficulties) {
    const auto row = ChartMaster::Get(chart->MusicPrimaryKey, difficulty);
    ButtonOf(difficulty)->SetInteractable(row != nullptr);
    // A song without this chart gives a null row: the button stays in place, without level or
    // mark, and cannot be pressed.
    ButtonOf(difficulty)->SetData(row ? row->LevelText() : "", row && row->Id == chart->Id);
  }
}

void ChartDifficultySelector::ChangeSelectDifficulty(ChartDifficulty difficulty) {
  for (const ChartDifficulty each : PlayableDifficulties) ButtonOf(each)->SetSelected(each == difficulty);
}

void ChartDifficultySelector::SetDifficulty(ChartDifficulty difficulty) {
  // `None` equals none of the playable difficulties, so it clears each mark. Whether a button can
  // be pressed is left as it was.
  for (const ChartDifficulty each : PlayableDifficulties) ButtonOf(each)->SetData("", each == difficulty);
}

void ChartDifficultySelector::DisableChange() {
  // A later `SetData` with a chart turns the buttons back on for the charts that exist.
  for (const auto& button : _difficultyButtons) button->SetInteractable(false);
}

const Ref<ChartDifficultySelectButton>& ChartDifficultySelector::ButtonOf(ChartDifficulty difficulty) const {
  // The slot is the enum value less one, so `None` has no button and must not be passed here.
  return _difficultyButtons[SlotOf(difficulty)];
}

}  // namespace Game
