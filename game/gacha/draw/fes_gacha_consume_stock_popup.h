#pragma once

#include "game/ui/popup/consume_stock_popup.h"

namespace Game {

struct FesGachaBuffTriggerMaster;

/// The question before a festival draw, with a picture of what the roulette that it spins can bring.
class FesGachaConsumeStockPopup : public ConsumeStockPopup {
  COMPONENT(FesGachaConsumeStockPopup, ConsumeStockPopup);

 public:
  /// The roulette's picture is in place before the popup shows; one that cannot be had ends the question unasked.
  Task<Choice> ShowAsync(ConsumeStockPopupModel model, Ref<FesGachaBuffTriggerMaster> master, std::string cancelCaption,
                         std::string okCaption);

  static std::string RewardPictureUrl(int triggerId);

 private:
  Ref<Image> _effectList;
};

}  // namespace Game
