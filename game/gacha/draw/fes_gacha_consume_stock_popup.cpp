/*
 * Puts the picture of a roulette trigger into the popup, then leaves the question itself to the
 * base popup and repacks its answer.
 */
#include "game/gacha/draw/fes_gacha_consume_stock_popup.h"

#include "engine/core/format.h"
#include "engine/render/image.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/gacha/fes_gacha_masters.h"

namespace Game {

REGISTER(FesGachaConsumeStockPopup, _effectList);

// The trigger's id picks the picture: id 12 gives a path that ends in reward_12.png.
std::string FesGachaConsumeStockPopup::RewardPictureUrl(int triggerId) {
  return Format("ondemand/gacha/fesGachaRoulette/reward_{0}.png", triggerId);
}

Task<FesGachaConsumeStockPopup::Result> FesGachaConsumeStockPopup::ShowAsync(ConsumeStockPopupModel model,
                                                                             Ref<FesGachaBuffTriggerMaster> master,
                                                                             std::string cancelButtonText,
                                                                             std::string okButtonText) {
  co_await BindAsync(LoadMasterTexture(RewardPictureUrl(master->Id)), _effectList);
  // The base class is named because this ShowAsync hides the inherited one of the same name.
  const auto choice =
      co_await ConsumeStockPopup::ShowAsync(std::move(model), std::move(cancelButtonText), std::move(okButtonText));
  co_return Result{choice.IsDecided, choice.Amount};
}

}  // namespace Game
