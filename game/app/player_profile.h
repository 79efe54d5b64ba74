#pragma once

#include "game/app/player_topics.h"

namespace Game {

struct StampMaster;

/// Who the player is and what others see: the profile, the level, the honors, stamps and clothes, the tutorial.
class PlayerProfile : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  Ref<const UserProfile> Get() const { return Record().Profile; }
  std::int64_t Id() const { return Record().Profile->Id; }
  const NullableString& Nickname() const { return Record().Profile->Nickname; }
  Ref<Shared::Level> Level() const { return Record().Profile->Level; }
  int HighScoreRating() const { return Record().Profile->HighScoreRating.value_or(0); }
  Shared::TutorialPhase TutorialPhase() const { return Record().TutorialPhase; }
  /// The honors that the player has earned; the profile holds those on show.
  const Set<int>& Honors() const { return Record().Honors(); }
  const Set<int>& Stamps() const { return Record().Stamps(); }
  const Set<int>& Clothes() const { return Record().Clothes(); }
  const Set<int>& BirthdayFlowers() const { return Record().BirthdayFlowers(); }

  /// The card on the profile: the one chosen, else the main deck's first.
  Ref<Card> GetProfileDisplayCard() const;
  /// The stamps that everyone has and those that the player has earned.
  Array<Ref<StampMaster>> GetStamps() const;
  Array<Ref<StampMaster>> GetFavoriteStamps() const;
};

namespace Player {
/// The signed-in player's profile.
PlayerProfile Profile();
}  // namespace Player

}  // namespace Game
