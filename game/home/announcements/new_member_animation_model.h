#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class PremiumCard;

/// A card that is being announced, at its best, with its pictures.
class NewMemberAnimationModel : public RefCounted {
 public:
  explicit NewMemberAnimationModel(int cardId);

  bool HasPremiumCard() const { return Card->IllustType == CardIllustType::MaxLimitBreak; }
  bool HasVoice() const;
  std::string AcbName() const;
  /// Its pictures and its voice.
  Array<std::string> GetDownloadPaths() const;
  /// Fills in the textures. The moving illustration, if there is one, is switched off and lasts as long as `context`.
  Task<Ref<PremiumCard>> LoadAsync(Ref<Component> context);

  const Ref<Shared::Card> Card;
  Ref<Texture> CardLimitBreakTexture;
  Ref<Texture> CardMaxLimitBreakTexture;
};

}  // namespace Game
