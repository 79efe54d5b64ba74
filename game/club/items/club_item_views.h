#pragma once

#include <functional>

#include "game/prelude.h"
#include "pumice/popup/elements.h"
#include "shared/objects/club.h"

namespace Game {

class AttributeIcon;
class ClubCustomizeModel;
class HoldButton;
class LoopText;
class UnitLogo;
struct ClubItemDetailMaster;

/// The small marks of a club item: the variant it shows, and what its effect raises (a unit, an attribute, a
/// parameter, a character or everyone).
class ClubItemAbilityIconsView : public Component {
  COMPONENT(ClubItemAbilityIconsView, Component);

 public:
  Task<> SetDataAsync(Ref<ClubItem> item);

 private:
  Task<> SetAbilitySpriteAsync(Ref<ClubItemDetailMaster> detail);

  Ref<Image> _specialIconImage;
  /// Plain, and a variant chosen.
  Array<Ref<Sprite>> _specialIconSprites;
  Ref<Text> _specialIconText;
  Ref<Image> _buffIconImage;
  /// By parameter index.
  Array<Ref<Sprite>> _characterParameterIconSprites;
  Ref<Sprite> _allIconSprite;
  Ref<AttributeIcon> _characterAttributeIcon;
  Ref<UnitLogo> _unitLogoIcon;
};

/// One club item wherever it is shown: list rows, the purchase confirmation and the detail popup. Each layout has the
/// parts it needs; a hold on it opens the item's detail.
class ClubItemView : public Component {
  COMPONENT(ClubItemView, Component);

 public:
  using OnUpdate = std::function<void()>;

  /// Ends once its icons are bound. With `showNextLevelData` the next level stands beside the present one.
  Task<> SetDataAsync(Ref<ClubItem> item, Ref<ClubCustomizeModel> context, bool showNextLevelData, bool playAnimation,
                      OnUpdate onUpdate, CancellationToken cancellationToken = {});

 private:
  OptionalRef<RawImage> _icon;
  OptionalRef<RawImage> _nextLevelIcon;
  OptionalRef<Text> _levelText;
  OptionalRef<Text> _nextLevelText;
  OptionalRef<GameObject> _levelTextObject;
  /// {0} the level, {1} the highest.
  std::string _levelFormat = "{0}";
  OptionalRef<LoopText> _nameText;
  OptionalRef<Text> _spotText;
  OptionalRef<Text> _effectText;
  OptionalRef<Text> _nextLevelEffectText;
  OptionalRef<Text> _descriptionText;
  OptionalRef<HoldButton> _detailButton;
  OptionalRef<ClubItemAbilityIconsView> _abilityIconsView;

  Subscription _onHoldDisposable;
};

/// A popup element that shows one item: `SimplePopup::AddComponentAsync<ClubItemElement>()`.
class ClubItemElement : public BaseElement {
  COMPONENT(ClubItemElement, BaseElement);

 public:
  const Ref<ClubItemView>& View() const { return _view; }

 private:
  Ref<ClubItemView> _view;
};

}  // namespace Game
