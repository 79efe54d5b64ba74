/*
 * Renders a card's scene into a texture that all its holders share. The manager keeps one instance
 * for each card id and counts the holds on it. Loading starts at the first `LoadAsync`, which
 * brings in the scene and points its camera at the texture. Releasing the last hold destroys the
 * instance.
 */
#include "game/ui/card/premium_card.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/extensions/transform_extensions.h"

namespace Game {

namespace {

// The scenes stand apart, so that no camera sees its neighbour's, and far below whatever the screen's cameras see.
constexpr float XOffset = 30;
constexpr float YOffset = -15;
constexpr int MaxCount = 100;
constexpr float FirstY = -1000;

}  // namespace

REGISTER(PremiumCard, _camera);
REGISTER(PremiumCardManager);

Vector2Int PremiumCard::RenderSize() {
  // Across the screen's width, or over its height where the screen is the squarer.
  const int longSide = std::max(Screen::Width(), Screen::Height());
  const int shortSide = std::min(Screen::Width(), Screen::Height());
  // A screen of 1280 by 720 gives a width of 1280 and a height of about 851. One of 1000 by 1000
  // needs a width of about 1504 for the height to reach 1000.
  const int width =
      std::min(RenderTextureWidth, std::max(longSide, Divide(shortSide * RenderTextureWidth, RenderTextureHeight)));
  return {width, Divide(width * RenderTextureHeight, RenderTextureWidth)};
}

void PremiumCard::Initialize(const Ref<Card>& card) {
  _cardId = card->Id;
  GetGameObject()->SetName(ToString(card->Id));
}

Task<Ref<Texture>> PremiumCard::LoadAsync() {
  if (!_cardId) return Task<Ref<Texture>>::FromResult(nullptr);
  // A failed load is started again by the next call, while a finished one is kept even if it found
  // no scene.
  if (!_load || _load->Failure()) _load = CreateRenderAsync();
  return *_load;
}

Task<Ref<Texture>> PremiumCard::CreateRenderAsync() {
  const auto original =
      co_await AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(Format("premium_card_{0:D9}", *_cardId));
  // This object may have been destroyed during the wait, which leaves nothing to attach the scene
  // to.
  if (!original || IsDestroyed()) co_return nullptr;

  const auto scene = Instantiate(original, this);
  SetLayerRecursively(scene, Layer);
  for (const auto& camera : scene->GetComponentsInChildren<Camera>(true)) {
    camera->SetCullingMask(1 << Layer);
    if (camera->GetGameObject()->Name() == "CardCamera") _camera = camera;
  }

  const Vector2Int size = RenderSize();
  const auto render = New<RenderTexture>(size.x, size.y);
  // The loop may not have reached this camera: without a "CardCamera" it is still the one set by
  // the template.
  _camera->SetCullingMask(1 << Layer);
  _camera->SetTargetTexture(render);
  _camera->SetEnabled(true);
  co_return render;
}

Ref<PremiumCard> PremiumCardManager::GetOrCreate(const Ref<Card>& card, const Ref<Component>& holder) {
  Disposable hold;
  const auto render = GetOrCreate(card, hold);
  holder->Keep(std::move(hold));
  return render;
}

Ref<PremiumCard> PremiumCardManager::GetOrCreate(const Ref<Card>& card, Disposable& hold) {
  PremiumCardInstance& instance = _premiumCardInstanceCache.GetOrAdd(card->Id);
  if (!instance.PremiumCard) {
    ++_count;
    instance.PremiumCard = Resources::Instantiate<PremiumCard>("Card/PremiumCard", this);
    instance.PremiumCard->Initialize(card);
    // The first scene goes to x 30, y -1015, the second to x 0, y -1030.
    instance.PremiumCard->GetTransform()->SetLocalPosition(
        {static_cast<float>(_count % 2) * XOffset, FirstY + static_cast<float>(_count % MaxCount) * YOffset, 0});
  }
  ++instance.ReferenceCount;
  const auto render = instance.PremiumCard;
  hold = Disposable([self = Ref<PremiumCardManager>(this), cardId = card->Id] { self->Release(cardId); });
  return render;
}

// Runs once for each `GetOrCreate`. With two holds the first release leaves a count of 1 and the
// scene stays; the second removes the entry too, so a later request starts afresh.
void PremiumCardManager::Release(int cardId) {
  PremiumCardInstance& instance = _premiumCardInstanceCache.GetOrAdd(cardId);
  if (--instance.ReferenceCount > 0) return;
  instance.PremiumCard->DestroyObject();
  _premiumCardInstanceCache.Remove(cardId);
}

}  // namespace Game
