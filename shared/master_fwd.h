#pragma once

// The master tables that operations of the shared records name. Those operations are declared with their record and
// defined in game/masters/rules/, or in game/app/player_rules/ when they also read the signed-in player.

namespace Game {

struct BingoCardMaster;
struct CardMaster;
struct ChampionshipSetlistMaster;
struct ChartMaster;
struct ClubItemDetailMaster;
struct ClubItemMaster;
struct EpisodeMaster;
struct EventMaster;
struct EventSpecificBonusMaster;
struct GrowthSpecificBonusMaster;
struct HiddenMusicMixMaster;
struct IParameterBonusMaster;
struct MultiRoomMaster;
struct MusicMaster;
struct MusicMixMaster;
struct PokerCharacterHandMaster;
struct RaidBossMaster;
struct SlotBonusTimeMaster;
struct StockMaster;
struct TrumpMaster;

}  // namespace Game
