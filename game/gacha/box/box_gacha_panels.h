#pragma once

#include "game/masters/gacha/box_gacha_master.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/box_gacha_service.h"

namespace Game {

class ExchangeItemRequiredView;
class RewardIcon;

/// One of the box gacha's two panels, which fade into each other and take no touches meanwhile.
class BoxGachaPanelViewBase : public Component {
  COMPONENT(BoxGachaPanelViewBase, Component);

 public:
  virtual void Initialize(const Ref<BoxGachaMaster>& master) { _boxGachaMaster = master; }
  /// A fade that starts while another runs completes the other at once.
  Task<> SetActiveAsync(bool isActive, float duration);

 protected:
  Ref<CanvasGroup> _canvasGroup;
  AutoCancellationTokenSource _fadeCanceller;
  Ref<BoxGachaMaster> _boxGachaMaster;
};

/// The box as it stands: its step, the prizes left, the jackpot chosen, the stock owned, a button for each draw size.
class BoxGachaInformationView : public BoxGachaPanelViewBase {
  COMPONENT(BoxGachaInformationView, BoxGachaPanelViewBase);

 public:
  void Initialize(const Ref<BoxGachaMaster>& master) override;
  void UpdateView(const Ref<Shared::BoxGachaStatus>& status);

  Observable<> OnSetJackpot() const;
  Observable<> OnShowRewardList() const;
  Observable<> OnShiftNextBox() const;
  /// The number of prizes that the pressed button draws.
  Observable<int> OnDraw() const { return _onDraw; }

 private:
  Ref<Text> _currentStep;
  Ref<Text> _textLeftBoxCount;
  Ref<RewardIcon> _jackpotIcon;
  Ref<GameObject> _emptyIcon;
  Ref<GameObject> _jackpotGlowEffect;
  Array<Ref<GameObject>> _jackpotGetImages;
  Ref<Button> _nextBoxButton;
  Ref<Button> _rewardCheckButton;
  Ref<Button> _selectJackpotButton;
  Ref<ExchangeItemRequiredView> _ownStockView;
  Ref<Text> _ownStockName;
  Array<Ref<Button>> _drawButtons;
  /// Takes the draw buttons' place until a jackpot is chosen.
  OptionalRef<GameObject> _drawHint;
  Array<Ref<Text>> _drawButtonTexts;
  Array<Ref<ExchangeItemRequiredView>> _requireStockViews;
  Array<int> _drawCounts;
  Subject<int> _onDraw;
};

/// One prize drawn, marked when it is the jackpot.
struct BoxGachaResultDrawListModel : RefCounted {
  BoxGachaResultDrawListModel(Ref<BoxGachaTableMaster> tableMaster, int selectedJackpotId);

  Ref<BoxGachaTableMaster> TableMaster;
  Ref<Reward> Reward;
  bool IsJackpot = false;
};

class BoxGachaResultDrawListCellView : public ListItemViewBase<Ref<BoxGachaResultDrawListModel>> {
  COMPONENT(BoxGachaResultDrawListCellView, ListItemViewBase);

 public:
  void UpdateData(const Ref<BoxGachaResultDrawListModel>& model) override;

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<GameObject> _jackpotEffect;
};

class BoxGachaResultDrawList
    : public VerticalGridListManager<BoxGachaResultDrawListCellView, Ref<BoxGachaResultDrawListModel>> {
  COMPONENT(BoxGachaResultDrawList, VerticalGridListManager);
};

/// What the last draw gave, and the same draw again while the box and the stock allow it.
class BoxGachaResultView : public BoxGachaPanelViewBase {
  COMPONENT(BoxGachaResultView, BoxGachaPanelViewBase);

 public:
  void Initialize(const Ref<BoxGachaMaster>& master) override;
  void UpdateView(const Ref<Shared::BoxGachaResponse>& response, const Ref<Shared::BoxGachaStatus>& status,
                  int drawCount);

  Observable<> OnBack() const;
  Observable<int> OnDrawOnceMore() const;

 private:
  Ref<BoxGachaResultDrawList> _list;
  Ref<Button> _backButton;
  Ref<Button> _drawButton;
  Ref<Text> _drawButtonText;
  Ref<ExchangeItemRequiredView> _drawStockView;
  Ref<ExchangeItemRequiredView> _ownStockView;
  int _drawCount = 1;
};

}  // namespace Game
