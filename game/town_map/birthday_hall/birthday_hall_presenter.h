#pragma once

#include "game/characters/character_scene_base.h"
#include "game/masters/fwd.h"
#include "shared/services/birthday_service.h"

namespace Game {

/// The stands and the board of a hall's downloaded picture.
class MapBirthdayHallObjectHolder : public Component {
  COMPONENT(MapBirthdayHallObjectHolder, Component);

 public:
  /// One flower stand: its flower, and the button whose parent shows or hides it.
  struct FlowerData {
    int Id = 0;
    Ref<::Engine::Button> Button;
    GROUP_FIELDS(FlowerData, Id, Button);
  };

  const FlowerData& PublicFlower() const { return _publicFlowerButton; }
  const Array<FlowerData>& PrivateFlowers() const { return _privateFlowerButtons; }
  /// None when the hall has no tower board.
  std::optional<Observable<>> Tower() const;

 private:
  FlowerData _publicFlowerButton;
  Array<FlowerData> _privateFlowerButtons;
  OptionalRef<Button> _towerInfoButton;
};

/// The hall's clock, which keeps the server's time.
class BirthdayHallClockHandler : public Component {
  COMPONENT(BirthdayHallClockHandler, Component);

 public:
  struct HandAngles {
    float Second = 0;
    float Minute = 0;
    float Long = 0;
  };
  /// Degrees about z, negative clockwise, from twelve o'clock.
  static HandAngles AnglesAt(DateTime time);

 private:
  void Awake() override;
  void Tick();

  Ref<Transform> _secondHand;
  Ref<Transform> _minuteHand;
  Ref<Transform> _longHand;
};

/// A character's birthday hall: her flowers, the player's own among them, and the board of her tower's climbers.
class BirthdayHallPresenter : public CharacterSceneBase {
  COMPONENT(BirthdayHallPresenter, CharacterSceneBase);
  MARKS(NeedsContext{});

 public:
  /// Of the player's flowers, those that have a stand here, in the server's order, each with its stand.
  static Array<std::pair<Ref<Shared::PrivateBirthdayFlowerProfile>, MapBirthdayHallObjectHolder::FlowerData>>
  StandsOfOwnedFlowers(const Array<Ref<Shared::PrivateBirthdayFlowerProfile>>& owned,
                       const Array<MapBirthdayHallObjectHolder::FlowerData>& stands);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  Task<> InitializeInternalAsync() override;
  Task<OptionalRef<MapBirthdayHallObjectHolder>> LoadBackgroundAndGetHolderAsync();
  Task<> ShowPublicFlowerAsync();
  Task<> ShowPrivateFlowerAsync(Ref<Shared::PrivateBirthdayFlowerProfile> flower);
  Task<> ShowTowerAsync();

  Ref<RectTransform> _mapTrans;
  Ref<MapBirthdayHallMaster> _master;
  OptionalRef<MapBirthdayHallObjectHolder> _objectHolder;
  Ref<Shared::BirthdayHallInfo> _info;
};

}  // namespace Game
