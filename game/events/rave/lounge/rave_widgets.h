#pragma once

#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"

namespace Game {

class UnitLogo;
class VoltageGauge;

/// The rave points: how many there are of the most, the time until they are full and a lamp for each, with the way
/// to recover them. It reads the clock and the stored points every 300 ms, without asking the server.
class RavePointModule : public Component {
  COMPONENT(RavePointModule, Component);

 public:
  static constexpr int UpdateIntervalMilliseconds = 300;

  void UpdateInterval();

 private:
  void Start() override;

  Ref<Text> _pointText;
  Ref<Text> _pointMaxText;
  Ref<Text> _pointTimeText;
  Ref<VoltageGauge> _pointGauge;
  /// One for each point that the rave points hold at most.
  Array<Ref<GameObject>> _gaugeBits;
  Ref<Button> _pointPurchaseButton;
};

/// A member trend as a picture of what it favours: a unit's logo, a character's face, an attribute or a parameter,
/// and otherwise its description.
class RaveBonusIcon : public Component {
  COMPONENT(RaveBonusIcon, Component);

 public:
  void SetIcon(Ref<EventRaveMemberTrendMaster> master);

 private:
  Ref<UnitLogo> _unitLogo;
  Ref<RawImage> _characterIcon;
  Ref<Image> _attributeIcon;
  /// By attribute id.
  Array<Ref<Sprite>> _attributeSprites;
  Ref<GameObject> _paramObject;
  /// By parameter id.
  Array<Ref<Image>> _paramIcons;
  Ref<Text> _tmpText;
};

}  // namespace Game
