#pragma once

#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "game/masters/fwd.h"
#include "shared/objects/card.h"

namespace Game {

class LiveResultEventPointDetailView;

/// `<RecordingMusicPanel>`: the score that a live has recorded for a rave, with its members' bonus.
class LiveResultRecordingMusicView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultRecordingMusicView, LiveResultAnimationPanelBase);

 public:
  Task<> InitializeAsync(Ref<MusicMaster> music, Array<Ref<Card>> cards);
  /// With a `duration` of 0 it is in its final state at once.
  Task<> AnimateAsync(int liveScore, bool isNewRecord, float duration);

 private:
  Ref<RawImage> _jacketImage;
  Ref<LoopText> _musicName;
  Ref<LiveResultEventPointDetailView> _liveScoreView;
  Ref<LiveResultEventPointDetailView> _recordingScoreView;
  Ref<Text> _memberBonusRate;
  Ref<Animation> _recordingScoreNewRecordAnim;
  Array<Ref<CardIcon>> _cardIcons;
  Ref<Button> _memberButton;
  Array<Ref<Card>> _members;
};

}  // namespace Game
