/*
 * Keeps the characters of a canvas in a map from name to controller. Creation loads a template,
 * makes a display under this component and a model in the world container, joins the two through
 * the cross fader and only then enters the controller in the map. Removal goes the other way: the
 * character is hidden first and her entry is dropped afterwards. The lookups read the same map, so
 * they also find characters that are created but not yet shown, or still fading out.
 */
#include "pumice/live2d/live2d_character_manager.h"

#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "pumice/live2d/live2d_asset_loader.h"

namespace Pumice::Addons::Live2D {

REGISTER(Live2DCharacterManager, _characterModelContainer, _characterDisplayBase, _canvasRectTransform);

Task<Ref<Live2DCharacterController>> Live2DCharacterManager::CreateCharacterAsync(std::string name,
                                                                                  std::string templateName,
                                                                                  std::string voiceCueSheetName,
                                                                                  CancellationToken token) {
  // Checked before the load to spare it, and again after it because the map may change while this
  // waits.
  if (GetCharacter(name)) co_return nullptr;
  const auto original = co_await Live2DAssetLoader::LoadAsync<GameObject>(templateName);
  // Someone else may have taken the name during the load.
  if (!original || token.IsCancellationRequested() || GetCharacter(name)) co_return nullptr;

  const auto display = Instantiate(_characterDisplayBase, this);
  const auto model = Instantiate(original, _characterModelContainer);
  model->SetLayer(Live2DCharacterCrossFader::Live2DCharacterLayer);
  const auto controller = model->GetOrAddComponent<Live2DCharacterController>();
  controller->Initialize(voiceCueSheetName);
  // The model needs its display and camera before anyone can reach it through the map, so this
  // comes before Add.
  controller->CrossFader()->CreateRenderTexture(display, _characterModelContainer);
  _characterControllerDic.Add(name, controller);

  display->SetActive(true);
  // The display is active but transparent, while the model itself stays inactive, which makes
  // GetCharacterFromPosition pass over it until it is activated.
  display->SetAlpha(0);
  model->SetActive(false);
  co_return controller;
}

Task<> Live2DCharacterManager::RemoveCharacterAsync(std::string name, float fadeTime) {
  const auto controller = GetCharacter(name);
  if (!controller) co_return;
  // The name stays taken during the fade, so CreateCharacterAsync returns null for it until the
  // entry is removed.
  co_await controller->HideAsync(fadeTime, true);
  _characterControllerDic.Remove(name);
}

Task<> Live2DCharacterManager::RemoveAllCharactersAsync(float fadeTime, CancellationToken token) {
  // All characters fade at the same time, so the wait is about one fadeTime rather than one for
  // each.
  co_await WhenAll(CharacterControllers().Select(
      [&](const auto& controller) { return controller->HideAsync(fadeTime, true, token); }));
  _characterControllerDic.Clear();
}

Ref<Live2DCharacterController> Live2DCharacterManager::GetCharacter(const std::string& name) const {
  return _characterControllerDic.GetValueOrDefault(name);
}

Ref<Live2DCharacterController> Live2DCharacterManager::GetCharacterFromPosition(float x) const {
  // Positions are floats that may carry rounding errors, hence Approximately instead of an exact
  // comparison.
  return CharacterControllers().FirstOrDefault(
      [x](const auto& controller) { return controller->IsActiveSelf() && Approximately(controller->PositionX(), x); });
}

Array<Ref<Live2DCharacterController>> Live2DCharacterManager::CharacterControllers() const {
  return _characterControllerDic.Values();
}

float Live2DCharacterManager::CanvasWidth() const { return _canvasRectTransform->Width(); }

float Live2DCharacterManager::CanvasHeight() const { return _canvasRectTransform->Height(); }

float Live2DCharacterManager::CharacterDisplayPositionY() const {
  // Read from the template, so moving the display of a single character does not change it.
  return _characterDisplayBase->GetRectTransform()->AnchoredPosition().y;
}

}  // namespace Pumice::Addons::Live2D
