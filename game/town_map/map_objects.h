#pragma once

#include "game/app/town/map_character_data.h"
#include "game/ui/navigation/map_object.h"

namespace Engine {
class Animation;
}  // namespace Engine

namespace Engine::Skeletal {
class SkeletonGraphic;
}  // namespace Engine::Skeletal

namespace Pumice::Spine {
class UISpineController;
}  // namespace Pumice::Spine

namespace Game {

class AreaMapSymbolSpot;
class BaloonPanel;

/// Someone on the town map: a scene's character, a named extra or a passer-by, as a skeletal figure. Passers-by on a
/// path walk it for as long as the map is shown.
class MapCharacterObject : public MapObject<MapCharacterData> {
  COMPONENT(MapCharacterObject, MapObject);

 public:
  /// How far from the ends of an open path a passer-by fades: 0 at an end, 1 beyond the threshold.
  static float PathEndAlpha(Vector3 position, Vector3 first, Vector3 last, float threshold);

  Task<> FadeAsync(float startValue, float endValue, float duration);
  void PlayEffect();

 protected:
  Task<> CreateAsync() override;

 private:
  Task<> InitializeCharacterAsync();
  Task<> InitializeMobAsync();
  void Walk(const MapMobMaster& mob);
  void SetAlpha(float alpha);
  void Face(bool isOpposite);

  Ref<Text> _eventText;
  Ref<BaloonPanel> _baloonPanel;
  Ref<Pumice::Spine::UISpineController> _spineController;
  Ref<RectTransform> _spineRect;
  Array<Ref<CanvasGroup>> _canvasGroups;
  Ref<Engine::Skeletal::SkeletonGraphic> _skeleton;
  OptionalRef<Animation> _particle;
  Ref<Image> _newBadgeImage;
  Array<Ref<Sprite>> _newBadgeSprites;
  Array<std::string> _motionNames;
  Array<std::string> _mobMotionNames;
  float _threasholdDistance = 100;
  float _baseAlpha = 1;
};

/// An area on the town's overview, with the faces of the scenes that wait there.
class AreaMapSymbolObject : public MapObject<AreaMapSymbolData> {
  COMPONENT(AreaMapSymbolObject, MapObject);

 public:
  void UpdateSpot(int currentMapId);

 protected:
  Task<> CreateAsync() override;

 private:
  Ref<RawImage> _icon;
  Ref<GameObject> _iconContainer;
  Ref<AreaMapSymbolSpot> _spotCurrent;
  Ref<AreaMapSymbolSpot> _spotNormal;
};

}  // namespace Game
