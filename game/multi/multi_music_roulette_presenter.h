#pragma once

#include "game/masters/fwd.h"
#include "game/multi/multi_module_base.h"
#include "shared/streaming_hub/multi_live_hub.h"

namespace Game {

class AnimationEventReceiver;

class AnimationPlayer;
class LoopText;
class MultiTicker;

/// One seat of the roulette: the player and the song picked there, or a face for a pick left to chance.
class MultiMusicRouletteCell : public Component {
  COMPONENT(MultiMusicRouletteCell, Component);

 public:
  void SetUserData(int index, const Ref<RoomUser>& userInfo);
  void SetMusicData(int musicId, bool isRandom);
  void SetDisableCell();
  /// Turns a pick left to chance into its song.
  Task<> PlayRevealAnimationAsync();
  /// The chosen seat blinks for a second.
  Task<> PlayDecideAnimationAsync();
  void SetActiveCursor(bool isActive);
  int MusicId() const { return _musicId; }
  bool HasPick() const { return _hasPick; }

 private:
  Ref<RawImage> _jacketImage;
  Ref<RawImage> _randomJakectImage;
  Ref<GameObject> _randomObject;
  /// The reveal of a pick left to chance, whose event shows the song's name.
  Ref<Animation> _revailAnimation;
  Ref<AnimationEventReceiver> _revailEventReceiver;
  Ref<CardIcon> _icon;
  Ref<Text> _name;
  Array<Ref<HonorIcon>> _honorIcons;
  Array<Ref<Image>> _coloredImages;
  Ref<LoopText> _musicNameText;
  Ref<GameObject> _cursor;
  Ref<GameObject> _disablePanel;
  int _musicId = 0;
  Ref<MusicMaster> _music;
  bool _isRandom = false;
  bool _hasPick = false;
};

/// Shows which seat's song the server chose for the live, with a cursor that slows down over the seats.
class MultiMusicRoulettePresenter : public MultiModuleBase {
  COMPONENT(MultiMusicRoulettePresenter, MultiModuleBase);
  MARKS(IgnoreBackScene{}, NeedsContext{}, BGM{}, Uninterruptible{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Array<MultiLiveSelectMusicInfo> musicInfos, DateTime deadline);
  Task<> FinishOpenAsync() override;

 private:
  /// Every seat that picked left it to chance, or none picked.
  bool IsAllRandom() const;
  Task<> InvokeRouletteAsync();

  Array<Ref<MultiMusicRouletteCell>> _cells;
  Ref<MultiMusicRouletteCell> _resultCell;
  Ref<MultiTicker> _guideTicker;
  Array<MultiLiveSelectMusicInfo> _musicInfos;
  DateTime _deadline;
  /// By seat; empty where no pick has come.
  Array<std::optional<MultiLiveSelectMusicInfo>> _results;
  Ref<MusicMaster> _decideMusic;
  std::uint64_t _decideMusicEncKey = 0;
};

}  // namespace Game
