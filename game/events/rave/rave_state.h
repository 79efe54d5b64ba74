#pragma once

#include <functional>

#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/event_rave_service.h"

namespace Game {

/// The rave tutorial's phase as the server holds it. A phase that the game does not know is refused as an answer that
/// cannot be right, so that no screen keeps it or chooses by it. Once the rave is over the server refuses to say, and
/// the player is told that the event has ended and taken home.
Task<RaveTutorialPhase> FetchRaveTutorialPhaseAsync(Ref<EventMaster> event = nullptr);

/// What every rave screen shares: the club whose lounge is shown, the shifts now and next, the opponents fetched for
/// a shift and the flyers left. Everything but the shifts belongs to the player who fetched it, and is forgotten when
/// another one signs in.
class EventRaveClubHelper {
 public:
  /// The shift in term now, the first in the table's order; none between shifts.
  static Ref<EventRaveShiftMaster> NowShiftMaster();
  /// The one after the current shift; none without a current shift or after the last.
  static Ref<EventRaveShiftMaster> NextShiftMaster();

  static int SelectClubId();
  static void SetSelectClubId(int clubId);
  /// Of the shift that `TargetShiftId` names; none before the first fetch.
  static const Array<Ref<EventRavePlayTarget>>& TargetData();
  static int TargetShiftId();
  static int RemainBoostBonusCount();

  /// Fetches the opponents of the current shift, which the callers make sure of.
  static Task<> UpdateTargetAsync(int eventId);
  /// The opponents of the current shift, fetched only when those kept are of another shift.
  static Task<> EnsureTargetAsync(int eventId);
  static void UpdateFlyerBonusCount(const EventRaveData& data);
  static void UpdateFlyerBonusCount(const RecoveryBoostResult& result);

  static std::string GetBackgroundPath();
  static std::string GetBackgroundPath(int clubId);
  static TextureTask GetTrendDisplayAsync();
  static TextureTask GetClubLogoAsync(int clubId);
  static std::string BattleBackgroundPath(int clubId, bool isPlayer);
  /// The user side's battle background, then the opponent's.
  static Task<> SetBackgroundAsync(int clubId, Ref<RawImage> playerBackground, Ref<RawImage> enemyBackground);

  /// "20:00〜21:30": a shift's hours as its table keeps them.
  static std::string OpenTimeText(const EventRaveShiftMaster& shift);
  /// The tier that a club's audience and rank reach; Rookie without a row.
  static RAVEClubTierType TierOf(int clubId, int audienceCount, int tierRank);
};

/// The song chosen for each unit deck, kept on this device.
class EventRaveMusicSelectSaveData : public SaveData<EventRaveMusicSelectSaveData> {
 public:
  Array<int> MusicIds = {0, 0, 0, 0};
  RECORD(EventRaveMusicSelectSaveData, MusicIds);
};

/// How many rave points one rave spends.
class RavePointMultiplierSaveData : public SaveData<RavePointMultiplierSaveData> {
 public:
  int Multiplier = 1;
  RECORD(RavePointMultiplierSaveData, Multiplier);
};

/// The member deck: 16 card ids, four unit decks of four, 0 for an empty slot.
struct RaveMemberDeck {
  Array<int> CardIds;
};

/// The one store of the member deck (16 card ids, four unit decks of four, 0 for an empty slot), which the server
/// keeps as deck 1, and of each unit deck's song, which the device keeps.
class RaveDeckHelper {
 public:
  static constexpr int DeckId = 1;

  /// None until the deck was loaded for the signed-in player.
  static const Array<int>& CardIds();
  static bool IsLoaded();
  static const Array<int>& MusicIds();

  /// Takes the deck from the event data and, once, clears the songs unless every one is still recorded.
  static Task<> Initialize(Ref<EventRaveData> data, Ref<EventMaster> master);
  /// The deck of a rave kept on the device, shown until the deck is loaded.
  static void ShowUntilLoaded(Array<int> cardIds);
  static void SaveMusic(const std::function<void(EventRaveMusicSelectSaveData&)>& change);
  /// Sends the changed deck, and keeps it once the server has; a refusal is told and leaves the deck as it was, and
  /// after an answer lost or spoilt the deck is read back from the server.
  static Task<> SaveMemberAsync(std::function<void(RaveMemberDeck&)> change);

  /// The player's cards of unit deck `deckIndex`, none for an empty slot or a card no longer held.
  static Array<Ref<Card>> GetDeckCardFromDeckIndex(int deckIndex);
  static Array<Ref<Card>> GetDeckCardFromCardIndex(int cardIndex) { return GetDeckCardFromDeckIndex(cardIndex / 4); }
  static Array<Ref<Card>> GetCardFromDeckIndex(const Array<Ref<Card>>& cards, int deckIndex);
  static bool IsComplete();
};

/// The opponent chosen for a rave: another player of the club or one of its own characters.
struct RaveOpponentModel : RefCounted {
  int EventId = 0;
  int ShiftId = 0;
  int ClubId = 0;
  std::int64_t TargetId = 0;
  std::string Name;
  Ref<Card> LeaderCard;
  Array<Ref<Card>> CardDatas;
  Array<Ref<MusicMaster>> MusicMasters;
  /// The tier that the opponent's audience and rank reach in the club; Rookie without a row.
  RAVEClubTierType Tier = RAVEClubTierType::Rookie;
  /// That tier's row; 0 without one.
  int TierId = 0;
  int AudienceCount = 0;
  /// The opponent's rank in the club; the largest int for a club character that the server ranked nowhere.
  int Rank = 0;
  Ref<EventRaveShift> EventRaveShiftData;
  /// As the server offered it.
  Ref<EventRavePlayTarget> Target;

  static Ref<RaveOpponentModel> From(const EventRavePlayTarget& target, int eventId, int shiftId, int clubId,
                                     Ref<EventRaveShift> shiftData);
  bool IsNpc() const { return TargetId < 0; }
  /// The key of a club character's row: the low half of the target id, negated; 0 for a player.
  int NpcId() const { return TargetId < 0 ? -static_cast<std::int32_t>(static_cast<std::uint32_t>(TargetId)) : 0; }
  /// Only a player in a tier that counts places shows one.
  bool ShowsRank() const;
};

/// One decided rave as its scenes hand it on, from the start to the total result.
struct RaveData : RefCounted {
  int MusicCount = 0;
  int WinCount = 0;
  Ref<EventRavePlayResult> Result;
  Ref<RaveOpponentModel> Model;

  static Ref<RaveData> Create(Ref<EventRavePlayResult> result, Ref<RaveOpponentModel> model);
  bool IsLastChart() const { return MusicCount == EventRaveData::RaveMusicCount - 1; }
  bool IsWin() const;
  void AddMusicCount() { ++MusicCount; }
  void AddWinCount() { ++WinCount; }
};

/// How a rave's results write their values.
struct RaveResultHelper {
  /// The text of a score; the marker of an unmeasurable side reads as unknown.
  static std::string ToPoint(int value);
};

}  // namespace Game
