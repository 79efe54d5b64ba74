#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "game/ui/list/horizontal_sliding_view.h"

namespace Game {

class ExpDiffModel;
class LiveResultExpGaugeView;
class UnitLogo;

/// A still of the screen that covers a map while it is built again underneath.
class MapLoadingView : public Component {
  COMPONENT(MapLoadingView, Component);

 public:
  Task<> ShowAsync();
  Task<> HideAsync();
  /// Fades the still away; the map scene waits for it beside other things.
  Task<> FadeAsync(float seconds = 0.1f);

 private:
  Ref<RawImage> _image;
};

using UnitExpChange = std::pair<int, Ref<ExpDiffModel>>;

/// One unit's gain after a map episode: its logo, its gauge filling and the gain rising above it.
class MapExpGaugeCell : public HorizontalSlidingCell<UnitExpChange> {
  COMPONENT(MapExpGaugeCell, HorizontalSlidingCell);

 public:
  void Initialize(const UnitExpChange& change) override;

 protected:
  Task<> WaitStandbyAnimationAsync(CancellationToken token) override;

 private:
  Ref<LiveResultExpGaugeView> _expGauge;
  Ref<Text> _expText;
  Ref<RectTransform> _expTextRect;
  Array<Color> _unitColors;
  Ref<UnitLogo> _unitLogo;
  Ref<ExpDiffModel> _model;
  Color _unitColor;
  Color _startColor;
  float _expTextStartPositionY = -73.3f;
};

class MapExpGaugeView : public HorizontalSlidingView<MapExpGaugeCell, UnitExpChange> {
  COMPONENT(MapExpGaugeView, HorizontalSlidingView);
};

/// The map's ways into the stories, each marked while it holds something new.
class MapButtonsView : public Component {
  COMPONENT(MapButtonsView, Component);

 private:
  void Start() override;

  Ref<Button> _unitStoryButton;
  Ref<GameObject> _unitStoryNewBadge;
  Ref<Button> _eventStoryButton;
  Ref<GameObject> _eventStoryNewBadge;
  Ref<Button> _characterStoryButton;
  Ref<GameObject> _characterStoryNewBadge;
  Ref<Button> _characterSelectButton;
};

/// The speech balloon over the first character of a scene, which comes and goes slowly for as long as it exists.
class BaloonPanel : public Component {
  COMPONENT(BaloonPanel, Component);

 public:
  /// The whole seconds that one showing stays at full strength.
  static int HoldSeconds(float durationSeconds, float fadeSeconds) {
    return static_cast<int>(durationSeconds - 2 * fadeSeconds);
  }

  Task<> StartFadeAsync();
  void SetColor(Color color);

 private:
  Ref<Image> _baloonImage;
  Ref<Image> _triangleImage;
  Ref<CanvasGroup> _canvas;
  float _durationSeconds = 6;
  float _intervalSeconds = 7;
  float _randomSeconds = 3;
  float _fadeSeconds = 0.5f;
};

/// An area on the town's overview: its picture and name.
class AreaMapSymbolSpot : public Component {
  COMPONENT(AreaMapSymbolSpot, Component);

 public:
  static std::string IconPath(int mapId);

  Task<> SetDataAsync(int mapId, std::string name);

 private:
  Ref<RawImage> _location;
  Ref<Text> _name;
};

}  // namespace Game
