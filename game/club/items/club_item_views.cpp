/*
 * Draws a club item into whichever widgets a layout provides. ClubItemView writes the texts,
 * connects the hold button that opens the detail popup, and waits for the icons;
 * ClubItemAbilityIconsView adds the marks for the variant and for the effect's target. Filling is
 * repeatable: rows, the detail popup and the purchase confirmation call it again or with other
 * flags, so optional parts are tested before use and marks are reset before being drawn.
 */
#include "game/club/items/club_item_views.h"

#include "engine/async/waits.h"
#include "engine/core/strings.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/club/items/club_item_detail_popup.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/adv/adv_folder_path.h"

namespace Game {

REGISTER(ClubItemAbilityIconsView, _specialIconImage, _specialIconSprites, _specialIconText, _buffIconImage,
         _characterParameterIconSprites, _allIconSprite, _characterAttributeIcon, _unitLogoIcon);
REGISTER(ClubItemElement, _view);
REGISTER(ClubItemView, _icon, _nextLevelIcon, _levelText, _nextLevelText, _levelTextObject, _levelFormat, _nameText,
         _spotText, _effectText, _nextLevelEffectText, _descriptionText, _detailButton, _abilityIconsView);

Task<> ClubItemAbilityIconsView::SetDataAsync(Ref<ClubItem> item) {
  // Worked out from the present level, so the variant mark appears only once the first variant has
  // been reached.
  const int reached = ClubItem::GetMaxEffectIndex(item->Level);
  SetActiveFromParent(_specialIconImage, reached > 0);
  if (reached > 0) {
    // The first sprite stands for no variant in use, the second for any variant that is on.
    _specialIconImage->SetSprite(_specialIconSprites[item->EffectIndex > 0 ? 1 : 0]);
    _specialIconText->SetText(std::to_string(item->EffectIndex));
    // The number is shown only for an active variant of an item that can have more than one. An
    // item at variant 1 with a maximum of 1 shows the lit mark without a number.
    _specialIconText->SetActive(item->EffectIndex >= 1 &&
                                ClubItem::GetMaxEffectIndex(item->Master()->MaxLevel()) > 1);
  }
  const auto detail = item->GetDetail();
  // A target id of 0 or below gets no mark, whatever the type. SetAbilitySpriteAsync therefore
  // sees ids from 1 upwards and checks only the upper end of the sprite array.
  const bool hasTarget = detail && detail->TargetId > 0;
  SetActiveFromParent(_buffIconImage, hasTarget);
  if (hasTarget) co_await SetAbilitySpriteAsync(detail);
}

// Switches all three marks off, then turns on the one that suits the target type. Without the
// reset, a view filled a second time could keep the mark of its former item. A target that the
// tables or sprites lack leaves all three off.
Task<> ClubItemAbilityIconsView::SetAbilitySpriteAsync(Ref<ClubItemDetailMaster> detail) {
  _unitLogoIcon->SetActive(false);
  _characterAttributeIcon->SetActive(false);
  _buffIconImage->SetActive(false);
  const int id = detail->TargetId;
  switch (detail->TargetType) {
    case ClubItemTargetType::Unit:
      if (!UnitMaster::GetOrDefault(id)) break;
      _unitLogoIcon->SetActive(true);
      _unitLogoIcon->Show(id);
      break;
    case ClubItemTargetType::Attribute:
      _characterAttributeIcon->SetActive(true);
      _characterAttributeIcon->Show(id);
      break;
    case ClubItemTargetType::Parameter:
      // A position that the sprites lack shows no mark rather than another's.
      if (id >= _characterParameterIconSprites.Count()) break;
      _buffIconImage->SetActive(true);
      _buffIconImage->SetSprite(_characterParameterIconSprites[id]);
      break;
    case ClubItemTargetType::Character: {
      const auto character = CharacterMaster::GetOrDefault(id);
      if (!character) break;
      _buffIconImage->SetActive(true);
      // Only a character's icon has to be loaded, which is why this method is a task; the other
      // marks are set at once.
      co_await BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(character->CharacterId()), _buffIconImage);
      break;
    }
    case ClubItemTargetType::All:
      _buffIconImage->SetActive(true);
      _buffIconImage->SetSprite(_allIconSprite);
      break;
    default: break;
  }
}

namespace {

/// The effect of a level, or a dash for a level that the tables lack (an item not held yet has no level 0).
std::string EffectOf(const Ref<ClubItemDetailMaster>& detail) {
  return detail ? detail->GetEffectString() : std::string("―");
}

}  // namespace

Task<> ClubItemView::SetDataAsync(Ref<ClubItem> item, Ref<ClubCustomizeModel> context, bool showNextLevelData,
                                  bool playAnimation, OnUpdate onUpdate, CancellationToken cancellationToken) {
  const Ref<ClubItemMaster> master = item->Master();
  const int maxLevel = master->MaxLevel();
  if (_levelText) {
    // At level 3 of 10 the format receives 3 and 10 here, and 4 and 10 for the next level's text.
    _levelText->SetText(Format(_levelFormat, item->Level, maxLevel));
    if (_nextLevelText) {
      _nextLevelText->SetText(Format(_levelFormat, item->Level + 1, maxLevel));
      _nextLevelText->SetActive(showNextLevelData);
    }
  }
  // An item without a second level can never be raised, so its level display is hidden.
  if (_levelTextObject) _levelTextObject->SetActive(master->GetDetail(2) != nullptr);
  if (_nameText) {
    _nameText->SetText(master->Name);
    if (playAnimation) _nameText->Play();
  }
  if (_spotText) {
    // An item can fit several spots, so the text names each spot that accepts it, not just the one
    // in its own record.
    const auto spots = ClubItemSpotMaster::GetList().Where([&](const auto& spot) { return spot->CanSet(master->Spot()); });
    _spotText->SetText(Join(std::string(GameText::ListItemBullet),
                            spots.Select([](const auto& spot) { return std::string(spot->Name); })));
  }
  if (_effectText) _effectText->SetText(EffectOf(item->GetDetail()));
  if (showNextLevelData && _nextLevelEffectText) {
    _nextLevelEffectText->SetText(EffectOf(master->GetDetail(item->Level + 1)));
  }
  if (_descriptionText) _descriptionText->SetText(master->Description);
  if (_detailButton) {
    // The handler keeps its own copies of the item and callback, as it runs long after this call
    // has ended. It opens the detail in customise mode, where a variant picked for the player's
    // own record is sent to the server.
    _onHoldDisposable = _detailButton->OnHold().Subscribe([item, showNextLevelData, onUpdate] {
      return ShowPopupAsync<ClubItemDetailPopUp>(item, showNextLevelData, onUpdate, true);
    });
  }
  // The marks load apart from the returned task: neither its end nor the cancellation token covers
  // them.
  if (_abilityIconsView) _abilityIconsView->SetDataAsync(item).Forget();
  if (!_icon) co_return;

  if (!showNextLevelData || !_nextLevelIcon) co_return co_await BindAsync(master->GetIconAsync(), _icon, cancellationToken);
  // Both levels share the master's icon, so the same picture is bound twice and the task ends when
  // both are in place.
  co_await WhenAll(BindAsync(master->GetIconAsync(), _icon, cancellationToken),
                   BindAsync(master->GetIconAsync(), _nextLevelIcon, cancellationToken));
}

}  // namespace Game
