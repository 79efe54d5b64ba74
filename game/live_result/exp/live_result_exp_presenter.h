/*
 * Declares a scene that first fills its panels, then plays amounts, gauges and items in sequence.
 */
#pragma once

#include "game/live_result/frame/live_result_presenter_base.h"

namespace Game {

class LiveResultBoostRewardCutIn;
class LiveResultExpGroupView;
class LiveResultExpModel;
class LiveResultExpView;
class LiveResultItemView;

/// What a live has earned besides its score: experience, affection, unit levels and items.
class LiveResultExpPresenter : public LiveResultPresenterBase {
  COMPONENT(LiveResultExpPresenter, LiveResultPresenterBase);

  Task<> InitializeInternalAsync() override;
  Task<> PresentAsync() override;
  void ShowButtons() override;

  // Shows the amounts without the boost, then counts them up to the full ones.
  Task<> ShowAmountsAsync();
  // Needs the model, both for levels that rose and for rewards reached.
  Task<> RaiseGaugesAsync();

  Ref<LiveResultExpView> _view;
  Ref<LiveResultExpGroupView> _userExpView;
  Ref<LiveResultExpGroupView> _cardAffectionView;
  Ref<LiveResultExpGroupView> _unitExpView;
  Ref<LiveResultItemView> _itemView;
  Ref<LiveResultBoostRewardCutIn> _boostCutIn;
  // Made in InitializeInternalAsync and null until then.
  Ref<LiveResultExpModel> _model;
};

}  // namespace Game
