/*
 * Edits the slots of a medley: placing the selected song, deleting, swapping and ordering
 * automatically. Every change goes into the Musics array of the shared MedleySlots, and
 * UpdateViews redraws cells and buttons from it, so a change without that call would leave the
 * screen stale. Initialize has to come first, as the other methods read the slots it stores.
 */
#include "game/music_select/medley/medley_music_select_window_view.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/skip.h"
#include "game/app/sound/sound_player.h"
#include "game/live/sound/song_list_generator.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/medley/medley_auto_mix_confirm_popup.h"
#include "game/music_select/medley/medley_music_select_cell.h"
#include "game/music_select/medley/mix_test_sound_manager.h"
#include "game/music_select/music_select_module.h"
#include "game/ui/list/swapper.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {
namespace {

bool IsFilled(const Ref<MusicMaster>& slot) { return static_cast<bool>(slot); }

}  // namespace

REGISTER(MedleyMusicSelectWindowView, _cells, _mixTestButtons, _swapper, _decideButton, _autoSwapButton, _soundManager);

void MedleyMusicSelectWindowView::Initialize(const Ref<MedleySlots>& slots, const Ref<MusicSelectModule>& musicSelect) {
  _slots = slots;
  _musicSelect = musicSelect;
  UpdateViews();
  _swapper->Initialize();
  for (int index = 0; index < _cells.Count(); ++index) {
    // The index is fixed for each cell: a swap exchanges songs in the array, not cells.
    _cells[index]->OnClick().Subscribe(this, [this, index] { return TapSlotAsync(index); });
    _cells[index]->OnDelete().Subscribe(this, [this, index] { SetSlot(index, nullptr); });
  }
  // Candidates are collected at the tap, so they follow the filter as it is then.
  AddSE(_autoSwapButton->OnClick()).Subscribe(this, [this] { return InvokeAutoSwapAsync(Candidates()); });
  ShowMixTestButtons();
}

void MedleyMusicSelectWindowView::OnSelectChart(const Ref<ChartModel>& model) {
  // Kept after it has been placed, so further taps can put the same song into other slots.
  _lastSelectMusic = model->Master->Music();
}

Observable<Array<int>> MedleyMusicSelectWindowView::OnDecide() const {
  // The slots object is captured here, so call this after Initialize. Its songs are read at each
  // press: 12, none, 7 and 9 give 12, 0, 7, 9.
  return AddSE(_decideButton->OnClick()).Select([slots = _slots] {
    return slots->Musics.Select([](const auto& music) { return music ? music->Id : 0; });
  });
}

Observable<bool> MedleyMusicSelectWindowView::OnSwapperActiveChanged() const {
  return EveryValueChanged([swapper = _swapper] { return swapper->IsActive(); });
}

void MedleyMusicSelectWindowView::SetFilterOpening(bool isOpening) {
  _isFilterOpening = isOpening;
  UpdateViews();
}

void MedleyMusicSelectWindowView::UpdateViews() {
  for (int index = 0; index < _cells.Count(); ++index) _cells[index]->SetData(Musics()[index]);
  for (int index = 0; index < _mixTestButtons.Count(); ++index) {
    // A mix needs a song on both sides. With slots 0, 1 and 3 filled, only button 0 shows. There
    // must be fewer buttons than slots, because the last one reads the slot after its own index.
    _mixTestButtons[index]->SetActive(Musics()[index] && Musics()[index + 1]);
  }
  // The public flag lets an incomplete medley through, whose ids then contain 0.
  _decideButton->SetInteractable(IsAlwaysInteractableDecideButton || Musics().All(IsFilled));
  // One song is enough, since swapping it with an empty slot moves it.
  _swapper->SetInteractable(!_isFilterOpening && Musics().Any(IsFilled));
}

void MedleyMusicSelectWindowView::SetSlot(int index, const Ref<MusicMaster>& music) {
  Musics()[index] = music;
  UpdateViews();
}

