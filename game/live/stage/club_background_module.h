#pragma once

#include <functional>

#include "engine/core/map.h"
#include "engine/render/renderer.h"
#include "game/prelude.h"
#include "pumice/scene/module_base.h"
#include "shared/enums/common_enums.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"

namespace Engine {
class RenderTexture;
}  // namespace Engine

namespace Game {

class ClubCharacter;
class ClubCustomizeDisc;
class ClubItemObject;
class LiveLaneView;
class Option;
class PreviewNoteManager;

/// The club's stage: its items on their spots and the members' figures. There is one, which every screen shares; a
/// screen shows it by having a `<StageCamera>` in the world and nothing opaque in front.
class ClubBackgroundModule : public ModuleBase {
  COMPONENT(ClubBackgroundModule, ModuleBase);

 public:
  static constexpr int DjBoothId = 21;
  static constexpr int RaidFormationIndex = 2;

  using ItemPredicate = std::function<bool(const ClubItemObject&)>;
  /// Which of the stage and its lane view are switched on.
  struct Visibility {
    bool BG = false;
    bool Live = false;
  };
  /// A spot that is not just a place for an object. With a default sprite, its items are pictures on the renderer.
  struct SpotConfig {
    int SpotId = 0;
    OptionalRef<SpriteRenderer> Renderer;
    Ref<Sprite> DefaultSprite;
    OptionalRef<GameObject> DefaultObject;
    GROUP_FIELDS(SpotConfig, SpotId, Renderer, DefaultSprite, DefaultObject);
  };
  /// Where each figure stands.
  struct Formation {
    Array<Vector3> Positions;
    GROUP_FIELDS(Formation, Positions);
  };
  /// Renderers whose sorting order is a common value.
  struct OrderSetting {
    CommonValueType Type{};
    Array<Ref<Engine::Renderer>> Renderers;
    GROUP_FIELDS(OrderSetting, Type, Renderers);
  };

  /// Loads the stage on first use, and switches it on.
  static Task<Ref<ClubBackgroundModule>> GetInstanceAsync();
  /// The effects that run on a quiet stage.
  static bool AlwaysAnimates(const ClubItemObject& item);
  Task<> InitializeAsync() override;

  /// Builds the whole stage. What is left out is the player's own: the main deck, and the club on show. Without a
  /// predicate every new item's effect is on.
  Task<> SetAsync(Array<int> clothIds = {}, Ref<Club> club = nullptr, Card::SDPose pose = Card::SDPose::Normal,
                  ItemPredicate hasEffect = {});
  Task<> AddAsync(int spotId, Ref<ClubItem> item, ItemPredicate hasEffect = {});
  /// For a screen that switches among a few clubs, as a DJ room does with its guests' colours: keeps what each item
  /// loaded, so that an item shown again loads and makes nothing. Switched off, it lets them go.
  void KeepLoadedItems(bool keeps);
  void Remove(int spotId);
  void Remove(const ItemPredicate& matches, bool includesDjBooth);
  void ApplyFormation(int index, float duration);
  Task<> FadeCharactersAsync(float alpha, float duration);

  void ToggleEffectAll(ItemPredicate hasEffect);
  /// Shows that spot's effect alone, and follows changes of its item's variant.
  void PlayEffectOneSpot(int spotId);

  /// Hides the interface until the player taps. With a camera, shows the stage as in a live meanwhile.
  Task<> CheckClubAsync(Ref<Transform> camera);
  Task<> DiscViewOpenAsync(Ref<Transform> camera);
  Task<> DiscViewCloseAsync(Ref<Transform> camera);
  /// Returns what to restore.
  Visibility SetActiveTemp(Visibility visibility);

  /// Shows the stage and a falling note in `target`, as they look with these settings.
  Task<> StartCheckLiveAsync(Ref<Option> option, Ref<RawImage> target);
  /// Also while the start still waits: nothing is shown then.
  void EndCheckLive();

  Ref<Sprite> GetCurrentSprite(int spotId) const;
  /// The DJ comes first.
  const Array<Ref<ClubCharacter>>& Characters() const { return _characters; }
  Array<Ref<ClubItemObject>> Objects() const { return _objects.Values(); }

 private:
  /// What stands on a spot.
  struct Placement {
    int ItemId = 0;
    int EffectIndex = 0;
    bool operator==(const Placement&) const = default;
  };

  void Update() override;

  SpotConfig ConfigOf(int spotId) const;
  void Place(int spotId, const Ref<GameObject>& original, const Ref<ClubItem>& item, const ItemPredicate& hasEffect);
  void ShowLaneView();

  Array<Ref<ClubCharacter>> _characters;
  Array<SpotConfig> _configs;
  Array<Formation> _formations;
  Array<OrderSetting> _orderSettings;
  Ref<GameObject> _liveViewObject;
  Ref<LiveLaneView> _laneView;
  Ref<ClubCustomizeDisc> _leftDisc;
  Ref<ClubCustomizeDisc> _rightDisc;
  Ref<Camera> _previewCamera;
  Ref<PreviewNoteManager> _previewNoteManager;
  /// Counts the check lives started and ended.
  int _checkLives = 0;

  // By spot id.
  Map<int, Ref<ClubItemObject>> _objects;
  Map<int, Placement> _setItems;
  /// Counts the changes asked for, so that a slow load cannot undo a later one.
  Map<int, int> _requests;
  /// What an item loaded, by item id, while they are kept.
  struct LoadedItem {
    Ref<Texture> Picture;
    Ref<GameObject> Original;
  };
  std::optional<Map<int, LoadedItem>> _keptItems;

  ItemPredicate _restorePredicate;
  /// The spot whose effect is shown alone, or 0, and the variant that it shows.
  int _playingEffectSpotId = 0;
  int _playingEffectIndex = 0;
  bool _isDiscView = false;
  float _discViewDefaultCameraPosY = 0;
  Ref<RenderTexture> _previewTexture;
};

}  // namespace Game
