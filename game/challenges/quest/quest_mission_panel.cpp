/*
 * Shows the chosen block's song, length, assist and clear condition. The panel keeps the block and
 * hands it on to the song view, which shows either the block's own chart or an invitation to play
 * any song. Whether the map resets decides both that choice and whether the info button appears.
 */
#include "game/challenges/quest/quest_mission_panel.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/quest/quest_check_popup.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(QuestMusicView, _jacketImage, _emptyJacketSprite, _musicName, _difficultyLabel, _level, _lengthText, _assistImage);
REGISTER(QuestMapMissionPanel, _musicView, _missionText, _infoButton);

void QuestMusicView::SetData(const Ref<QuestBlockMaster>& block) {
  // An id without a chart also gives null, so it is shown in the same way as a map that resets.
  const auto chart = block->Map()->HasReset() ? nullptr : ChartMaster::GetOrDefault(block->ChartId);
  _level->GetGameObject()->SetActive(chart != nullptr);
  _difficultyLabel->SetActive(chart != nullptr);
  if (chart) {
    _musicName->SetText(chart->Music()->GetNameOrHiddenString());
    _level->SetText(chart->LevelText());
    _difficultyLabel->SetData(chart->Difficulty);
    // The other branch leaves the sprite's own part of its texture set on this image, so a jacket
    // needs the whole range back.
    _jacketImage->SetUvRect(WholeUv);
    BindAsync(chart->Music()->GetJacketPath(), _jacketImage).Forget();
  } else {
    // Any song of the player's, whose jacket the block cannot know.
    _musicName->SetText("選択した楽曲でプレイ可能");
    // Bound as well, so that a jacket still loading for the block before cannot land over it.
    BindAsync(Task<Ref<Texture>>::FromResult(_emptyJacketSprite->Texture), _jacketImage).Forget();
    _jacketImage->SetUvRect(_emptyJacketSprite->Uv());
  }
  _musicName->Play();
  _lengthText->SetText(block->ChartSection == ChartSectionType::Full ? "Full" : "Short");
  const auto assist = block->AssistOption();
  _assistImage->SetActive(assist != nullptr);
  if (assist) BindAsync(assist->GetTexturePath(), _assistImage).Forget();
}

void QuestMapMissionPanel::Start() {
  // The handler reads `_master` at the tap, so one subscription serves whichever block was set
  // last.
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { return ShowPopupAsync<QuestCheckPopup>(_master); });
}

void QuestMapMissionPanel::SetData(const Ref<QuestBlockMaster>& block) {
  _master = block;
  _musicView->SetData(block);
  _infoButton->SetActive(!block->Map()->HasReset());
  _missionText->SetText(Format(DisplayName(block->ConditionType), block->ConditionValue));
}

}  // namespace Game
