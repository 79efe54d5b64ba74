#pragma once

#include "game/app/modules/fade_module_base.h"
#include "shared/services/event_bingo_service.h"

namespace Game {

class BingoBallContainer;

/// A live's balls on the bingo result page, and the card panel that plays their draw.
class LiveResultEventBingoModule : public FadeModuleBase {
  COMPONENT(LiveResultEventBingoModule, FadeModuleBase);

 public:
  using FadeModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventBingoData> bingo);

 private:
  Ref<BingoBallContainer> _bingoBallContainer;
  Ref<Text> _pointForNextBingoBall;
  Ref<Button> _bingoCardButton;
};

}  // namespace Game
