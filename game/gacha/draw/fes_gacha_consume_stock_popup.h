#pragma once

#include "game/ui/popup/consume_stock_popup.h"

namespace Game {

struct FesGachaBuffTriggerMaster;

/// The question before a festival draw, with a picture of what the roulette that it spins can bring.
class FesGachaConsumeStockPopup : public ConsumeStockPopup {
  COMPONENT(FesGachaConsumeStockPopup, ConsumeStockPopup);

 public:
  struct Result {
    bool IsOk = false;
    /// The amount chosen, or the model's own without a choice.
    int ConsumeNum = 0;
  };

  /// The roulette's picture is in place before the popup shows; one that cannot be had ends the question unasked.
  /// Without `cancelButtonText` the cancel button has the usual caption.
  Task<Result> ShowAsync(ConsumeStockPopupModel model, Ref<FesGachaBuffTriggerMaster> master,
                         std::string cancelButtonText, std::string okButtonText);

  static std::string RewardPictureUrl(int triggerId);

 private:
  Ref<Image> _effectList;
};

}  // namespace Game
