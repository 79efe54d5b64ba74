/*
 * Shows what has been unlocked, in two popups opened through routes. For parameter limits, the
 * levels that the caller saw last are compared with the player's present ones, and each character
 * that differs becomes one row. For support members, the popup shows the two numbers and returns
 * whether the player chose to edit the unit.
 */
#include "game/missions/unlock_notices.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/missions.h"
#include "game/app/player_cards.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(ParameterLimitUnlockCell, _icon, _text, _prevText, _currentText);

Task<> ParameterLimitUnlockCell::RenderAsync(Change change) {
  _text->SetText(GameText::CharacterParameterLimit.Format(change.Character->FirstName));
  _prevText->SetText(change.Prev);
  _currentText->SetText(change.Current);
  // The texts are set at once; the returned task covers only the icon.
  return BindAsync(change.Character->LoadCharacterRankHeaderAsync(), _icon);
}

REGISTER(ParameterLimitUnlockPopup, _cellBase);

namespace {

// Home's opening, with the limits that it saw last.
Task<> ShowRaisedLimitsAsync(Map<int, Ref<ParameterLevelMaster>> before) {
  Array<ParameterLimitUnlockCell::Change> changes;
  // Several rows can lead to the same latest character, which must be listed once.
  for (const auto& character :
       CharacterMaster::Select([](const auto& row) { return row->LatestCharacter(); }).Distinct()) {
    const auto current = Player::Cards().GetLimitParameterLevel(character->Id);
    const auto previous = before.GetValueOrDefault(character->Id);
    // A character without an earlier or a present level is skipped. Level 3 before and 4 now gives
    // a row; 3 and 3 gives none.
    if (previous && current && previous->Level != current->Level) {
      changes.Add({character, previous->EffectValueText(), current->EffectValueText()});
    }
  }
  // With no change, a finished task is returned and no popup opens.
  return changes.Any() ? ShowPopupAsync<ParameterLimitUnlockPopup>(changes) : Task<>();
}

const Route limitsRoute(Routes::ParameterLimitUnlock, &ShowRaisedLimitsAsync);
const Route supportRoute(Routes::SupportMemberUnlock, [](int before, int after) {
  return ShowPopupAsync<SupportMemberUnlockPopup>(before, after);
});

}  // namespace

Task<> ParameterLimitUnlockPopup::ShowAsync(Array<ParameterLimitUnlockCell::Change> changes) {
  SetTitle(GameText::ParameterLimitUnlock);
  // The popup does not wait for the icons of the rows.
  for (const auto& change : changes) InstantiateBeside(_cellBase)->RenderAsync(change).Forget();
  // Only after the loop, since each row is copied from this one; left in place, it would show as
  // an unfilled row.
  _cellBase->DestroyObject();
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

REGISTER(SupportMemberUnlockPopup, _beforeNum, _afterNum);

Task<bool> SupportMemberUnlockPopup::ShowAsync(int beforeNum, int afterNum) {
  SetTitle(GameText::SupportMemberUnlock);
  SetInt(_beforeNum, beforeNum);
  SetInt(_afterNum, afterNum);
  const auto close = co_await AddCloseButtonAsync();
  const auto edit = co_await AddCloseButtonAsync(GameText::UnitEdit, /*isPrimary=*/true);
  // Both clicks are set up before the popup is shown. `WhenAny` gives the index of the first to
  // finish, 0 for close and 1 for edit, so the comparison below is true only for edit.
  const auto answer = WhenAny(close->OnClick().FirstAsync(), edit->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  co_return co_await answer == 1;
}

}  // namespace Game
