/*
 * Two popups announce a raised level, one for the player and one for a unit. Each fills its own
 * part first and then hands both levels to the shared base, which shows the popup and starts the
 * animation. Both can also be opened through routes, which pass their arguments on unchanged.
 */
#include "game/live_result/exp/rankup_popups.h"

#include "game/app/exp_models.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/live.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/card/card_marks.h"
#include "pumice/popup/popup.h"

namespace Game {

namespace {

const Route playerRoute(Routes::PlayerRankup,
                        [](Ref<ExpDiffModel> model) { return ShowPopupAsync<PlayerRankupPopup>(std::move(model)); });
// Takes bare levels, whereas the player's route takes the whole model and reads the levels from
// it.
const Route unitRoute(Routes::UnitRankup, [](int unitId, int before, int after) {
  return ShowPopupAsync<UnitRankupPopup>(unitId, before, after);
});

}  // namespace

REGISTER(RankupPopupBase, _rankupAnimation, _beforeRank, _afterRank);
REGISTER(PlayerRankupPopup, _description);
REGISTER(UnitRankupPopup, _unitLogo);

Task<> RankupPopupBase::ShowRanksAsync(int before, int after) {
  Frame()->HeaderArea()->SetActive(false);
  SetInt(_beforeRank, before);
  SetInt(_afterRank, after);
  // The button is in place before the popup appears, and the animation and sound wait until
  // showing has finished, so that their start is not lost behind the opening.
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  _rankupAnimation->Play();
  SoundPlayer::Play(OutgameSE::RankUp);
}

Task<> PlayerRankupPopup::ShowAsync(Ref<ExpDiffModel> model) {
  const auto [before, after] = model->Levels();
  // The recovery depends on both levels, so a rise over several levels is described by one text.
  _description->SetText(GameText::VoltageRecoveryDescription.Format(UserExpMaster::GetRecoveryVoltage(before, after),
                                                                    GetValue(CommonValueType::VoltageMaxAllowCount)));
  return ShowRanksAsync(before, after);
}

Task<> UnitRankupPopup::ShowAsync(int unitId, int before, int after) {
  _unitLogo->Show(unitId);
  return ShowRanksAsync(before, after);
}

}  // namespace Game
