/*
 * Fills and runs the popup for one club item. ShowAsync stores its arguments, draws the item
 * through UpdateDataAsync, connects the buttons and opens the popup; the handlers then all work on
 * the shared `_item`. A favourite mark, or a variant picked in customise mode for the player's own
 * record, goes to the server first and into the record afterwards, so a failed call leaves the
 * record as it was. The handlers that change the item redraw it and call NotifyUpdate, which lets
 * the opener refresh its own view.
 */
#include "game/club/items/club_item_detail_popup.h"

#include <limits>

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/club/items/club_item_buy_popup.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_character.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/club_service.h"

namespace Game {

REGISTER(ClubItemDetailPopUp, _itemView, _specialButton, _specialButtonOn, _specialLockedIcon, _specialIconText,
         _specialButtonOnText, _demoButton, _demoCameraBase, _favoriteOnButton, _favoriteOffButton, _level,
         _maxLevelWarningText, _category);

namespace {

/// A reward's item, at its highest level and variant, for a look before it is won.
Task<> ShowRewardPreviewAsync(int itemId) {
  const auto item = ClubItem::CreatePerfectClubItem(itemId, std::numeric_limits<int>::max());
  co_await ShowPopupAsync<ClubItemDetailPopUp>(item, false, ClubItemView::OnUpdate(), false);
}

const Route route(Routes::ClubItemPreview, &ShowRewardPreviewAsync);

}  // namespace

// Compares the record itself, not just the id: another club's item can share an id with one of the
// player's and still fail here. An id missing from the wallet fails as well.
bool ClubItemDetailPopUp::IsOwnRecord() const {
  return Player::Wallet().ClubItems().GetValueOrDefault(_item->Id) == _item;
}

// Level 0 alone is not enough for a new item; the wallet must also lack its id. A preview at level
// 5 is neither owned nor new, so it gets no upgrade button.
bool ClubItemDetailPopUp::CanRaise() const {
  const bool isNew = _item->Level == 0 && !Player::Wallet().ClubItems().ContainsKey(_item->Id);
  return (IsOwnRecord() || isNew) && _item->HasNextLevel();
}

Task<> ClubItemDetailPopUp::ShowAsync(Ref<ClubItem> item, bool showNextLevelData, ClubItemView::OnUpdate onUpdate,
                                      bool isClubCustomize) {
  _item = std::move(item);
  _showNextLevelData = showNextLevelData;
  _onUpdate = std::move(onUpdate);
  _isClubCustomize = isClubCustomize;
  // Taken from the highest level the item can ever have, unlike `_item->MaxEffectIndex()`, which
  // follows its present level. It must be set before UpdateDataAsync, which stops early when it is
  // 0.
  _maxEffectIndex = ClubItem::GetMaxEffectIndex(_item->Master()->MaxLevel());
  co_await UpdateDataAsync();

  // An item that never gains a variant loses all three controls, and its buttons get no handler.
  if (_maxEffectIndex < 1) {
    _specialButton->SetActive(false);
    _specialButtonOn->SetActive(false);
    _specialLockedIcon->SetActive(false);
  } else {
    for (const auto& button : {_specialButton, _specialButtonOn}) {
      AddSE(button->OnClick()).Subscribe(this, [this] { return ToggleVariantAsync(); });
    }
  }

  RenderFavorite();
  for (const auto& button : {_favoriteOnButton, _favoriteOffButton}) {
    AddSE(button->OnClick()).Subscribe(this, [this] { return ToggleFavoriteAsync(); });
  }
  AddSE(_demoButton->OnClick()).Subscribe(this, [this] { return ShowLiveDemoAsync(); });

  co_await AddCloseButtonAsync();
  // The purchase confirmation shows its item with next level data, and holding that item opens
  // this popup with the flag still set. Leaving the button out then keeps a second purchase from
  // starting on top of the first.
  if (!_showNextLevelData && CanRaise()) {
    _upgradeButton = co_await AddBottomButtonAsync(/*isPrimary=*/true);
    _upgradeButton->SetText(GameText::Upgrade);
    AddSE(_upgradeButton->OnClick()).Subscribe(this, [this] { return UpgradeAsync(); });
  }
  _level->SetActive(_isClubCustomize);
  _maxLevelWarningText->SetActive(!_isClubCustomize && _item->Level > 1);
  _category->SetText(_item->Master()->Category()->Name);
  co_await Base::ShowAsync();
}

Task<> ClubItemDetailPopUp::UpdateDataAsync() {
  SetTitle(_item->Master()->Name);
  co_await _itemView->SetDataAsync(_item, nullptr, _showNextLevelData, true, ClubItemView::OnUpdate());
  if (_maxEffectIndex <= 0) co_return;
  // The variants open at the present level. With 0 reached out of a possible 2, the lock shows and
  // the plain button cannot be pressed.
  const int reached = _item->MaxEffectIndex();
  _specialLockedIcon->SetActive(reached < 1);
  _specialButton->SetInteractable(reached > 0);
  RenderVariant();
}

void ClubItemDetailPopUp::RenderVariant() {
  // The lit button takes the plain one's place.
  _specialButtonOn->SetActive(_item->EffectIndex > 0);
  _specialButton->SetActive(_item->EffectIndex == 0);
  // The number is written only when there are several variants to tell apart; with a single one,
  // both texts stay as they are.
  if (_item->EffectIndex == 0 || _maxEffectIndex <= 1) return;
  _specialIconText->SetText(std::to_string(_item->EffectIndex));
  _specialButtonOnText->SetText(std::string(GameText::SpecialEffect) + std::to_string(_item->EffectIndex));
}

Task<> ClubItemDetailPopUp::ToggleVariantAsync() {
  // Steps through the variants reached and back to none: with 2 reached, 0 goes to 1, 1 to 2, and
  // 2 to 0.
  const int next = (_item->EffectIndex + 1) % (_item->MaxEffectIndex() + 1);
  if (_isClubCustomize && IsOwnRecord()) {
    co_await ApiClient::Create<IClubService>().SetEffectTypeAsync(_item->Id, next);
    // A copy with one field changed, so that the update carries the rest of the record over as it
    // stands.
    ClubItem state = *_item;
    state.EffectIndex = next;
    Player::UpdateClubItem(_item, state);
  } else {
    // Another's item, or a preview: the change is only shown.
    _item->EffectIndex = next;
  }
  // The item's own marks show the variant too.
  co_await UpdateDataAsync();
  NotifyUpdate();
}

Task<> ClubItemDetailPopUp::ToggleFavoriteAsync() {
  if (!IsOwnRecord()) co_return;
  const bool isFavorite = !_item->IsFavorite;
  co_await ApiClient::Create<IClubService>().SetItemFavoriteAsync(_item->Id, isFavorite);
  ClubItem state = *_item;
  state.IsFavorite = isFavorite;
  Player::UpdateClubItem(_item, state);
  RenderFavorite();
  NotifyUpdate();
}

Task<> ClubItemDetailPopUp::UpgradeAsync() {
  // False covers both a closed confirmation and unmet conditions, so there is nothing to redraw.
  if (!co_await ClubItemBuyPopup::StartAsync(_item)) co_return;
  // After a first purchase the item is in the wallet, and IsOwnRecord compares against the
  // wallet's object. Taking `_item` from there lets RenderFavorite show the buttons that were
  // hidden until now.
  _item = Player::Wallet().ClubItems()[_item->Id];
  NotifyUpdate();
  co_await UpdateDataAsync();
  RenderFavorite();
  // `_upgradeButton` is set here, since its own handler is the only caller of this method.
  if (!_item->HasNextLevel()) _upgradeButton->SetActive(false);
}

Task<> ClubItemDetailPopUp::ShowLiveDemoAsync() {
  // Declared outside the block because the demo, its camera and the visibility to restore are
  // needed after input is released.
  Ref<ClubBackgroundModule> demo;
  Ref<GameObject> camera;
  std::optional<ClubBackgroundModule::Visibility> restore;
  {
    // Released however the loading ends, so that a stage that fails to load leaves the popup usable.
    const auto block = InputBlockController::BlockWhileHeld();
    demo = co_await SceneManager::LoadModuleAsync<ClubBackgroundModule>(nullptr, false);
    const auto club = New<Club>();
    club->FormationId = Player::Cards().ClubFormationId();
    const auto spot = _item->Master()->Spot();
    // The item is placed on each spot that accepts its kind, so one that fits several spots
    // appears on all of them.
    for (const auto& row : ClubItemSpotMaster::GetList()) {
      if (row->CanSet(spot)) club->Items.Add(row->Id, _item);
    }
    try {
      co_await demo->SetAsync({}, club, Card::SDPose::Normal);
    } catch (...) {
      // C++ does not allow co_await inside a catch handler, so the unloading is started without
      // waiting for it.
      SceneManager::UnloadModuleAsync(demo).Forget();
      throw;
    }
    const auto resident = co_await ClubBackgroundModule::GetInstanceAsync();
    // Hidden only once the demo stage is filled, so a failed load leaves the resident stage
    // showing. The returned value is what puts it back later.
    restore = resident->SetActiveTemp({false, false});
    // The camera stands in the demo stage's world, and goes with it.
    camera = Instantiate(_demoCameraBase, demo->GetGameObject());
    camera->SetActive(true);
  }
  // The input block has ended with the scope above, so the player can act while the demo runs.
  co_await demo->CheckClubAsync(camera->GetTransform());

  const auto resident = co_await ClubBackgroundModule::GetInstanceAsync();
  resident->SetActiveTemp(*restore);
  for (const auto& character : resident->Characters()) character->PlayIdle();
  co_await SceneManager::UnloadModuleAsync(demo);
}

void ClubItemDetailPopUp::RenderFavorite() {
  // Only the player's own item has a mark; the marked button takes the plain one's place.
  const bool owned = IsOwnRecord();
  // `_favoriteOnButton` is the one that sets the mark, hence it shows while the item has none.
  _favoriteOnButton->SetActive(owned && !_item->IsFavorite);
  _favoriteOffButton->SetActive(owned && _item->IsFavorite);
}

void ClubItemDetailPopUp::NotifyUpdate() const {
  if (_onUpdate) _onUpdate();
}

}  // namespace Game
