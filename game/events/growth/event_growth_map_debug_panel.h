#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/enums/growth_enums.h"
#include "shared/services/event_growth_service.h"

namespace Game {

class InputField;

/// For developers: sets off the board's moves, block changes, stories, battles, messages and popups by hand. It stands
/// in the board's layout, switched off, and the board does not listen to it.
class EventGrowthMapDebugPanel : public Component {
  COMPONENT(EventGrowthMapDebugPanel, Component);

 public:
  Observable<> OnMove() const;
  Observable<> OnChangeBlock() const;
  Observable<> OnCheckStory() const;
  Observable<> OnShowMessage() const;
  Observable<> OnMemberBuffAnimation() const;
  Observable<> OnTreasureSelect() const;
  Observable<> OnCardDecide() const;
  Observable<> OnAddNewCard() const;
  Observable<> OnResetHands() const;
  Observable<> OnVsPopup() const;

  /// How many blocks a move goes; 1 unless a number is typed.
  int MoveCount() const;
  bool IsBuff() const;
  /// A block of the chosen kind, with the typed number as what it holds.
  Ref<GrowthBlock> CurrentADVBlock() const;
  /// The battle's song choice against the enemy of the typed number, fought by these members.
  Task<> GoVsLive(Ref<EventMaster> master, Array<Ref<GrowthMember>> members) const;

 private:
  void Awake() override;
  void ChooseCategory(int index);
  int BlockInfo() const;

  Ref<Button> _moveButton;
  Ref<Button> _changeBlockButton;
  Ref<Button> _checkStoryButton;
  Ref<Button> _goVsLiveButton;
  Ref<Button> _showMessageButton;
  Ref<Button> _memberBuffAnimationButton;
  Ref<Button> _treasureSelectButton;
  Ref<Button> _cardDecideButton;
  Ref<Button> _addNewCardButton;
  Ref<Button> _resetHandsButton;
  Ref<Button> _vsPopupButton;
  Ref<InputField> _moveCountInput;
  Ref<Toggle> _buffToggle;
  /// Steps through the block kinds, whose names it shows.
  Ref<Button> _blockCategoryButton;
  Ref<Text> _blockCategoryLabel;
  Ref<InputField> _blockInfoInput;

  Array<GrowthBlockCategory> _categories;
  int _categoryIndex = 0;
};

}  // namespace Game
