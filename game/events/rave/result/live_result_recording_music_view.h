#pragma once

#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/fwd.h"
#include "shared/objects/card.h"

namespace Game {

class LiveResultEventPointDetailView;

/// The score that a recording live has recorded for a rave, with its members' bonus: what the event's results of
/// that live show in place of the event's points.
class LiveResultRecordingMusicView : public LiveResultModeEventPanel {
  COMPONENT(LiveResultRecordingMusicView, LiveResultModeEventPanel);

 public:
  static constexpr char TemplatePath[] = "LiveResult/RecordingMusicPanel";

  Task<> InitializeAsync(Ref<MusicMaster> music, Array<Ref<Card>> cards);
  /// With a `duration` of 0 it is in its final state at once.
  Task<> AnimateAsync(int liveScore, bool isNewRecord, float duration);

  /// The song of the live's chart and the cards that played it.
  Task<> InitializeAsync(const LiveResultEventParts& parts) override;
  /// The live's score, and whether the rave took it as the song's new recording.
  Task<> PresentAsync(const LiveResultEventParts& parts) override;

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
