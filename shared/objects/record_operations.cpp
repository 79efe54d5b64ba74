// The operations of the smaller records that need nothing but the record.

#include <algorithm>

#include "engine/core/format.h"
#include "shared/objects/deck.h"
#include "shared/objects/information.h"
#include "shared/objects/level.h"
#include "shared/objects/reward.h"

namespace Shared {

Ref<Level> Level::Create(int value, int exp) {
  const auto level = New<Level>();
  level->Value = value;
  level->Exp = exp;
  return level;
}

// Experience is a running total, so nothing is subtracted on a level-up, and `level` itself stays
// unchanged. If level 2 needs 100, level 3 needs 300 and level 4 needs 600, a gain of 350 from
// level 1 with 0 gives level 3 with 350. Meeting a requirement exactly is enough.
Ref<Level> Raised(const Level& level, int gain, const LevelToExp& levelToExp) {
  const auto raised = Level::Create(level.Value, level.Exp + gain);
  while (const auto next = levelToExp(raised->Value + 1)) {
    if (raised->Exp < *next) return raised;
    ++raised->Value;
  }
  // Reached only when there is no next level. The surplus is cut to the last level's requirement:
  // were 3 the last level above, 350 would become 300. Without a requirement for that level the
  // total stays.
  raised->Exp = std::min(raised->Exp, levelToExp(raised->Value).value_or(raised->Exp));
  return raised;
}

Ref<Reward> Reward::Create(RewardCategory category, int id, int num) {
  const auto reward = New<Reward>();
  reward->Category = category;
  reward->Id = id;
  reward->Num = num;
  return reward;
}

Ref<Episode> Episode::Create(EpisodeCategory category, int id, EpisodeStatus status) {
  const auto episode = New<Episode>();
  episode->Category = category;
  episode->Id = id;
  episode->Status = status;
  return episode;
}

// The id is padded to nine digits: category 1 with id 23 gives `sce_1000000023`.
std::string Episode::ScenarioResourceName() const { return Format("sce_{0}{1:000000000}", ToInt(Category), Id); }

// Stores three level 1 entries for a character not seen before and returns a reference into the
// map, so the caller's changes are kept.
Array<Ref<Level>>& IParameterCalculable::GetParameterLevels(int characterId) {
  auto& levels = ParameterLevelsByCharacter();
  if (auto* existing = levels.Find(characterId)) return *existing;
  return levels.Add(characterId, {Level::Create(1), Level::Create(1), Level::Create(1)});
}

// Unlike `GetParameterLevels`, this adds nothing to the map; the level 1 defaults are new objects
// on each call.
Array<Ref<Level>> IParameterCalculable::ReadParameterLevels(int characterId) const {
  const auto* levels = ParameterLevelsByCharacter().Find(characterId);
  return levels ? *levels : Array<Ref<Level>>{Level::Create(1), Level::Create(1), Level::Create(1)};
}

Array<int> IParameterCalculable::GetParameterRawLevels(int characterId) const {
  const auto* levels = ParameterLevelsByCharacter().Find(characterId);
  if (!levels) return {1, 1, 1};
  return levels->Select([](const Ref<Level>& level) { return level->Value; });
}

Array<int> Deck::MainCardIds() const { return CardIds.Take(MainCardInDeckCount); }

// Card ids {5, 0, 7, 8} count as 3, so the deck is not filled.
bool Deck::IsFilledMainCards() const {
  return MainCardIds().Count([](int id) { return id > 0; }) == MainCardInDeckCount;
}

Array<int> Deck::GetExpandedCardIds(int maxNumber) const {
  Array<int> ids = CardIds;
  // Never shortens the list: six cards with a `maxNumber` of 4 stay six.
  ids.Resize(std::max(maxNumber, ids.Count()));
  return ids;
}

std::string ClubDeck::ThumbnailFilePath() const { return Format("deck_thumbnails/{0}.png", DeckId); }

Array<Ref<InformationContent>> InformationContent::Create(std::string_view text, std::string_view imagePath) {
  auto contents = Array<Ref<InformationContent>>::Empty();
  const auto add = [&](InformationContentType type, std::string_view data) {
    // With both arguments empty the result is an empty array.
    if (data.empty()) return;
    const auto content = contents.Add(New<InformationContent>());
    content->Type = type;
    content->Data = NullableString(data);
  };
  add(InformationContentType::Image, imagePath);
  add(InformationContentType::Text, text);
  return contents;
}

}  // namespace Shared
