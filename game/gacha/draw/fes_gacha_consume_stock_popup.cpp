#include "game/gacha/draw/fes_gacha_consume_stock_popup.h"

#include "engine/core/format.h"
#include "engine/render/image.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/gacha/fes_gacha_masters.h"

namespace Game {

REGISTER(FesGachaConsumeStockPopup, _effectList);

std::string FesGachaConsumeStockPopup::RewardPictureUrl(int triggerId) {
  return Format("ondemand/gacha/fesGachaRoulette/reward_{0}.png", triggerId);
}

Task<ConsumeStockPopup::Choice> FesGachaConsumeStockPopup::ShowAsync(ConsumeStockPopupModel model,
                                                                     Ref<FesGachaBuffTriggerMaster> master,
                                                                     std::string cancelCaption, std::string okCaption) {
  co_await BindAsync(LoadMasterTexture(RewardPictureUrl(master->Id)), _effectList);
  co_return co_await ConsumeStockPopup::ShowAsync(std::move(model), std::move(cancelCaption), std::move(okCaption));
}

}  // namespace Game
