#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/music_enums.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/room.h"
#include "shared/services/live_finish.h"

namespace Game {

class DifficultyLabel;
class LiveResultData;
class LiveRoomModule;
class ScoreText;

/// `<DifficultyMedleyLabel>`: a dot for each song of a medley, in the colour of its difficulty.
class DifficultyMedleyLabel : public Component {
  COMPONENT(DifficultyMedleyLabel, Component);

 public:
  void SetData(const Array<ChartDifficulty>& difficulties);

 private:
  Array<Ref<Graphic>> _iconImages;
};

/// One room member's play.
class LiveResultMultiScoreCell : public Component {
  COMPONENT(LiveResultMultiScoreCell, Component);

 public:
  void SetUser(const RoomUser& user, Color color);
  void SetDifficulty(const Array<ChartDifficulty>& difficulties, bool isMedley);
  void SetScore(ScoreData score, ClearRank clearRank, ScoreViewType viewType);
  /// Comes before `SetScore`. Without it, just-perfect judgements count as perfect.
  void ShowJustPerfectObjects() { _justPerfectObject->SetActive(true); }

 private:
  Ref<Graphic> _userNamePlate;
  Ref<Text> _userName;
  Ref<GameObject> _you;
  Ref<CardIcon> _card;
  Ref<DifficultyLabel> _difficulty;
  Ref<DifficultyMedleyLabel> _difficultyMedley;
  Ref<ScoreText> _score;
  /// By `Evaluation`.
  Array<Ref<Text>> _evaluations;
  Ref<Text> _maxCombo;
  Ref<ClearRankIcon> _clearRank;
  Ref<GameObject> _justPerfectObject;
};

/// The plays of all members of the room, side by side.
class LiveResultMultiScorePopup : public ZVNPopupContentBase {
  COMPONENT(LiveResultMultiScorePopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<LiveRoomModule> holder, Ref<LiveResultData> data, ScoreViewType viewType);

 private:
  /// By seat.
  Array<Ref<LiveResultMultiScoreCell>> _cells;
};

}  // namespace Game
