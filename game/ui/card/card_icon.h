#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/event_enums.h"
#include "shared/objects/card.h"

namespace Game {

class CardStackCountIcon;
class RarityFrame;

struct CardIconSettings {
  CardParameterType ParameterType = CardParameterType::CardLevel;
  bool ShowParameter = true;
  bool ShowDetailOnHold = true;

  static const CardIconSettings Default;
  static const CardIconSettings NoDetail;
};

/// `<CardIcon size="160"/>`: a card's face with its frame, marks and one number. Holding it opens the card's detail.
/// Above a size of about 200, give it `textureSize="big"`.
class CardIcon : public Component {
  COMPONENT(CardIcon, Component);

 public:
  using Settings = CardIconSettings;

  Observable<> OnClick() const;
  bool Interactable() const;
  void SetInteractable(bool isInteractable);
  const Ref<Card>& GetCard() const { return _card; }

  /// Ends when the face is there. Without a card the icon is an empty slot. Hides the event bonus.
  Task<> SetDataAsync(Ref<Card> card, Settings settings = {}, CancellationToken token = {});
  /// Loads what showing the card would, for a screen that shows it at a busy moment; the task holds its face.
  Task<Ref<Texture>> PreloadAsync(Ref<Card> card) const;
  /// A matching character makes the face shine, a matching attribute makes its mark pulse.
  void PlayShinyEffect(SpecificBonusMatchType matchType);
  void ShowEventSpecialScoreBonus(EventType eventType, std::string text);
  void SetSelectedNotationActive(bool isActive) { _selectedNotation->SetActive(isActive); }

 private:
  void Awake() override;
  void OnRectChanged() override { FitParameterToSize(); }
  void ShowParameter(CardParameterType type);
  /// Drawn under its design size, the icon keeps its number readable: the label gives way, and the number grows
  /// against the shrinking.
  void FitParameterToSize();
  float DesignedFontSize();
  Task<> ShowDetailAsync();

  Ref<HoldButton> _button;
  Ref<RectTransform> _design;
  Ref<RawImage> _icon;
  Ref<RarityFrame> _rarityFrame;
  Ref<AttributeIcon> _attributeIcon;
  Ref<UnitLogo> _unitLogo;
  Ref<RarityStarIcon> _rarityIcon;
  Array<Ref<CardStackCountIcon>> _stackCountIcons;
  Ref<Text> _parameter;
  Ref<GameObject> _parameterDisplay;
  Ref<Text> _levelLabel;
  /// Tells an affection from the other numbers that the icon may show.
  Ref<GameObject> _affectionMark;
  Ref<ShinyEffect> _shinyEffect;
  Ref<Animation> _attributeHighlightEffect;
  Ref<GameObject> _selectedNotation;
  Ref<Text> _bonusValue;
  CardIconTextureSize _textureSize = CardIconTextureSize::Normal;

  Ref<Card> _card;
  Settings _settings;
  float _parameterFontSize = 0;
  bool _showsLevelLabel = false;
};

}  // namespace Game
