#pragma once

#include "game/events/event_scene_base.h"
#include "shared/services/event_bingo_service.h"

namespace Game {

class EventCommonButtonsView;
class LoopText;

/// The bingo event's panel on the event top: the current card's number, its complete reward, the special card mark,
/// the card, free live and battle live buttons, and the choice of the card type that follows a completed card.
class EventBingoModule : public EventModuleBase {
  COMPONENT(EventBingoModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventBingoData> data, Ref<EventMaster> master, Ref<EventCommonButtonsView> buttons);
  Task<> ShowAsync() override;
  void RenderView(const Ref<BingoModel>& model);

 private:
  Task<> PlayNoticeTextAnimationAsync();
  Task<> PlayNoticeAsync();
  Task<> SetAutoNextAsync(BingoCardType type);

  Ref<Button> _bingoCardButton;
  Ref<LoopText> _completeRewardText;
  Ref<CanvasGroup> _canvasRewardText;
  Ref<Button> _buttonBalloonPanel;
  Ref<Text> _textCurrentCardNum;
  Ref<Button> _freeLiveButton;
  Ref<Button> _battleLiveButton;
  Ref<GameObject> _specialBingoIcon;
  Ref<Button> _autoNextCardInfoButton;
  Ref<GameObject> _autoNextCardTypeParent;
  Array<Ref<Toggle>> _autoNextCardToggles;

  Ref<EventBingoData> _data;
  Ref<EventMaster> _master;
  bool _existSpecialBingo = false;
};

}  // namespace Game
