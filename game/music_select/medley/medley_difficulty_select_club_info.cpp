/*
 * Puts a club on the stage behind the medley screen and, if it is another player's, shows the
 * owner's profile with two buttons. `SetDataAsync` goes through this once and leaves early in two
 * cases: without an owner nothing changes, and for the player's own club it ends after the stage
 * and its camera.
 */
#include "game/music_select/medley/medley_difficulty_select_club_info.h"

#include "engine/render/camera.h"
#include "game/app/links/routes/club.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/live/stage/club_background_module.h"
#include "game/masters/cards/card_master.h"
#include "game/ui/card/profile_view.h"
#include "shared/objects/card.h"
#include "shared/objects/user_profile.h"

namespace Game {

REGISTER(MedleyDifficultySelectClubInfo, _profile, _liveViewButton, _itemListButton, _clubCamera);

Task<> MedleyDifficultySelectClubInfo::SetDataAsync(Ref<UserProfile> owner, Array<Ref<Card>> members,
                                                    Ref<Shared::Club> club) {
  if (!owner) co_return;
  const bool isMe = Player::IsMe(owner->Id);
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  // A member that the master data does not know, as only a damaged answer names, stays off the stage.
  const auto clothIds =
      members.Where([](const Ref<Card>& card) { return card && CardMaster::ContainsKey(card->Id); })
          .Select([isMe](const Ref<Card>& card) { return CardMaster::Get(card->Id)->GetClothCardId(isMe); });
  co_await stage->SetAsync(clothIds, club);
  // Set after `SetAsync` has finished, so the filter meets this club's items. In another player's
  // club every item passes; in the player's own, only those for which `AlwaysAnimates` holds.
  stage->ToggleEffectAll(
      [isMe](const ClubItemObject& item) { return !isMe || ClubBackgroundModule::AlwaysAnimates(item); });
  _clubCamera->SetActive(true);
  if (isMe) co_return;

  SetActive(true);
  // At its size the card shows no level.
  _profile->SetData(owner, {.ShowParameter = false});
  // The handler keeps its own copy of `stage`, which it needs because the clicks come after this
  // coroutine has ended.
  AddSE(_liveViewButton->OnClick()).Subscribe(this, [this, stage] {
    return stage->CheckClubAsync(_clubCamera->GetTransform());
  });
  AddSE(_itemListButton->OnClick()).Subscribe(this, [owner, club] {
    return Routes::PlacedClubItems.OpenAsync(owner, club);
  });
}

}  // namespace Game
