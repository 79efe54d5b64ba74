#pragma once

#include <variant>

#include "engine/async/task.h"
#include "engine/math/vector.h"
#include "engine/serialization/record.h"
#include "shared/enums/card_enums.h"
#include "shared/fwd.h"
#include "shared/objects/episode.h"
#include "shared/objects/level.h"
#include "shared/services/card_overwrite_parameter.h"

namespace Shared {

ENUM(CardIconTextureSize, int, Normal, Big);

ENUM(NavigationVoiceSceneId, int, LiveModeSelectPresenter = 10001);

/// A card that a player owns.
struct Card : RefCounted {
  NESTED_ENUM(SDPose, int, Normal, Good, Bad);
  NESTED_ENUM(IllustFocusType, int, HeadY, CenterX);

  /// The lowest rarity value with an illustration for the last limit break.
  static constexpr int SpecialIllustMinimumRareValue = 4000;

  int Id = 0;
  Ref<Shared::Level> Level;
  int LimitBreakCount = 0;
  Ref<Shared::Level> SkillLevel;
  CardIllustType IllustType{};
  int Affection = 0;
  DateTime AcquisitionDate;
  int StackCount = 0;  // Duplicates merged into the card.
  Ref<CardOverwriteParameter> OverwriteParameter;
  RECORD(Card, Id, Level, LimitBreakCount, SkillLevel, IllustType, Affection, AcquisitionDate, StackCount,
         OverwriteParameter);

  /// A made-up card at its highest level, for previews.
  static Ref<Card> CreatePerfectCard(int id, bool isMaxStackCount, CardIllustType illustType);
  static Ref<Card> CreatePerfectCard(int id, CardIllustType illustType);
  /// A made-up card as it is when it has just been drawn.
  static Ref<Card> CreateMinimumCard(int id, CardIllustType illustType);

  Ref<Game::CardMaster> Master() const;
  void ClearMasterCache() { _master = nullptr; }
  bool IsNavigationCard() const;

  int MaxLevel() const;
  int PassiveSkillLevel() const;
  float GetPassiveSkillValue() const;
  Shared::LevelToExp LevelToExp() const;
  Shared::LevelToExp SkillLevelToExp() const;
  bool CanLevelUp() const;
  bool CanLimitBreak() const;
  bool CanSkillLevelUp() const;
  /// The current id of its character, which is what tells whether two cards are of one character.
  int CharacterId() const;
  bool IsCharacterRankTarget() const;
  int GetCharacterRankValue() const;

  /// Heart, technique and physical, given the three parameter levels of the card's character.
  Array<int> GetParameters(Array<int> parameterLevels) const;
  bool IsMaxParameter(CardParameterType type) const;
  static CardParameterType GetParameterType(int paramIndex);

  CardIllustType GetNextIllustType() const;
  bool HasMultipleIllustType(bool isDifferentLimitedAndMaxLimited) const;
  /// How far the illustration's focus lies from its centre, in halves of its size.
  float GetCardIllustFocusDistance(IllustFocusType type, bool isHome) const;
  /// The voice that a navigation card speaks on the scene with this presenter, or -1.
  int GetNavigationVoiceId(std::string_view presenterName) const;

  std::string GetCardImagePath() const;
  std::string GetIconImagePath(CardIconTextureSize size) const;
  /// The name of an asset in the bundles.
  std::string GetTransparentImagePath() const;
  static std::string GetSDImagePath(SDPose pose, int clothId, bool isDj);

  // These load and place pictures. A picture that does not exist is none.

  Task<Ref<Texture>> LoadCardImageAsync() const;
  Task<Ref<Texture>> LoadIconImageAsync(CardIconTextureSize size = CardIconTextureSize::Normal) const;
  Task<Ref<Texture>> LoadTransparentImageAsync() const;
  Task<Ref<Texture>> LoadSDImageAsync(SDPose pose, bool isDj) const;
  static Task<Ref<Texture>> LoadSDImageAsync(SDPose pose, int clothId, bool isDj);
  /// One sprite for each `SDPose`, standing on its pivot.
  static Task<Array<Ref<Sprite>>> LoadSDSpriteAllAsync(int clothId, bool isDj);
  /// Shifts a full-screen illustration toward the head, by no more than half of what overhangs the screen.
  void AdjustCardIllustFullScreenPosition(RectTransform& transform,
                                          std::optional<Vector2> overrideSizeDelta = std::nullopt,
                                          bool isHome = false) const;
  /// Makes a full-screen illustration cover the room that its frame is stretched over, at the picture's own shape, and
  /// shifts it toward the head: what sticks out above and below is room to bring the face into view, and on a
  /// squarer screen the sides are cut instead.
  void FitCardIllustFullScreen(RectTransform& frame, const Texture& picture, bool isHome = false) const;

  // These read the signed-in player.

  Array<int> GetParameters() const;
  /// The value to sort by: a date, a text, or for most types a number.
  std::variant<int, DateTime, std::string> GetParameter(CardParameterType type) const;
  /// Of equal parameters, the first.
  std::pair<CardParameterType, int> GetHighestParameter() const;
  EpisodeStatus GetEpisodeStatus() const;
  int DuplicateCardCount() const;
  bool HasDuplicateCard() const;
  bool CanStack() const;

 private:
  std::string GetTexturePath(std::string_view prefix) const;
  int GetTexturePathOption() const;

  mutable Ref<Game::CardMaster> _master;
};

/// A player, as far as the parameters of their cards depend on them.
class IParameterCalculable {
 public:
  virtual ~IParameterCalculable() = default;

  virtual const Map<int, Ref<Card>>& GetCards() const = 0;

  /// A character's three parameter levels. One that has none yet is given three at level 1.
  Array<Ref<Level>>& GetParameterLevels(int characterId);
  /// Reads level 1 for a character that has none yet, without giving her any.
  Array<int> GetParameterRawLevels(int characterId) const;
  /// The same, with their experience.
  Array<Ref<Level>> ReadParameterLevels(int characterId) const;

 protected:
  virtual Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() = 0;
  virtual const Map<int, Array<Ref<Level>>>& ParameterLevelsByCharacter() const = 0;
};

}  // namespace Shared
