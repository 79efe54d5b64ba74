/*
 * Lists the items placed in a club and sums up their effects on a second tab. The routes create
 * the popup, title it, add its buttons and pass it a map from spot id to item. ShowAsync drops
 * unusable entries, copies one row per spot from a template, then groups the effects by target and
 * hands each sum to ShowEffect, which finds or copies the row for it. Item rows refill themselves
 * when the item's detail popup reports a change; the sums are worked out once, on opening.
 */
#include "game/club/items/club_item_list_popup.h"

#include "engine/core/strings.h"
#include "engine/text/rich_text.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/player_cards.h"
#include "game/app/player_wallet.h"
#include "game/club/items/club_item_views.h"
#include "game/club/items/club_upgrade_item_presenter.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/tab.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/popup/popup_creator.h"
#include "shared/objects/deck.h"
#include "shared/objects/user_profile.h"

namespace Game {

REGISTER(ClubItemListPopUpItemCell, _itemView, _spotName);
REGISTER(ClubItemListPopUpEffectCell, _effectText, _characterIcon, _characterName, _targetName);
REGISTER(ClubItemListPopUp, _tab, _tabContents, _itemBase, _itemTabInformation, _effectTabInformation, _effectCells,
         _charaParamUpContainer, _itemEmptyMessage, _effectEmptyMesssage);

namespace {

/// The items that a deck brings into a live, as the deck selects show them.
Task<> ShowClubEffectAsync(Map<int, Ref<ClubItem>> items) {
  const auto popup = co_await PopupCreator::CreateAsync<ClubItemListPopUp>();
  popup->SetTitle(GameText::ClubEffectConfirm);
  co_await popup->AddCloseButtonAsync();
  co_await popup->AddUpgradeButtonAsync();
  co_await popup->ShowAsync(items);
  // Called after ShowAsync, while the popup is open. The route's task then lasts until the popup
  // is hidden.
  popup->SetAttention();
  co_await popup->WaitHideAsync();
}

/// An item id that the player does not own shows no row.
Task<> ShowClubEffectItemsAsync(Map<int, int> itemIds) {
  Map<int, Ref<ClubItem>> items;
  for (const auto& [spotId, itemId] : itemIds) {
    if (const auto item = Player::Wallet().ClubItems().GetValueOrDefault(itemId)) items.Set(spotId, item);
  }
  // The map is a by-value parameter of a coroutine and so lives in its frame; the task can be
  // returned although the local map ends here.
  return ShowClubEffectAsync(items);
}

Task<> ShowPlacedItemsAsync(Ref<UserProfile> owner, Ref<Club> club) {
  const auto popup = co_await PopupCreator::CreateAsync<ClubItemListPopUp>();
  // The nickname is the player's own text, and without the escape any tags in it could be read as
  // markup in the title.
  popup->SetTitle(GameText::ClubItemList.Format(RichText::Escape(owner->Nickname)));
  co_await popup->AddCloseButtonAsync();
  co_await ShowPopupAsync(popup, club->Items);
}

const Route effects(Routes::ClubEffectCheck,
                    [](Ref<Deck> deck) { return ShowClubEffectAsync(deck->GetClubEffectItems()); });
const Route effectItems(Routes::ClubEffectItems, &ShowClubEffectItemsAsync);
const Route placed(Routes::PlacedClubItems, &ShowPlacedItemsAsync);

}  // namespace

// The spot must be in the tables, as its name is read without a check; ShowAsync removes unknown
// spots beforehand.
Task<> ClubItemListPopUpItemCell::CloneInstanceAsync(int spotId, Ref<ClubItem> item) {
  const auto copy = InstantiateBeside(Ref<ClubItemListPopUpItemCell>(this));
  copy->SetActive(true);
  copy->_spotName->SetText(ClubItemSpotMaster::Get(spotId)->Name);
  return copy->Fill(item);
}

// Runs again for each change reported by the item's detail popup. The callback holds the cell
// weakly, since the cell's own view keeps the callback and a strong reference would form a cycle.
// If the cell is gone by then, the refill does nothing.
Task<> ClubItemListPopUpItemCell::Fill(Ref<ClubItem> item) {
  // A change made in the item's detail shows in its row at once.
  const Weak<ClubItemListPopUpItemCell> self(this);
  const auto refill = [self, item] {
    if (const auto cell = self.Lock(); IsAlive(cell)) cell->Fill(item).Forget();
  };
  return _itemView->SetDataAsync(item, nullptr, false, true, refill);
}

void ClubItemListPopUpEffectCell::SetData(float effectValue) {
  SetActive(true);
  _effectText->SetText(GameText::ClubItemParameterUp.Format(effectValue));
}

// For a character's row. The icon and name are optional parts of the cell, and the icon is loaded
// without waiting, so the texts appear first. The id must exist in the tables, which ShowEffect
// checks before calling.
void ClubItemListPopUpEffectCell::SetData(int characterId, float effectValue) {
  const auto character = CharacterMaster::Get(characterId);
  if (_characterIcon) {
    BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(character->CharacterId()), _characterIcon).Forget();
  }
  if (_characterName) _characterName->SetText(character->FullName);
  SetData(effectValue);
}

