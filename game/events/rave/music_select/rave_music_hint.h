#pragma once

#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"
#include "shared/services/event_rave_service.h"

namespace Game {

class LoopText;
class LoungeTrendMusic;

/// One shift's song hints: its open hours, whether it is the shift now or the next, the hinted jackets by trend
/// group and the hinted songs' names.
class RaveMusicHintCell : public Component {
  COMPONENT(RaveMusicHintCell, Component);

 public:
  enum class TurnType { Now = 0, Next = 1 };

  void Initialize(const std::string& openTime, TurnType turn, const Map<int, Array<int>>& musicHintIds);
  /// The song id of a tapped jacket.
  Observable<int> OnClickJacket() const { return _onClickJacket; }

  /// The names of the hinted songs, group by group in the hint's order; songs unknown to the tables are left out.
  static Array<std::string> HintedNames(const Map<int, Array<int>>& musicHintIds);

 private:
  Ref<Text> _openTime;
  /// By `TurnType`.
  Array<Ref<GameObject>> _turnObjects;
  Ref<LoungeTrendMusic> _trend;
  Array<Ref<LoopText>> _musicNames;
  Subject<int> _onClickJacket;
  bool _trendSubscribed = false;
};

/// The fold-out panel of the song pickers that shows the song hints of the shift now and of the next.
class RaveMusicSelectHintView : public Component {
  COMPONENT(RaveMusicSelectHintView, Component);

 public:
  /// Opens the panel; the hints are fetched once per shift.
  void Initialize(int eventId);
  Observable<int> OnClickJacket() const { return _onClickJacket; }
  /// Each shift's hints as they come.
  Observable<Ref<EventRaveShift>> OnLoadShift() const { return _onLoadShift; }
  Vector2 GetMaxContentSize(int count) const { return {_itemCellSize.x, _itemCellSize.y * count}; }

 private:
  Task<> SetOpenAsync(bool isOpen);

  Ref<Button> _openButton;
  Ref<Button> _closeButton;
  /// Beside the panel, over what it folds over.
  Ref<Button> _outsideButton;
  Ref<GameObject> _hintView;
  Ref<RectTransform> _contentRectTransform;
  Ref<RaveMusicHintCell> _nowHintCell;
  Ref<RaveMusicHintCell> _nextHintCell;

  Subject<int> _onClickJacket;
  Subject<Ref<EventRaveShift>> _onLoadShift;
  Vector2 _itemCellSize;
  int _eventId = 0;
  int _nowShiftMasterId = 0;
};

}  // namespace Game