Task<> MedleyMusicSelectWindowView::TapSlotAsync(int index) {
  // While the swapper is active a tap picks a slot to swap and places nothing.
  if (_swapper->IsActive()) {
    return _swapper->SelectSwapTargetAsync(index, _cells[index]->GetRectTransform(), [this](int first, int second) {
      std::swap(Musics()[first], Musics()[second]);
      UpdateViews();
      return Task<>();
    });
  }
  if (!_lastSelectMusic) return {};
  // A song the player doesn't own can't fill a slot; its details open instead.
  if (!Player::Songs().IsOwnedMusic(_lastSelectMusic)) return _musicSelect->ShowDetailPopupAsync(_lastSelectMusic);
  SetSlot(index, _lastSelectMusic);
  return {};
}

Array<Ref<MusicMaster>> MedleyMusicSelectWindowView::Candidates() const {
  const auto listed = _musicSelect->FilteredCharts().Select([](const auto& chart) { return chart->Master->Music(); });
  // Only owned songs, as when tapping. The list holds charts, so a song can occur several times
  // before Distinct.
  return listed.Where([](const auto& music) { return Player::Songs().IsOwnedMusic(music); }).Distinct();
}

Task<> MedleyMusicSelectWindowView::InvokeAutoSwapAsync(Array<Ref<MusicMaster>> candidates) {
  // A copy without the gaps: the slots stay as they are until the player confirms.
  auto songs = Musics().Where(IsFilled);
  if (songs.Count() < Musics().Count()) {
    // Candidates matter only when a slot is empty; a full medley is reordered even if the filter
    // lists nothing.
    if (candidates.IsEmpty()) {
      co_return co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::CannotAutoMixDueToFilterSettings);
    }
    // The last argument is the full length, not the number missing: 4 even when two songs are
    // already there.
    songs = SongListGenerator::FillSongList(songs, candidates, Musics().Count());
  }
  songs = SongListGenerator::Generate(songs);
  if (songs == Musics()) {
    co_await Popup(GameText::AutoMix).ShowOkPopupAsync(GameText::MusicOrderNotChangedByAutoMix);
  } else if (co_await ShowPopupAsync<MedleyAutoMixConfirmPopup>(songs)) {
    // The views index this array by slot, so its length has to stay that of the slots.
    songs.Resize(Musics().Count());
    Musics() = songs;
    UpdateViews();
  }
}

void MedleyMusicSelectWindowView::ShowMixTestButtons() {
  for (int index = 0; index < _mixTestButtons.Count(); ++index) {
    AddSE(_mixTestButtons[index]->OnClick()).Subscribe(this, [this, index] { return PreviewMixAsync(index); });
  }
}

Task<> MedleyMusicSelectWindowView::PreviewMixAsync(int index) {
  // As in the live, a song without the section of its place plays its middle one.
  const auto sectionAt = [this](int slot) {
    const int id = Musics()[slot]->Id;
    const auto middle = MusicMixMaster::GetOrDefault({id, ChartSectionType::Middle});
    if (slot == 0) return MusicMixMaster::GetOrDefault({id, ChartSectionType::Begin}, middle);
    // The number of buttons is also the last slot's index: four slots have three buttons between
    // them, so slot 3 takes End.
    return slot == _mixTestButtons.Count() ? MusicMixMaster::GetOrDefault({id, ChartSectionType::End}, middle) : middle;
  };
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  const Skip stop;
  // Runs beside the popup from here on and is awaited only after the popup has been shown.
  const auto preview = _soundManager->PlayAsync(sectionAt(index), sectionAt(index + 1), stop.Token());

  popup->SetTitle(GameText::MixTest);
  co_await popup->AddTextAsync(GameText::MixTestDescription);
  const auto close = co_await popup->AddBottomButtonAsync();
  close->SetText(GameText::Close);
  // Close only cancels the preview; the popup hides once the preview has ended.
  AddSE(close->OnClick(), OutgameSE::Cancel).Subscribe(popup, [stop] { stop.Press(); });
  co_await popup->ShowAsync();

  // Waits for the end without raising an error, so the popup is hidden first in every case and
  // Result reports the outcome afterwards.
  const auto outcome = co_await preview.Settled();
  co_await popup->HideAsync();
  outcome.Result();
}

}  // namespace Game
