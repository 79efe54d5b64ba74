#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class LiveResultData;
class LiveResultRewardEventBoostView;
class LiveResultRewardVoltageBoostView;

/// The face of a member who has played for a unit.
class LiveResultUnitCardIcon : public Component {
  COMPONENT(LiveResultUnitCardIcon, Component);

 public:
  Task<> SetDataAsync(const CharacterMaster& character, bool isSupport);

 private:
  Ref<Graphic> _frame;
  Color _supportColor;
  Ref<RawImage> _charaIcon;
};

/// What stands still in the experience scene: the boost banners, the cards' icons, and the units' marks and faces.
class LiveResultExpView : public Component {
  COMPONENT(LiveResultExpView, Component);

 public:
  /// There is a cell for each card of the result, and one for each of `unitIds`. Ends when all pictures are there.
  Task<> SetDataAsync(const LiveResultData& data, const Array<Ref<GameObject>>& cardCells, const Array<int>& unitIds,
                      const Array<Ref<GameObject>>& unitCells);

 private:
  Ref<LiveResultRewardEventBoostView> _boostView;
  Ref<LiveResultRewardVoltageBoostView> _voltageBoostView;
  Ref<LiveResultUnitCardIcon> _unitFaceBase;
};

}  // namespace Game