void ClubItemListPopUpEffectCell::SetTargetName(std::string name) {
  if (_targetName) _targetName->SetText(std::move(name));
}

Task<> ClubItemListPopUp::ShowAsync(Ref<ClubDeck> deck) {
  return ShowAsync(Player::Cards().GetClub(deck->DeckId)->Items);
}

Task<> ClubItemListPopUp::ShowAsync(Map<int, Ref<ClubItem>> items) {
  SetTabContent(_tab->Create({GameText::Items, GameText::Effect}), _tabContents);
  // Spots that the tables do not know, as only a damaged answer names, have nothing to show.
  items.RemoveAll([](const auto& entry) { return !entry.Value || !ClubItemSpotMaster::ContainsKey(entry.Key); });
  // The rows load their icons on their own, so a slow icon does not hold back the opening of the
  // popup.
  for (const auto& [spotId, item] : items) _itemBase->CloneInstanceAsync(spotId, item).Forget();
  _itemEmptyMessage->SetActive(items.IsEmpty());

  // One row's worth of effect: a target type and id with the total of their values. Both parts
  // form the key, because the same id means different things under different types.
  struct Group {
    ClubItemTargetType Type{};
    int TargetId = 0;
    float Sum = 0;
  };
  Array<Group> groups;
  for (const auto& [spotId, item] : items) {
    const auto detail = item->GetDetail();
    // An item whose level has no detail still has its row on the first tab, but adds nothing to
    // the sums.
    if (!detail) continue;
    // Two items that raise unit 3 by 5 and 7.5 end as one group of 12.5, while attribute 3 keeps a
    // group of its own. Groups stay in the order in which their targets first occur.
    const int found = groups.FindIndex(
        [&](const Group& group) { return group.Type == detail->TargetType && group.TargetId == detail->TargetId; });
    if (found >= 0) {
      groups[found].Sum += detail->EffectValue;
    } else {
      groups.Add({detail->TargetType, detail->TargetId, detail->EffectValue});
    }
  }
  bool anyShown = false;
  // ShowEffect has to stand on the left of the `||`: on the right it would be skipped once one row
  // had been shown, and the later groups would be missing.
  for (const auto& group : groups) anyShown = ShowEffect(group.Type, group.TargetId, group.Sum) || anyShown;
  _effectEmptyMesssage->SetActive(!anyShown);
  co_await Base::ShowAsync();
}

// The target type is the position in `_effectCells`, so the order set up there must match the
// enum's values. The heading is switched on only after the checks pass, so a group that is left
// out shows no heading of its own.
bool ClubItemListPopUp::ShowEffect(ClubItemTargetType type, int targetId, float sum) {
  const int typeIndex = static_cast<int>(type);
  if (typeIndex < 0 || typeIndex >= _effectCells.Count()) return false;
  const auto& entry = _effectCells[typeIndex];
  // A kind without a heading, or a target that its rows do not reach, is left out.
  if (!entry.Label || entry.Cells.IsEmpty()) return false;
  if (type == ClubItemTargetType::Character) {
    if (!CharacterMaster::GetOrDefault(targetId)) return false;
    entry.Label->SetActive(true);
    // Character ids are not positions in `Cells`; the first cell serves as a template and each
    // character gets a copy in the container.
    const auto row = Instantiate(entry.Cells[0], _charaParamUpContainer);
    row->SetData(targetId, sum);
    return true;
  }
  // For the other types the id is the position of a ready-made row: with 4 cells, ids 0 to 3 are
  // shown and 4 is left out.
  if (targetId < 0 || targetId >= entry.Cells.Count()) return false;
  entry.Label->SetActive(true);
  entry.Cells[targetId]->SetTargetName(GetName(type, targetId));
  entry.Cells[targetId]->SetData(sum);
  return true;
}

Task<> ClubItemListPopUp::AddUpgradeButtonAsync() {
  // Made as a close button, so that a tap also closes this popup while the scene change is started
  // by the line below.
  const auto upgrade = co_await AddCloseButtonAsync(GameText::Upgrade, /*isPrimary=*/true);
  SetLoadScene<ClubUpgradeItemPresenter>(upgrade->OnClick());
}

void ClubItemListPopUp::SetAttention() {
  for (const auto& text : {_itemTabInformation, _effectTabInformation}) {
    text->SetActive(true);
    text->SetText(GameText::ApplyClubItemViewInLiveDescription);
  }
}

}  // namespace Game
