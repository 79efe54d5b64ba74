/*
 * Loads and shows the pictures of a scene: speaker icons, placed items, full-screen effects and
 * characters built from a body and a face. Managers copy a template or pass a request on to their
 * views, which load asynchronously and bind the wait to their own life. Items and characters turn
 * script names into file names through ADVTable. InitializeAsync gives a character the name that
 * SetSpeackerBrightness compares with the speaker, so it has to run first.
 */
#include "pumice/adv/adv_character_views.h"

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/format.h"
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
  const auto sprite =
      co_await WhileAlive(ADVAssetLoader::LoadAsync<Sprite>(ADVFolderPath::GetCharacterIconPath(characterId)));
  // A failed load clears the image; its size is then left alone, as there is no picture to take it
  // from.
  _image->SetSprite(sprite);
  if (sprite) _image->SetNativeSize();
}

void ADVViewItem::Initialize(const std::string& itemName) {
  // The load is not awaited, so Create hands back the item before its picture arrives.
  LoadAsync(std::string(ADVFolderPath::ItemFolderPath) + ADVTable::Item.GetValueOrDefault(itemName, itemName)).Forget();
}

Task<> ADVViewItem::LoadAsync(std::string path) {
  // Uses its own loader, so one set on ADVAssetLoader has no effect on items.
  const auto sprite = co_await WhileAlive(New<StreamingAssetsAssetLoader>()->LoadAsync<Sprite>(path));
  _image->SetSprite(sprite);
  if (sprite) _image->SetNativeSize();
}

Ref<ADVViewObjectBase> ADVItemManager::Create(const std::string& itemName) {
  const auto item = Instantiate(_item, GetTransform());
  item->Initialize(itemName);
  return item;
}

Task<> ADVViewShaderEffect::ShowAsync(std::string effectName) {
  const auto material = co_await WhileAlive(
      ADVAssetLoader::LoadAsync<Material>(std::string(ADVFolderPath::EffectFolderPath) + effectName));
  if (material) _effect->SetMaterial(material);
  SetActive(true);
}

void ADVViewShaderEffect::Hide() {
  if (IsActiveSelf()) SetActive(false);
}

Task<> ADVViewAnimationEffect::ShowAsync(std::string effectName) {
  SetActive(true);
  const auto original = co_await WhileAlive(
      ADVAssetLoader::LoadAsync<GameObject>(std::string(ADVFolderPath::EffectFolderPath) + effectName));
  if (!original) co_return;
  _effect = InstantiateObject(*original, GetTransform());
  const auto animation = _effect->GetComponentInChildren<Animation>();
  if (!animation || ADVPlayParams::Instance().ViewSpeed() == 0) co_return;
  const auto state = animation->State();
  // A looping clip has no end, so waiting for it would hold up the caller until Hide.
  if (state && (state->Wrap == WrapMode::Loop || state->Wrap == WrapMode::PingPong)) co_return;
  // Hide destroys the effect, and the IsAlive test then ends this wait.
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
  // Particle has no view here, so nothing is shown for it.
  return {};
}

void ADVEffectManager::Hide() {
  _shaderEffect->Hide();
  _animationEffect->Hide();
}

namespace {

constexpr float DimmedBrightness = 0.5f;
constexpr float BrightnessSeconds = 0.2f;

}  // namespace

std::string ADVViewCharacter::ImagePrefix() const {
  return std::string(ADVFolderPath::CharacterFolderPath) + "adv_chara_";
}

bool ADVViewCharacter::IsThereBody() const { return static_cast<bool>(_bodyImage->GetSprite()); }

bool ADVViewCharacter::IsThereFace() const { return static_cast<bool>(_faceImage->GetSprite()); }

