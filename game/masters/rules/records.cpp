// The records that have only a lookup or two in the master tables.

#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/consts/consts.h"
#include "shared/objects/episode.h"
#include "shared/objects/live_se.h"
#include "shared/services/championship_service.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/quest_service.h"
#include "shared/services/user_response.h"

namespace Shared {

using namespace Game;

std::string MusicShopConsts::AllPresentNickname() { return GameText::AllPresentNickname; }

// Matches against the character's id history, so a card is found under any id listed there.
Array<Ref<Card>> Shared::UserResponse::CardsOf(int characterId) const {
  return Cards().Values().Where(
      [&](const Ref<Card>& card) { return card->Master()->Character()->IdHistories.Contains(characterId); });
}

// Adds the rank values of all the character's cards to the bonus level; a character without a
// bonus entry gets the map's default.
int Shared::UserResponse::GetCharacterRank(int characterId) const {
  return CardsOf(characterId).Sum([](const Ref<Card>& card) { return card->GetCharacterRankValue(); }) +
         Inventory->BonusDigRankLevel.GetValueOrDefault(characterId);
}

Ref<EpisodeMaster> Episode::Master() const { return EpisodeMaster::GetOrDefault({Category, Id}); }

// Fills in only the categories that have no entry, so sounds already chosen stay as they are.
void LiveSE::AddDefaultSEToEmptyLiveSEs(Map<LiveSECategory, int>& liveSEs) {
  for (const LiveSECategory category : EnumValues<LiveSECategory>()) {
    if (category == LiveSECategory::None || liveSEs.ContainsKey(category)) continue;
    const auto isDefault = [&](const Ref<LiveSEMaster>& row) {
      return row->Category == category && row->LiveSEPackMaster()->IsDefault();
    };
    // Each category but None needs a row in a default pack, since the result is used directly.
    liveSEs.Add(category, LiveSEMaster::First(isDefault)->Id);
  }
}

// A map counts as new while it is playable and has a block beyond the last cleared one. With
// ClearedOrder 3 and blocks 1 to 3 it is not new; a block 4 makes it so.
bool QuestMapStatus::IsNew() const {
  return PlayableCount > 0 && QuestBlockMaster::Any([this](const Ref<QuestBlockMaster>& block) {
           return block->MapPrimaryKey == Id && block->Order > ClearedOrder;
         });
}

Ref<ChampionshipSetlistMaster> ChampionshipSetlistStatus::Master() const {
  // The row is looked up on first use and kept, so Id has to be set before that and stay the same.
  if (!_master) _master = ChampionshipSetlistMaster::Get(Id);
  return _master;
}

int ChampionshipSetlistStatus::RemainingCount() const { return Master()->DayLimit - TodayPlayCount; }

Array<Ref<MusicMaster>> DJBoothMedley::GetMusics() const {
  // An unknown id leaves a null in its place, which IsValidMedley relies on to reject the medley.
  return MusicIds.Select([](int id) { return MusicMaster::GetOrDefault(id); });
}

bool DJBoothMedley::IsValidMedley() const {
  // The check for an empty list is needed because All holds for a list without elements.
  return MusicIds.Any() && GetMusics().All([](const Ref<MusicMaster>& music) { return music && music->IsValidTerm(); });
}

}  // namespace Shared
