/*
 * Fills in the song's part of a detail window and decides between the button that picks the chart
 * and the one that leads to getting the song. `OnSelectChart` stores the model, and both click
 * streams later read it back, so they follow the selection without a new subscription.
 */
#include "game/music_select/detail/music_detail_window_base.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/ui/music/music_jacket_and_trend_view.h"
#include "game/ui/music/music_select_cell.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(MusicSelectWindowBase);
REGISTER(MusicDetailWindowBase, _jacket, _musicName, _unitName, _musicCategoryLabel, _bpm, _decideButton, _buyButton,
         _buyText, _musicLockedText);

void MusicDetailWindowBase::OnSelectChart(const Ref<ChartModel>& model) {
  _currentModel = model;
  const Ref<MusicMaster> music = model->Master->Music();
  ShowSong(music);

  const bool isAvailable = IsAvailableMusic(music);
  // Two separate locks apply: the song's availability shows or hides the button, and the chart's
  // own lock only greys it out.
  _decideButton->SetInteractable(model->IsUnlocked());
  SetActiveFromParent(_decideButton, isAvailable);

  const MusicRules::MusicUnlockInfo unlock = MusicRules::GetUnlockInfo(*music);
  _buyButton->SetActive(!isAvailable);
  // For an unavailable song exactly one of the two texts is on: the locked text if the unlock info
  // has an `Action`, otherwise the buy text.
  _buyText->SetActive(!unlock.Action);
  _musicLockedText->SetActive(!isAvailable && unlock.Action);
  _musicLockedText->SetText(unlock.Text);
}

void MusicDetailWindowBase::ShowSong(const Ref<MusicMaster>& music) {
  _musicName->SetText(music->Name);
  _musicName->Play();
  _unitName->SetText(music->UnitName());
  _unitName->Play();
  _musicCategoryLabel->Show(music->Category);
  _bpm->SetText(Format("{0}", music->MusicBpm));
}

Observable<Ref<ChartModel>> MusicDetailWindowBase::OnDecide() const { return ChartOnClick(_decideButton); }

Observable<Ref<ChartModel>> MusicDetailWindowBase::OnPushBuyButton() const { return ChartOnClick(_buyButton); }

Observable<Ref<ChartModel>> MusicDetailWindowBase::ChartOnClick(const Ref<Button>& button) const {
  // The member is read at the moment of the click, not when the caller subscribes.
  return AddSE(button->OnClick()).Select([this] { return _currentModel; });
}

}  // namespace Game
