#pragma once

#include "game/masters/fwd.h"
#include "game/music_select/detail/music_select_window_base.h"

namespace Game {

class MedleyMusicSelectCell;
class MixTestSoundManager;
class MusicSelectModule;
class Swapper;

/// The songs of a medley that is being put together, with none in an empty slot. The back stack keeps it.
struct MedleySlots : RefCounted {
  static constexpr int Count = 4;

  Array<Ref<MusicMaster>> Musics = Array<Ref<MusicMaster>>::OfSize(Count);
};

/// Beside the song picker: a medley's slots, which take the selected song when tapped, and the ways to order them.
class MedleyMusicSelectWindowView : public MusicSelectWindowBase {
  COMPONENT(MedleyMusicSelectWindowView, MusicSelectWindowBase);

 public:
  /// Edits `slots` in place.
  void Initialize(const Ref<MedleySlots>& slots, const Ref<MusicSelectModule>& musicSelect);
  void OnSelectChart(const Ref<ChartModel>& model) override;
  bool IsMedley() const override { return true; }

  /// The song ids, with 0 for an empty slot.
  Observable<Array<int>> OnDecide() const;
  Observable<bool> OnSwapperActiveChanged() const;
  void SetFilterOpening(bool isOpening);
  void UpdateViews();
  /// Fills the empty slots from `candidates` and offers the order that mixes best.
  Task<> InvokeAutoSwapAsync(Array<Ref<MusicMaster>> candidates);

  bool IsAlwaysInteractableDecideButton = false;

 private:
  Array<Ref<MusicMaster>>& Musics() const { return _slots->Musics; }
  Array<Ref<MusicMaster>> Candidates() const;
  void SetSlot(int index, const Ref<MusicMaster>& music);
  Task<> TapSlotAsync(int index);
  void ShowMixTestButtons();
  Task<> PreviewMixAsync(int index);

  Array<Ref<MedleyMusicSelectCell>> _cells;
  /// Each lies between the slot of its index and the next.
  Array<Ref<Button>> _mixTestButtons;
  Ref<Swapper> _swapper;
  Ref<Button> _decideButton;
  Ref<Button> _autoSwapButton;
  Ref<MixTestSoundManager> _soundManager;

  Ref<MedleySlots> _slots;
  Weak<MusicSelectModule> _musicSelect;
  Ref<MusicMaster> _lastSelectMusic;
  bool _isFilterOpening = false;
};

}  // namespace Game
