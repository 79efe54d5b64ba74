#pragma once

// The master tables and client types that operations of the shared records name. Such an operation is declared with its
// record but defined where what it needs is linked: in game/masters/rules/ when it reads master tables, which a server
// can do too, and in game/app/player_rules/ when it reads the signed-in player or loads assets.

namespace Engine {
class CueSheet;
class RectTransform;
class Sprite;
class Texture;
}  // namespace Engine

namespace Pumice {
class BGMPlayer;
}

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
