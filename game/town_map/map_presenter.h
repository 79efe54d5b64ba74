#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class AreaMap;
class HomeTabView;
class MapCharacterData;
class MapExpGaugeView;
class MapLoadingView;
class MapModel;
class NormalMap;
class AreaMapSymbolData;
class CampaignButton;

/// The town: one area at a time with its characters, extras and objects, and an overview of all areas over it. A tap
/// on a character of a scene plays her short episode, then shows what the units gained.
class MapPresenter : public StandardSceneBase {
  COMPONENT(MapPresenter, StandardSceneBase);
  // Each area plays its own music.
  MARKS(BGM{});

 public:
  /// What the back stack keeps of the scene.
  struct Context : RefCounted {
    /// The character whose birthday hall was last opened from here; 0 for none.
    int BirthdayHallCharacterId = 0;
  };

  static Task<> LoadAsync();

  Task<> InitializeAsync(Ref<Context> context);
  Task<> FinishOpenAsync() override;
  /// Before the scene opens in place of home.
  void DisableHeaders();

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  bool IsValidMap() const;
  Task<> ShowAsync();
  Task<> ShowAreaMapAsync();
  Task<> CloseAreaMapAsync();
  Task<> SetActiveAreaMapButtonAsync(bool isActive);
  Task<> OnSymbolAsync(Ref<AreaMapSymbolData> symbol);
  /// The characters whose halls are open, to choose whose to visit.
  Task<> ShowBirthdayHallSelectPopupAsync();
  Task<> BackAsync();
  Task<> InvokePushCharacterAsync(Ref<MapCharacterData> character);
  void UpdateNewCountBalloon();

  Ref<NormalMap> _normalMap;
  Ref<AreaMap> _areaMap;
  Ref<HomeTabView> _homeTabView;
  Ref<MapLoadingView> _loadingScreen;
  Ref<Button> _areaMapButton;
  Ref<CanvasGroup> _aboveTitleHeaderCanvasGroup;
  Ref<MapExpGaugeView> _expGaugeView;
  Ref<GameObject> _newCountBalloon;
  Ref<Text> _newCountText;
  Ref<Button> _hideUIButton;
  Ref<CanvasGroup> _uiCanvasGroup;
  Ref<CampaignButton> _campaignButtonBase;
  int _areaMapId = 100;
  int _birthdayHallMapId = 200;
  Vector2 _mapCenterPosition{2048, 1328};
  float _zoomUpDelaySeconds = 1;
  float _zoomUpDurationSeconds = 0.7f;
  float _zoomUpRate = 0.5f;

  Ref<MapModel> _model;
  Ref<Context> _context;
};

}  // namespace Game
