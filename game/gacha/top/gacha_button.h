#pragma once

#include "game/masters/gacha/gacha_master.h"
#include "game/prelude.h"

namespace Game {

class DesignScaler;
class LoopText;
class RewardIcon;

/// What one press of a draw button costs, coloured when the player has too little.
class GachaButtonStockView : public Component {
  COMPONENT(GachaButtonStockView, Component);

 public:
  /// `isSelectAudition` shows the price of adopting an audition's result rather than of drawing it.
  void SetData(const Ref<GachaDrawMaster>& master, bool isSelectAudition);
  void SetTextStockAmount(std::string text) { _stockAmount->SetText(std::move(text)); }
  Ref<StockMaster> Master;

 private:
  Task<> ShowStockIconAsync(std::string path);

  /// At the picture's own size, scaled by its frame to the room that the layout gives it.
  Ref<RawImage> _stockIcon;
  Ref<DesignScaler> _stockIconFrame;
  Ref<Text> _stockAmount;
  Ref<GameObject> _objPaid;
  Color _shortageColor;
  OptionalRef<GameObject> _shortageMessage;
  Color _normalColor;

  void Awake() override { _normalColor = _stockAmount->GetColor(); }
};

/// One draw button of the gacha top: the cards it draws, its price, and what limits or steps it is under.
class GachaButton : public Component {
  COMPONENT(GachaButton, Component);

 public:
  /// `drewLimitCount` is the draws under the option's limit so far; `stepCount` as the gacha top works it out.
  void SetData(const Ref<GachaDrawMaster>& master, int drewLimitCount, int stepCount);
  Ref<Button> Button;

 private:
  void Awake() override;

  Ref<GameObject> _special;  /// Laid over the base for limited, step and audition draws.
  Ref<Image> _base;
  Ref<Text> _drawLimit;
  Ref<Text> _drawAmount;
  Ref<RawImage> _drawImage;
  Ref<GachaButtonStockView> _buttonStockView;
};

/// One row of the draw-bonus list: an option and the stocks that it gives besides its cards.
class GachaDrawBonusStockCheckListView : public Component {
  COMPONENT(GachaDrawBonusStockCheckListView, Component);

 public:
  void SetData(const Ref<GachaDrawMaster>& drawMaster);

 private:
  Ref<LoopText> _header;
  Ref<ScrollRect> _scrollRect;
  /// The icons that fit the row; more scroll.
  int _constraintCount = 5;
  Ref<RewardIcon> _rewardIcon;
  Ref<GameObject> _noBonus;
  Array<Ref<RewardIcon>> _icons;
};

}  // namespace Game
