/*
 * Fills a popup with a pack's picture, texts and time limits, then shows it. Callers may hand over
 * a ready model or just the master, from which a model is built.
 */
#include "game/settings/live_se/live_se_pack_detail_popup.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/player_songs.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/live_se/live_se_pack_views.h"
#include "game/ui/widgets/loop_text.h"
#include "shared/services/user_response.h"

namespace Game {

REGISTER(LiveSEPackDetailPopup, _jacketImage, _packName, _categoryName, _summary, _purchaseLimitText,
         _availableLimitText);
// The route carries a master, so it enters through the overload that builds the model.
const Route route(Routes::LiveSEPackDetail,
                  [](Ref<LiveSEPackMaster> pack) { return ShowPopupAsync<LiveSEPackDetailPopup>(pack); });

Task<> LiveSEPackDetailPopup::ShowAsync(Ref<LiveSEPackModel> pack) {
  SetTitle(GameText::LiveSEPackDetail);
  BindAsync(pack->Master->GetTextureAsync(), _jacketImage).Forget();
  _packName->SetText(pack->Master->Name);
  _categoryName->SetText(DisplayName(pack->Master->Category));
  _summary->SetText(pack->Master->Summary);
  ShowPackLimit(_availableLimitText, pack->AvailableLimit());
  ShowPackLimit(_purchaseLimitText, pack->PurchaseLimit());
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  // The name starts playing only once the popup's own showing has finished.
  _packName->Play();
}

// Ownership comes from the player's songs and newness from the save data. Opening the popup this
// way does not mark the pack as read.
Task<> LiveSEPackDetailPopup::ShowAsync(Ref<LiveSEPackMaster> pack) {
  return ShowAsync(New<LiveSEPackModel>(pack, Player::Songs().OwnedLiveSEPacks().Contains(pack->Id),
                                        LiveSEPackSaveData::Load()->HasNewLiveSEPack(pack->Id)));
}

}  // namespace Game
