/*
 * Gives each listed record type its `DEFINE_RECORD` line, in one source file instead of in the
 * headers. The lines name only the type; which fields belong to a record, and in what order, is
 * set by the `RECORD` list in its header.
 */
#include "engine/serialization/record_definition.h"
#include "shared/objects/card.h"
#include "shared/objects/chart_common_data.h"
#include "shared/objects/chart_data.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/club.h"
#include "shared/objects/deck.h"
#include "shared/objects/episode.h"
#include "shared/objects/event_data.h"
#include "shared/objects/information.h"
#include "shared/objects/inventory.h"
#include "shared/objects/level.h"
#include "shared/objects/live_se.h"
#include "shared/objects/login_bonus.h"
#include "shared/objects/music_favorite_deck.h"
#include "shared/objects/note_data.h"
#include "shared/objects/present.h"
#include "shared/objects/reward.h"
#include "shared/objects/room.h"
#include "shared/objects/sns_deep_link_data.h"
#include "shared/objects/stamina.h"
#include "shared/objects/user_detail_profile.h"
#include "shared/objects/user_profile.h"

namespace Shared {

DEFINE_RECORD(Level);
DEFINE_RECORD(Episode);
DEFINE_RECORD(Card);
DEFINE_RECORD(Deck);
DEFINE_RECORD(ClubItem);
DEFINE_RECORD(Club);
DEFINE_RECORD(ClubDeck);
DEFINE_RECORD(MusicFavoriteDeck);
// `NextId` is in the field list, but `Id` and the weak links to the neighbours are not, so they
// have to be set after reading.
DEFINE_RECORD(NoteData);
DEFINE_RECORD(ChartCommonData);
DEFINE_RECORD(ChartData);
DEFINE_RECORD(ClearInfo);
// `NeedsPrefixFreeDiamond` and `EpisodeCategory` are outside the field list, so a reward just read
// has their defaults.
DEFINE_RECORD(Reward);
DEFINE_RECORD(Inventory);
DEFINE_RECORD(Present);
DEFINE_RECORD(Stamina);
DEFINE_RECORD(LoginBonus);
DEFINE_RECORD(LiveSE);
DEFINE_RECORD(UserProfile);
DEFINE_RECORD(FriendProfile);
DEFINE_RECORD(UserDetailProfile);
DEFINE_RECORD(RoomInfo);
DEFINE_RECORD(RoomUser);
DEFINE_RECORD(MultiLiveStartResponse);
DEFINE_RECORD(DJSimulatorUser);
DEFINE_RECORD(EventRank);
DEFINE_RECORD(EventPointDetail);
DEFINE_RECORD(EventResponse);
DEFINE_RECORD(InformationContent);
DEFINE_RECORD(PopupButtonData);
DEFINE_RECORD(Information);
DEFINE_RECORD(FAQ);
DEFINE_RECORD(SNSDeepLinkData);

}  // namespace Shared
