#pragma once

#include "game/multi/multi_module_base.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Game {

class MultiTicker;
class MusicSelectModule;

/// The song window of a room's song pick: the records of the song under the cursor, and the three ways to pick.
class MultiMusicSelectWindowView : public MusicDetailWindowView {
  COMPONENT(MultiMusicSelectWindowView, MusicDetailWindowView);

 public:
  Observable<> OnDecideRandom() const;
  Observable<> OnDecideDelegation() const;
  void SetDelegationInteractable(bool isInteractable);
  /// Locks the buttons and shows that the others are awaited.
  void SetSelected();
  void HideWaitMessage();
  bool IsSelected() const { return _isSelected; }
  /// After the pick the window keeps the song it showed.
  void OnSelectChart(const Ref<ChartModel>& model) override;

 private:
  Ref<Button> _randomButton;
  Ref<Button> _delegationButton;
  Ref<MultiTicker> _awaitingTicker;
  bool _isSelected = false;
};

/// Every player of the room picks a song before the server's deadline; the server then chooses.
class MultiMusicSelectPresenter : public MultiModuleBase {
  COMPONENT(MultiMusicSelectPresenter, MultiModuleBase);
  MARKS(NeedsContext{}, Uninterruptible{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(DateTime deadline);

 private:
  bool IsMedley() const;
  /// Once: the first of the buttons or the deadline.
  void Pick(int musicId, bool isDelegation);
  /// A song that the player owns among those listed, or among all; 0 when none qualifies.
  int RandomMusicId() const;
  void HandOver(const MultiLiveHubReceiver::DifficultySelectStart& start);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MultiMusicSelectWindowView> _musicSelectWindow;
  Ref<MultiDeadLineTimer> _timer;
  Ref<MultiUserStatus> _userStatus;
};

}  // namespace Game
