#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// A card that is being announced, at its best, with its pictures.
class NewMemberAnimationModel : public RefCounted {
 public:
  explicit NewMemberAnimationModel(int cardId);

  bool HasPremiumCard() const;
  bool HasVoice() const;
  std::string AcbName() const;
  /// Its pictures and its voice.
  Array<std::string> GetDownloadPaths() const;
  /// Fills in the still picture, which every performance shows.
  Task<> LoadAsync();

  const Ref<Shared::Card> Card;
  Ref<Texture> CardLimitBreakTexture;
};

}  // namespace Game
