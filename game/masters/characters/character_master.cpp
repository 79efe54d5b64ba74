/*
 * Matches a character across all the ids it has had and builds the paths of its images and voices.
 * The paths use the current id, so every row of one character leads to the same files.
 * `IdHistories` must therefore never be empty.
 */
#include "game/masters/characters/character_master.h"

#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"

namespace Game {

bool CharacterMaster::IsAnyOf(const Array<int>& ids) const {
  return IdHistories.Any([&](int id) { return ids.Contains(id); });
}

// Keeps the order of `IdHistories`, so the current row comes first.
Array<Ref<CharacterMaster>> CharacterMaster::CharacterHistory() const {
  return IdHistories.Select([](int id) { return Get(id); });
}

// Comparing current ids also finds cards tied to an earlier row of the character. Cards outside
// their term do not count.
bool CharacterMaster::HasCard() const {
  return CardMaster::Any(
      [&](const auto& card) { return card->IsValidTerm() && card->Character()->CharacterId() == CharacterId(); });
}

std::string CharacterMaster::VoiceFilePath() const {
  // `D3` pads the id to three digits: 7 gives live2d_007.
  return Format("voice/ondemand/live2d/live2d_{0:D3}", CharacterId());
}

std::string CharacterMaster::LiveVoiceFilePath() const {
  return Format("voice/ondemand/live/live_general_{0:D3}", CharacterId());
}

std::string CharacterMaster::NavigationCardVoiceFilePath() const {
  return Format("voice/ondemand/navigation_card/nv_{0:D3}", CharacterId());
}

std::string CharacterMaster::StandUpIllustPath() const {
  return Format("ondemand/character/character_stand_up_{0:D3}.png", CharacterId());
}

std::string CharacterMaster::ProfileImagePath() const {
  return Format("ondemand/character_profile/character_profile_{0:D3}.jpg", CharacterId());
}

std::string CharacterMaster::CharacterFaceIconPath() const {
  // The id is not padded here, unlike in the other paths: 7 gives character_faceicon_7.png.
  return Format("ondemand/cloth_scene_icon/character_faceicon_{0}.png", CharacterId());
}

std::string CharacterMaster::CharacterRankHeaderPath() const {
  return Format("ondemand/character/character_rank_header_{0:D3}.png", CharacterId());
}

}  // namespace Game