// With the prefix above, character 7, body 2 and face 3 give adv_chara_007_02.png and
// adv_chara_007_02_03.png. A name that CharacterId lacks ends the work early, though it is already
// kept for the speaker comparison. Without a face picture the face image is hidden and FaceName
// keeps its old value.
Task<> ADVViewCharacter::InitializeAsync(ADVCharacterParam param) {
  _characterName = param.characterName;
  const auto* id = ADVTable::CharacterId.Find(param.characterName);
  if (!id) co_return;
  const std::string bodyName = Format("{0:000}_{1:00}", *id, param.bodyId);
  const auto body = co_await WhileAlive(ADVAssetLoader::LoadAsync<Sprite>(ImagePrefix() + bodyName + ".png"));
  _bodyImage->SetSprite(body);
  if (body) _bodyImage->SetNativeSize();
  BodyId = param.bodyId;
  const int faceId = ADVTable::FaceId.At(param.faceName);
  const auto face = co_await WhileAlive(
      ADVAssetLoader::LoadAsync<Sprite>(Format("{0}{1}_{2:00}.png", ImagePrefix(), bodyName, faceId)));
  _faceImage->SetActive(static_cast<bool>(face));
  if (!face) co_return;
  _faceImage->SetSprite(face);
  _faceImage->SetNativeSize();
  // Keyed by body, such as "007_02": where the face sits depends on the body and not on the
  // expression.
  _faceRectTransform->SetAnchoredPosition(ADVTable::CharacterFacePosition.At(bodyName));
  FaceName = param.faceName;
}

// An empty speaker matches any character. A lit one moves to the end of its siblings, so after
// ResetSpeakerBrightness their order follows the array. The tint takes 0.2 seconds times the view
// speed: 0.1 at 0.5, and no time at 0.
void ADVViewCharacter::SetSpeackerBrightness(const std::string& speakerName) {
  const bool speaks = speakerName.empty() || speakerName == _characterName;
  const Color color = speaks ? Color::White : Color(DimmedBrightness, DimmedBrightness, DimmedBrightness, 1);
  if (speaks) GetGameObject()->SetAsLastSibling();
  const float seconds = BrightnessSeconds * ADVPlayParams::Instance().ViewSpeed();
  for (const auto& part : _partsList) Tween::Tint(part, color, seconds);
}

Task<> ADVViewCharacter::FadeAsync(FadeType type, float duration) {
  // Running tints would go on recolouring the parts during the fade, so they are ended first, and
  // a dimmed character returns to full brightness.
  for (const auto& part : _partsList) {
    Tween::KillAll(part);
    part->SetColor(Color::White);
  }
  co_await ADVViewObjectBase::FadeAsync(type, duration);
}

Task<> ADVViewCharacter::ShakeAsync(float power, float duration, bool loop) {
  if (duration <= 0) co_return;
  if (_shakeCanceller) _shakeCanceller->Cancel();
  _shakeCanceller.emplace();
  auto shake = Tween::ShakePosition(Ref<Object>(Body()), power, duration, {.Vibrato = 10, .Randomness = 90})
                   .KillOn(_shakeCanceller->Token());
  // An endless shake cannot be awaited; it runs until a later call with a positive duration
  // cancels its token.
  if (loop) {
    shake.SetLoops(Tween::Forever);
    co_return;
  }
  co_await shake;
}

int ADVCharacterManager::GetCharacterId(const std::string& characterName) {
  // -1 is also BacklogData's mark for a line with no character.
  return ADVTable::CharacterId.GetValueOrDefault(characterName, -1);
}

Ref<ADVViewCharacter> ADVCharacterManager::Create() {
  const auto view = Instantiate(_characterImage, GetTransform());
  view->GetGameObject()->SetAsLastSibling();
  return view;
}

Task<> ADVCharacterManager::SetCharacterParameterAsync(Ref<ADVViewCharacter> view, ADVCharacterParam param) {
  return view->InitializeAsync(std::move(param));
}

void ADVCharacterManager::SetSpeakerBrightness(const Array<Ref<ADVViewCharacter>>& views,
                                               const std::string& speakerName) {
  for (const auto& view : views) view->SetSpeackerBrightness(speakerName);
}

void ADVCharacterManager::ResetSpeakerBrightness(const Array<Ref<ADVViewCharacter>>& views) {
  SetSpeakerBrightness(views, "");
}

REGISTER(ADVViewCharacter, _bodyImage, _faceImage, _faceRectTransform, _partsList);
REGISTER(ADVCharacterManager, _characterImage);
REGISTER(ADVViewShaderEffect, _effect);
REGISTER(ADVViewAnimationEffect);
REGISTER(ADVEffectManager, _shaderEffect, _animationEffect);
REGISTER(ADVViewCharacterIcon, _image);
REGISTER(ADVViewItem, _image);
REGISTER(ADVItemManager, _item);

}  // namespace Pumice::ADV
