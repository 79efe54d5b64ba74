#pragma once

#include "game/multi/multi_module_base.h"
#include "game/music_select/detail/music_detail_window_base.h"
#include "shared/enums/music_enums.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Game {

class ClearRankIcon;
class DifficultyLabel;
class MultiTicker;
class MusicSelectModule;
class RankIcon;
class ScoreText;

/// A difficulty's record of the song under the cursor: its best score and the rank of it.
class MultiMusicSelectScoreRankCell : public Component {
  COMPONENT(MultiMusicSelectScoreRankCell, Component);

 public:
  /// Without a chart the cell shows no record.
  void SetData(const Ref<ChartModel>& model, ScoreViewType scoreViewType);

 private:
  Ref<RankIcon> _rankIcon;
  Ref<ScoreText> _text;
};

/// A difficulty's best combo, its rank and the best kind of clear.
class MultiMusicSelectComboRankCell : public Component {
  COMPONENT(MultiMusicSelectComboRankCell, Component);

 public:
  void SetData(const Ref<ChartModel>& model);

 private:
  Ref<RankIcon> _rankIcon;
  Ref<Text> _text;
  /// The best kind of clear, of which it shows one.
  Ref<ClearRankIcon> _clearRankIcon;
};

/// A difficulty's name and the level of the song's chart of it.
class MultiMusicSelectDifficultyCell : public Component {
  COMPONENT(MultiMusicSelectDifficultyCell, Component);

 public:
  void SetData(ChartDifficulty difficulty, const std::string& levelText);

 private:
  Ref<DifficultyLabel> _difficultyLabel;
  Ref<Text> _text;
};

/// The song window of a room's song pick: the records of the song under the cursor, and the three ways to pick.
class MultiMusicSelectWindowView : public MusicDetailWindowBase {
  COMPONENT(MultiMusicSelectWindowView, MusicDetailWindowBase);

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
  // One of each for every difficulty, from the easiest.
  Array<Ref<MultiMusicSelectScoreRankCell>> _scoreCells;
  Array<Ref<MultiMusicSelectComboRankCell>> _comboCells;
  Array<Ref<MultiMusicSelectDifficultyCell>> _difficultyCells;
  bool _isSelected = false;
};

/// Every player of the room picks a song before the server's deadline; the server then chooses.
class MultiMusicSelectPresenter : public MultiModuleBase {
  COMPONENT(MultiMusicSelectPresenter, MultiModuleBase);
  MARKS(IgnoreBackScene{}, NeedsContext{}, Uninterruptible{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(DateTime deadline);
  Task<> FinishOpenAsync() override;

 private:
  bool IsMedley() const;
  /// Once: the first of the buttons or the deadline.
  void Pick(int musicId, bool isDelegation);
  /// A song that the player owns among those listed, or else among all; 0 when none qualifies.
  int GetRandomFilteredMusicId() const;
  /// Any owned song that a room can mix in, fair-use ones alone where the room or the setting asks; 0 when none.
  int GetRandomMusicId() const;
  void HandOver(const MultiLiveHubReceiver::DifficultySelectStart& start);

  Module<MusicSelectModule, SlotPolicy::ForceUnload> _musicSelectModule;
  Ref<MultiMusicSelectWindowView> _musicSelectWindow;
  Ref<MultiDeadLineTimer> _timer;
  Ref<MultiUserStatus> _userStatus;
  bool _isHandedOver = false;
};

}  // namespace Game
