#pragma once

#include "engine/core/map.h"
#include "game/prelude.h"
#include "pumice/singleton_mono_behaviour.h"
#include "shared/objects/card.h"

namespace Game {

/// A card's moving illustration: a scene of its own, drawn off the screen into a texture.
class PremiumCard : public Component {
  COMPONENT(PremiumCard, Component);

 public:
  static constexpr int Layer = 20;
  static constexpr int RenderTextureWidth = 1528;
  static constexpr int RenderTextureHeight = 1016;
  /// The scene's render, as fine as the screen shows it when it covers the screen and never finer than the scene is
  /// made for: a software rasteriser pays for every pixel of it at every frame.
  static Vector2Int RenderSize();

  void Initialize(const Ref<Card>& card);
  /// All callers share one load. None when the card has no such scene, or when this is destroyed meanwhile.
  Task<Ref<Texture>> LoadAsync();

 private:
  Task<Ref<Texture>> CreateRenderAsync();

  /// For a scene without a "CardCamera".
  Ref<Camera> _camera;

  std::optional<int> _cardId;
  std::optional<Task<Ref<Texture>>> _load;
};

/// Keeps one render for each card, for as long as anything shows it. A screen that shows a card's full picture asks
/// `CardIllustLoader`, which chooses between this and the still picture.
class PremiumCardManager : public SingletonMonoBehaviour<PremiumCardManager> {
  COMPONENT(PremiumCardManager, Component);

 public:
  /// Held until `holder` is destroyed.
  Ref<PremiumCard> GetOrCreate(const Ref<Card>& card, const Ref<Component>& holder);
  /// Held until `hold` is disposed, for a view that goes from card to card.
  Ref<PremiumCard> GetOrCreate(const Ref<Card>& card, Disposable& hold);

 private:
  struct PremiumCardInstance {
    Ref<Game::PremiumCard> PremiumCard;
    int ReferenceCount = 0;
  };

  void Release(int cardId);

  Map<int, PremiumCardInstance> _premiumCardInstanceCache;
  int _count = 0;
};

}  // namespace Game
