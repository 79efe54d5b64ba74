/*
 * Draws scores in the look of one of two types and lets the player switch between them.
 * ScoreToggleButton keeps the current type in a reactive property, which Render fills from the
 * save record and SetForce fills directly. Cells read that property or observe it, then hand the
 * type to ScoreText, whose texts are picked by the type's number.
 */
#include "game/ui/music/score_widgets.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/objects/clear_info.h"

namespace Game {

REGISTER(MusicSelectToggleButton, _button, _icons, _balloonText);
REGISTER(ScoreViewTypeContainer);
REGISTER(ScoreToggleButton, _face);
REGISTER(ScoreText, _texts);

void MusicSelectToggleButton::Render(int iconIndex, const std::string& balloonText) {
  for (int index = 0; index < _icons.Count(); ++index) _icons[index]->SetActive(index == iconIndex);
  _balloonText->SetText(balloonText);
  _balloonText->SetActive(!balloonText.empty());
}

Observable<> MusicSelectToggleButton::OnClick() const { return _button->OnClick(); }

void ScoreToggleButton::Initialize(bool enabled, Ref<MusicSelectSaveData> saveData) {
  SetActive(enabled);
  if (!enabled) return;
  _saveData = saveData ? saveData : MusicSelectSaveData::Load();
  Render();
  AddSE(_face->OnClick(), OutgameSE::Select).Subscribe(this, [this] {
    using enum ScoreViewType;
    // The record is changed and saved first, because Render takes the type from it and passes it
    // on to observers.
    _saveData->ScoreViewType = _saveData->ScoreViewType == Score ? TechnicalScore : Score;
    _saveData->Save();
    Render();
  });
}

void ScoreToggleButton::SetForce(ScoreViewType type) {
  // The forced type goes to the property alone, so the player's saved choice stays as it was.
  _currentType.SetValue(type);
  SetActive(false);
}

void ScoreToggleButton::Render() {
  const ScoreViewType type = _saveData->ScoreViewType;
  _currentType.SetValue(type);
  _face->Render(ToInt(type), type == ScoreViewType::TechnicalScore ? std::string(GameText::Technical) : "");
}

Ref<Text> ScoreText::Toggle(ScoreViewType type) {
  for (int index = 0; index < _texts.Count(); ++index) _texts[index]->SetActive(index == ToInt(type));
  return _texts[ToInt(type)];
}

void ScoreText::SetInt(int score, ScoreViewType type, bool addPlus) { Game::SetInt(Toggle(type), score, addPlus); }

void ScoreText::SetInt(const Ref<ClearInfo>& clearInfo, ScoreViewType type, const std::string& emptyText) {
  const int score = clearInfo ? clearInfo->GetScore(type) : 0;
  // With "-" as emptyText a score of 0 shows "-"; without one it shows 0.
  if (score < 1 && !emptyText.empty()) return Toggle(type)->SetText(emptyText);
  SetInt(score, type);
}

}  // namespace Game
