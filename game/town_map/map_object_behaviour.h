#pragma once

#include "game/masters/fwd.h"
#include "game/ui/navigation/map_object.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/common_enums.h"

namespace Game {

/// What a downloaded object of the town leads to: the scenes its popup offers, and its sounds, which its buttons and
/// clips call.
class MapObjectBehaviour : public Component {
  COMPONENT(MapObjectBehaviour, Component);

 public:
  NESTED_ENUM(LoadSceneType, int, None, Quest, Tower);
  /// A quest map or a tower, by id.
  struct LoadSceneData {
    LoadSceneType SceneType = LoadSceneType::None;
    int Id = 0;
    GROUP_FIELDS(LoadSceneData, SceneType, Id);
  };

  void ShowLoadSceneSelectPopup();
  void PlayMapSound(int soundId);
  void PlayStampVoice(int stampId);
  void PlayOutGameSE(int soundId);
  /// Where the device can.
  void Vibrate();

 private:
  void Start() override;

  Array<LoadSceneData> _loadScenes;
  Array<std::string> _popupTitles;
  /// The button that opens the choice, when the template has one.
  OptionalRef<Button> _button;
};

/// One scene of the choice: its banner and name.
class MapLoadSceneSelectCellView : public Component {
  COMPONENT(MapLoadSceneSelectCellView, Component);

 public:
  /// Empty for a tower without a row.
  static std::string BannerPath(MapObjectBehaviour::LoadSceneData data);
  void Setup(MapObjectBehaviour::LoadSceneData data);
  Observable<MapObjectBehaviour::LoadSceneData> OnClick() const;

 private:
  Ref<RawImage> _bannerImage;
  Ref<Button> _button;
  Ref<Text> _text;
  MapObjectBehaviour::LoadSceneData _data;
};

/// The scenes that an object of the town leads to.
class MapLoadSceneSelectPopup : public ZVNPopupContentBase {
  COMPONENT(MapLoadSceneSelectPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Ends once the popup has closed, with the choice that the player touched, if any.
  Task<std::optional<MapObjectBehaviour::LoadSceneData>> ShowAsync(std::string title,
                                                                   Array<MapObjectBehaviour::LoadSceneData> choices);
  static Task<> LoadSceneAsync(MapObjectBehaviour::LoadSceneData data);

 private:
  Ref<MapLoadSceneSelectCellView> _viewBase;
};

/// A downloaded template of the town; its first button asks the server what it does.
class MapPrefabObject : public MapObject<MapStaticObjectData> {
  COMPONENT(MapPrefabObject, MapObject);

 protected:
  Task<> CreateAsync() override;

 private:
  Task<> LoadTemplateAsync();
};

}  // namespace Game
