#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/list/reusable_list.h"
#include "shared/enums/gacha_enums.h"
#include "shared/services/gacha_service.h"

namespace Game {

class AttributeIcon;
class CardIcon;
class HoldButton;
class RarityStarIcon;
class StockIcon;
class StockItemAmountChangeView;
struct GachaDrawMaster;

/// A card's attribute, its name with its member's, and its rarity's stars.
class CardNameView : public Component {
  COMPONENT(CardNameView, Component);

 public:
  void Render(const Ref<Card>& card);

 private:
  Ref<AttributeIcon> _attributeIcon;
  Ref<Text> _cardNameText;
  Ref<RarityStarIcon> _rarityStar;
};

/// The sound shells that a duplicate turned into, with their count.
class GachaResultSoundShellIcon : public Component {
  COMPONENT(GachaResultSoundShellIcon, Component);

 public:
  Task<> PrepareAsync(Ref<Card> card, CancellationToken token);

 private:
  Ref<RawImage> _icon;
  Ref<Text> _numText;
};

/// One drawn card of a result: its face, a new or pick-up mark, a glow of its rarity, and for a duplicate what it
/// became.
class GachaResultIcon : public Component {
  COMPONENT(GachaResultIcon, Component);

 public:
  static constexpr float AppearSeconds = 0.3f;
  static constexpr float MarksDelaySeconds = 0.5f;
  static constexpr float CrossFadeSeconds = 2;
  /// The states of the switch, in the order of its clips.
  static constexpr int ToSoundShellsState = 0;
  static constexpr int ToCardStackState = 1;

  /// The sparkles are drawn at this multiple of the card face's scale.
  float SparkleDefaultScale = 16;

  Task<> PrepareAsync(Ref<Card> card, CardIcon::Settings settings, GachaCardStatus cardStatus, bool canHold,
                      bool isPickup, CancellationToken token);
  void PlayShowAnimation();
  /// From the face to what the duplicate became: a stack item, or else shells.
  void PlayStockChangeAnimation(bool getCardStack);
  /// The face and what it became take turns, for good.
  void PlayCrossFadeLoopAnimation();
  void RenderImmediately();
  GachaCardStatus CardStatus() const { return _cardStatus; }
  bool IsLooping() const { return _isLooping; }

 private:
  void OnDisable() override;
  void ShowRarityEffect();
  Ref<CanvasGroup> AlternateGroup() const;
  Task<> ShowMarksLaterAsync();
  Task<> OpenDetailAsync();

  Ref<CardIcon> _cardIcon;
  Ref<HoldButton> _overrideHoldButton;
  Array<Ref<GachaResultSoundShellIcon>> _soundShellIcons;
  Ref<StockIcon> _stockIcon;
  /// By the rarity's id; a rarity without a glow has none.
  Array<OptionalRef<Animation>> _rarityAnimations;
  Array<Ref<Transform>> _sparkleTransforms;
  Ref<Animation> _stockSwitchAnimation;
  Ref<GameObject> _shine;
  Ref<GameObject> _newIcon;
  Ref<CanvasGroup> _cardIconCanvas;
  Ref<CanvasGroup> _soundShellIconCanvas;
  Ref<CanvasGroup> _multiStockCanvas;
  Ref<Animation> _newIconAnimation;
  Ref<Image> _pickupImage;
  /// For a limited card, then for a permanent one.
  Array<Ref<Sprite>> _pickupSprites;
  Array<Ref<AnimationState>> _stockAnimationStates;
  Subscription _disposeHoldButton;
  bool _isLooping = false;
  bool _isNew = false;
  bool _isPickup = false;
  GachaCardStatus _cardStatus = GachaCardStatus::NewCard;

  Ref<Card> _card;
  /// The switch under way, and when it ends by the scaled clock: an object's animations stop before it hears that it
  /// is hidden, so they cannot say.
  Ref<AnimationState> _switch;
  double _switchEndsAt = 0;
};

/// The grid of one result's cards, with the shells that its duplicates gave.
class GachaResultInfoPanel : public ReusableList<GachaResultIcon> {
  COMPONENT(GachaResultInfoPanel, ReusableList);

 public:
  static constexpr int GridCardCount = 10;
  /// The cards that a row of the grid holds.
  static constexpr int RowCardCount = 5;
  static constexpr float WideGridExtra = 300;
  /// A single draw's card stands larger, over its name.
  static constexpr float SingleCardScale = 1.5f;
  static constexpr float AppearIntervalSeconds = 0.075f;
  static constexpr float StockChangeDelaySeconds = 0.9f;
  static constexpr float StockChangeIntervalSeconds = 0.05f;
  static constexpr float SettleSeconds = 1;

  /// The shells of a result's duplicates.
  static int SoundShellCount(const Array<Ref<GachaCard>>& drawCards);

  Task<> PrepareGachaResultsAsync(Array<Ref<GachaCard>> drawCards, Ref<GachaDrawMaster> drawMaster,
                                  bool isRenderImmediately, GachaType type, bool canShowCardDetail,
                                  CancellationToken token);
  /// The cards come in one by one with touches held; then `onShowedCards` runs, and the duplicates turn.
  Task<> PlayShowAnimationAsync(std::function<void()> onShowedCards, CancellationToken token);
  void SetResultSequence(int sequence);

 private:
  /// What holds the cells, whose width a long draw widens.
  Ref<RectTransform> Grid() const;

  OptionalRef<Text> _soundShellAttention;
  OptionalRef<StockItemAmountChangeView> _soundShellAmountChange;
  OptionalRef<Text> _resultText;
  OptionalRef<CardNameView> _singleCardName;
  bool _isRenderImmediately = false;
  std::optional<float> _gridWidth;
};

}  // namespace Game
