/*
 * Tells whether a reward can be resolved in the master tables and gives it a display name. The
 * category decides which table the id belongs to, so the same id means different things in
 * different categories. Name asks IsKnown first and falls back to a generic text, which lets it
 * read the rows directly afterwards. The two switches therefore have to agree on the table used
 * for each category.
 */
#include "shared/objects/reward.h"

#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Shared {

using namespace Game;

namespace {

// A spot named "DiscL" with an item named "Neon" gives "[Disc]Neon".
std::string ClubItemName(const Ref<ClubItemMaster>& item) {
  // The left disc's spot stands for both discs.
  std::string spot = item->Spot()->Name;
  while (spot.ends_with('L')) spot.pop_back();
  return Format("[{0}]{1}", spot, item->Name);
}

}  // namespace

bool Reward::IsKnown() const {
  switch (Category) {
    case RewardCategory::Stock: return StockMaster::ContainsKey(Id);
    case RewardCategory::Card:
    case RewardCategory::DuplicateCard:
    case RewardCategory::CardParameterOverwriter: return CardMaster::ContainsKey(Id);
    case RewardCategory::ClubItem: return ClubItemMaster::ContainsKey(Id);
    case RewardCategory::Music:
    case RewardCategory::Movie: return MusicMaster::ContainsKey(Id);
    case RewardCategory::Stamp: return StampMaster::ContainsKey(Id);
    case RewardCategory::Honor: return HonorMaster::ContainsKey(Id);
    // Episodes are keyed by category and id together, so the id alone does not identify one.
    case RewardCategory::Episode: return EpisodeMaster::ContainsKey({EpisodeCategory, Id});
    case RewardCategory::LiveSEPack: return LiveSEPackMaster::ContainsKey(Id);
    case RewardCategory::Cloth: return ClothMaster::ContainsKey(Id);
    case RewardCategory::BirthdayFlower: return MapBirthdayFlowerMaster::ContainsKey(Id);
    // The id names a mission, not a character. Both rows have to exist because Name goes through
    // the mission to reach the character's first name, and the mission is tested before its
    // CharacterId is read.
    case RewardCategory::DigRankLevel: {
      const auto mission = CharacterMissionMaster::GetOrDefault(Id);
      return mission && CharacterMaster::ContainsKey(mission->CharacterId);
    }
    // Categories without a case here are not looked up and count as known, such as EventPoint,
    // whose name is a fixed text.
    default: return true;
  }
}

std::string Reward::Name() const {
  // This guard is what allows the cases below to use Get without checking for a missing row. A new
  // category that reads a table needs a case in IsKnown as well.
  if (!IsKnown()) return GameText::MysteriousReward;
  switch (Category) {
    case RewardCategory::Stock:
      // The special wording for free diamonds is used only on request; otherwise they go by their
      // stock name.
      if (NeedsPrefixFreeDiamond && Id == StockMaster::FreeDiamondId) return GameText::FreeDiamond;
      return StockMaster::Get(Id)->Name;
    case RewardCategory::Card: return CardMaster::Get(Id)->GetCardAndCharacterName();
    case RewardCategory::ClubItem: return ClubItemName(ClubItemMaster::Get(Id));
    case RewardCategory::Music:
    case RewardCategory::Movie: return MusicMaster::Get(Id)->Name;
    case RewardCategory::Stamp: return StampMaster::Get(Id)->Name;
    case RewardCategory::Honor: return GameText::HonorIs.Format(HonorMaster::Get(Id)->Name);
    case RewardCategory::Episode: return EpisodeMaster::Get({EpisodeCategory, Id})->Title;
    case RewardCategory::DuplicateCard: return CardMaster::Get(Id)->GetCardStackItemName();
    case RewardCategory::EventPoint: return GameText::EventPoint;
    case RewardCategory::LiveSEPack: return LiveSEPackMaster::Get(Id)->Name;
    case RewardCategory::Cloth: return ClothMaster::Get(Id)->GetClothAndCharacterName(false);
    case RewardCategory::BirthdayFlower: return MapBirthdayFlowerMaster::Get(Id)->GetName();
    case RewardCategory::DigRankLevel: {
      const auto character = CharacterMaster::Get(CharacterMissionMaster::Get(Id)->CharacterId);
      return GameText::CharacterDigRank.Format(character->FirstName);
    }
    // Reached by a category that passed the check above but has no name of its own.
    default: return GameText::MysteriousReward;
  }
}

// A quantity below 2 is left out: 1 shows just the name, while 3 appends "x3".
std::string Reward::NameAndNum() const { return Num < 2 ? Name() : Format("{0}x{1}", Name(), Num); }

}  // namespace Shared
