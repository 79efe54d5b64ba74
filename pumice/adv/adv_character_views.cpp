#include "pumice/adv/adv_character_views.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/asset_management/file_asset_loader.h"

namespace Pumice::ADV {

Task<> ADVViewCharacterIcon::InitializeAsync(int characterId) {
  const auto sprite = co_await ADVAssetLoader::LoadAsync<Sprite>(ADVFolderPath::GetCharacterIconPath(characterId));
  if (IsDestroyed()) co_return;
  _image->SetSprite(sprite);
  if (sprite) _image->SetNativeSize();
}

void ADVViewItem::Initialize(const std::string& itemName) {
  LoadAsync(std::string(ADVFolderPath::ItemFolderPath) + ADVTable::Item.GetValueOrDefault(itemName, itemName)).Forget();
}

Task<> ADVViewItem::LoadAsync(std::string path) {
  const auto sprite = co_await New<StreamingAssetsAssetLoader>()->LoadAsync<Sprite>(path);
  if (IsDestroyed()) co_return;
  _image->SetSprite(sprite);
  if (sprite) _image->SetNativeSize();
}

Ref<ADVViewObjectBase> ADVItemManager::Create(const std::string& itemName) {
  const auto item = Instantiate(_item, GetTransform());
  item->Initialize(itemName);
  return item;
}

Task<> ADVViewShaderEffect::ShowAsync(std::string effectName) {
  const auto material =
      co_await ADVAssetLoader::LoadAsync<Material>(std::string(ADVFolderPath::EffectFolderPath) + effectName);
  if (IsDestroyed()) co_return;
  if (material) _effect->SetMaterial(material);
  SetActive(true);
}

void ADVViewShaderEffect::Hide() {
  if (IsActiveSelf()) SetActive(false);
}

Task<> ADVViewAnimationEffect::ShowAsync(std::string effectName) {
  SetActive(true);
  const auto original =
      co_await ADVAssetLoader::LoadAsync<GameObject>(std::string(ADVFolderPath::EffectFolderPath) + effectName);
  if (!original || IsDestroyed()) co_return;
  _effect = InstantiateObject(*original, GetTransform());
  const auto animation = _effect->GetComponentInChildren<Animation>();
  if (!animation || ADVPlayParams::Instance().ViewSpeed() == 0) co_return;
  const auto state = animation->State();
  if (state && (state->Wrap == WrapMode::Loop || state->Wrap == WrapMode::PingPong)) co_return;
  co_await WaitWhile([animation] { return IsAlive(animation) && animation->IsPlaying(); }, DestroyToken());
}

void ADVViewAnimationEffect::Hide() {
  if (!IsActiveSelf()) return;
  if (const auto effect = std::exchange(_effect, nullptr); IsAlive(effect)) effect->Destroy();
  SetActive(false);
}

Task<> ADVEffectManager::ShowAsync(ADVEffectType type, std::string effectName) {
  if (type == ADVEffectType::Shader) return _shaderEffect->ShowAsync(std::move(effectName));
  if (type == ADVEffectType::Animation) return _animationEffect->ShowAsync(std::move(effectName));
  return {};
}

void ADVEffectManager::Hide() {
  _shaderEffect->Hide();
  _animationEffect->Hide();
}

REGISTER(ADVViewShaderEffect, _effect);
REGISTER(ADVViewAnimationEffect);
REGISTER(ADVEffectManager, _shaderEffect, _animationEffect);
REGISTER(ADVViewCharacterIcon, _image);
REGISTER(ADVViewItem, _image);
REGISTER(ADVItemManager, _item);

}  // namespace Pumice::ADV
