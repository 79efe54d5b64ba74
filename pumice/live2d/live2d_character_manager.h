#pragma once

#include "engine/core/map.h"
#include "pumice/live2d/live2d_character_controller.h"

namespace Pumice::Addons::Live2D {

/// Creates, finds and removes the animated characters of one canvas. Their displays become its children.
class Live2DCharacterManager : public Component {
  COMPONENT(Live2DCharacterManager, Component);

 public:
  /// The character is not seen until she is shown. Empty when the name is taken, the template is missing or the token
  /// has been cancelled.
  Task<Ref<Live2DCharacterController>> CreateCharacterAsync(std::string name, std::string templateName,
                                                            std::string voiceCueSheetName,
                                                            CancellationToken token = {});
  Task<> RemoveCharacterAsync(std::string name, float fadeTime);
  Task<> RemoveAllCharactersAsync(float fadeTime, CancellationToken token = {});

  Ref<Live2DCharacterController> GetCharacter(const std::string& name) const;
  /// The first that is shown there.
  Ref<Live2DCharacterController> GetCharacterFromPosition(float x) const;
  Array<Ref<Live2DCharacterController>> CharacterControllers() const;

  float CanvasWidth() const;
  float CanvasHeight() const;
  /// Where characters stand unless they are moved.
  float CharacterDisplayPositionY() const;

 private:
  Map<std::string, Ref<Live2DCharacterController>> _characterControllerDic;
  /// Lies in the world, outside any canvas.
  Ref<GameObject> _characterModelContainer;
  Ref<RawImage> _characterDisplayBase;
  Weak<RectTransform> _canvasRectTransform;
};

}  // namespace Pumice::Addons::Live2D
