/*
 * Keeps what the rave screens share and turns master rows and server answers into the models they
 * show. What belongs to a player sits in one static record reached through `State()`, while the
 * chosen songs live in save data on the device. An edit of the member deck goes to the server
 * first and enters the record once accepted; after an unclear answer the deck is read again.
 * Opponents are kept for one shift at a time, and the chosen one becomes a model that travels with
 * the result in `RaveData`.
 */
#include "game/events/rave/rave_state.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/rpc/rpc_exception.h"
#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/term_filter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/gacha_texts.h"
#include "pumice/extensions/string_extensions.h"
#include "shared/logic/event_rave.h"
#include "shared/services/event_service.h"

namespace Game {

DEFINE_RECORD_AS(EventRaveMusicSelectSaveData, "EventRaveMusicSelectSaveData");
DEFINE_RECORD_AS(RavePointMultiplierSaveData, "RavePointMultiplierSaveData");

namespace {

/// What belongs to the player who fetched it.
struct PlayerState {
  // 0 while nobody is signed in.
  std::int64_t OwnerId = 0;
  int SelectClubId = 0;
  Array<Ref<EventRavePlayTarget>> TargetData;
  // Set together with `TargetData`, so that `EnsureTargetAsync` can tell opponents of an earlier
  // shift from those of the current one.
  int TargetShiftId = 0;
  int RemainBoostBonusCount = 0;
  RaveMemberDeck MemberDeck;
  /// The event whose data the deck was taken from, to read it again from.
  int DeckEventId = 0;
  // Stays false for a deck that `ShowUntilLoaded` put in place, and turns false again while the
  // deck is read back.
  bool IsLoaded = false;
  /// Whether the saved songs were held against the player's recordings.
  bool _isRecordingCheck = false;
};

/// Signing in as another player starts afresh: no deck, opponents, flyers or recording check of the one before.
PlayerState& State() {
  // The owner is compared at each call. The reference stays valid, but its content is replaced in
  // place when the owner changes: going from 0 to player 42 empties everything at the next call.
  // Values seen before a `co_await` may therefore be gone after it.
  static PlayerState state;
  const std::int64_t owner = Player::IsSignedIn() ? Player::Profile().Id() : 0;
  if (state.OwnerId != owner) state = PlayerState{.OwnerId = owner};
  return state;
}

std::string ClubFolder(int clubId) { return Format("ondemand/event/rave/club_{0}/", clubId); }

}  // namespace

Task<RaveTutorialPhase> FetchRaveTutorialPhaseAsync(Ref<EventMaster> event) {
  const auto phase = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaveService>().GetTutorialPhaseAsync.Handling(TermEnded)(), event);
  // An enum can carry a number that names none of its values, so the answer is checked before it
  // is handed on.
  if (!IsDefined(phase)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a rave tutorial phase");
  co_return phase;
}

Ref<EventRaveShiftMaster> EventRaveClubHelper::NowShiftMaster() {
  return EventRaveShiftMaster::FirstOrDefault([](const auto& shift) { return shift->IsValidTerm(); });
}

Ref<EventRaveShiftMaster> EventRaveClubHelper::NextShiftMaster() {
  const auto now = NowShiftMaster();
  // Relies on shifts having consecutive ids: after shift 7 it looks for 8, and a gap in the ids
  // gives null just as the end of the table does.
  return now ? EventRaveShiftMaster::GetOrDefault(now->Id + 1) : nullptr;
}

int EventRaveClubHelper::SelectClubId() { return State().SelectClubId; }
void EventRaveClubHelper::SetSelectClubId(int clubId) { State().SelectClubId = clubId; }
const Array<Ref<EventRavePlayTarget>>& EventRaveClubHelper::TargetData() { return State().TargetData; }
int EventRaveClubHelper::TargetShiftId() { return State().TargetShiftId; }
int EventRaveClubHelper::RemainBoostBonusCount() { return State().RemainBoostBonusCount; }

Task<> EventRaveClubHelper::UpdateTargetAsync(int eventId) {
  const auto shift = NowShiftMaster();
  // Between shifts nothing is asked, and the opponents fetched earlier stay as they are.
  if (!shift) co_return;
  const auto targets =
      co_await ApiClient::Create<IEventRaveService>().GetPlayTargetAsync(eventId, shift->Id, shift->ClubId);
  // Stored only once the answer is here, so a request that throws leaves the old list and its
  // shift id matching. The id is that of the shift asked for, even if its term ended during the
  // wait.
  State().TargetData = targets;
  State().TargetShiftId = shift->Id;
}

Task<> EventRaveClubHelper::EnsureTargetAsync(int eventId) {
  const auto shift = NowShiftMaster();
  // An empty list counts as not fetched, so a shift without opponents is asked for again at each
  // call.
  if (shift && TargetShiftId() == shift->Id && !TargetData().IsEmpty()) return Task<>::Completed();
  return UpdateTargetAsync(eventId);
}

void EventRaveClubHelper::UpdateFlyerBonusCount(const EventRaveData& data) {
  State().RemainBoostBonusCount = data.RemainBoostBonusCount;
}

void EventRaveClubHelper::UpdateFlyerBonusCount(const RecoveryBoostResult& result) {
  State().RemainBoostBonusCount = result.RemainBoostBonusCount;
}

std::string EventRaveClubHelper::GetBackgroundPath() { return GetBackgroundPath(SelectClubId()); }
std::string EventRaveClubHelper::GetBackgroundPath(int clubId) { return ClubFolder(clubId) + "background.jpg"; }

TextureTask EventRaveClubHelper::GetTrendDisplayAsync() {
  return LoadMasterTexture(ClubFolder(SelectClubId()) + "trend_display.png");
}

TextureTask EventRaveClubHelper::GetClubLogoAsync(int clubId) {
  // The club's number is written in two ways: club 3 has its logo at
  // `club_3/Rave_ClubLogo_03.png`.
  return LoadMasterTexture(ClubFolder(clubId) + Format("Rave_ClubLogo_{0:D2}.png", clubId));
}

std::string EventRaveClubHelper::BattleBackgroundPath(int clubId, bool isPlayer) {
  return ClubFolder(clubId) + (isPlayer ? "battlebg_user.jpg" : "battlebg_npc.jpg");
}

Task<> EventRaveClubHelper::SetBackgroundAsync(int clubId, Ref<RawImage> playerBackground,
                                               Ref<RawImage> enemyBackground) {
  co_await BindAsync(LoadMasterTexture(BattleBackgroundPath(clubId, true)), playerBackground);
  co_await BindAsync(LoadMasterTexture(BattleBackgroundPath(clubId, false)), enemyBackground);
}

std::string EventRaveClubHelper::OpenTimeText(const EventRaveShiftMaster& shift) {
  return GameText::CommonRange.Format(shift.StartDate.ToString("H:mm"), shift.EndDate.ToString("H:mm"));
}

RAVEClubTierType EventRaveClubHelper::TierOf(int clubId, int audienceCount, int tierRank) {
  const auto tier = EventRaveClubTierMaster::GetCurrentClubTier(clubId, audienceCount, tierRank);
  return tier ? tier->Type : RAVEClubTierType::Rookie;
}

const Array<int>& RaveDeckHelper::CardIds() { return State().MemberDeck.CardIds; }
bool RaveDeckHelper::IsLoaded() { return State().IsLoaded; }

const Array<int>& RaveDeckHelper::MusicIds() {
  // The reference points into the cached save data, so the padding below changes that copy and
  // lasts, though nothing is written to the device here. Callers can count on a slot for each song
  // of a rave, with 0 for one not chosen.
  auto& ids = EventRaveMusicSelectSaveData::Cached()->MusicIds;
  while (ids.Count() < EventRaveData::RaveMusicCount) ids.Add(0);
  return ids;
}

namespace {

void TakeDeck(PlayerState& state, const EventRaveData* data) {
  Array<int>& ids = state.MemberDeck.CardIds;
  // Null data gives an empty list, which the padding then turns into empty slots only. A list that
  // is too short is filled up at its end, so the ids it has keep their slots; one that is too long
  // is not cut.
  ids = data ? data->Decks.GetValueOrDefault(RaveDeckHelper::DeckId) : Array<int>();
  while (ids.Count() < EventRaveData::TotalDeckCount) ids.Add(0);
  state.IsLoaded = true;
}

/// The deck as the server holds it, after an answer that may have come once the server had taken a change. When it
/// cannot be read either, the next rave screen loads it afresh.
Task<> ReadDeckBackAsync() {
  const int eventId = State().DeckEventId;
  // Cleared ahead of the checks below, so that on each early way out the old ids remain but no
  // longer count as loaded. `TakeDeck` sets it again when the read succeeds.
  State().IsLoaded = false;
  if (eventId == 0 || IsReturningToTitle()) co_return;
  const auto info = co_await ApiClient::Create<IEventService>().GetInfoAsync(eventId).Settled();
  if (!info.IsSucceeded() || !info.Result()) co_return;
  if (const auto data = info.Result()->EventData.As<EventRaveData>()) TakeDeck(State(), data.Get());
}

}  // namespace

Task<> RaveDeckHelper::Initialize(Ref<EventRaveData> data, Ref<EventMaster> master) {
  PlayerState& state = State();
  TakeDeck(state, data.Get());
  state.DeckEventId = master ? master->Id : 0;
  // The deck above is taken at every call; the check of the songs, which costs a request, is done
  // once for each signed-in player.
  if (state._isRecordingCheck) co_return;
  const auto info = co_await ApiClient::Create<IEventRaveService>().GetMusicInfoAsync(master->Id);
  const auto recorded = info->RecordingLiveData.Select([](const auto& recording) { return recording->MusicId; });
  const auto saved = EventRaveMusicSelectSaveData::Cached();
  // A song that is no longer recorded clears the whole choice, not the one song.
  if (saved->MusicIds.Any([&](int id) { return id != 0 && !recorded.Contains(id); })) saved->MusicIds = {0, 0, 0, 0};
  // Set last, so a request that throws leaves the check to the next call.
  State()._isRecordingCheck = true;
}

void RaveDeckHelper::ShowUntilLoaded(Array<int> cardIds) {
  if (!State().IsLoaded) State().MemberDeck.CardIds = std::move(cardIds);
}

void RaveDeckHelper::SaveMusic(const std::function<void(EventRaveMusicSelectSaveData&)>& change) {
  const auto saved = EventRaveMusicSelectSaveData::Cached();
  // Called for its padding: `change` may then write to a slot by its index without finding the
  // list too short.
  MusicIds();
  change(*saved);
  saved->Save();
}

Task<> RaveDeckHelper::SaveMemberAsync(std::function<void(RaveMemberDeck&)> change) {
  // The change is made to a copy, so the screens go on reading the old deck while the request
  // runs, and a refusal needs no undoing.
  RaveMemberDeck copy = State().MemberDeck;
  change(copy);
  // `Settled` gives a failure back as a value to look at, so a failed save does not reach the
  // caller as an exception.
  const auto saved = co_await ApiClient::Create<IEventRaveService>().ModifyDeckAsync(DeckId, copy.CardIds).Settled();
  if (saved.IsSucceeded()) {
    State().MemberDeck = copy;
    co_return;
  }
  // The pipeline has told the player why. A refusal left the deck as the server has it; an answer lost or spoilt
  // may have come after the server took the change, so the deck is read back.
  const auto* failure = saved.FailureAs<RpcException>();
  if (failure && failure->IsRefusal()) co_return;
  co_await ReadDeckBackAsync();
}

Array<Ref<Card>> RaveDeckHelper::GetDeckCardFromDeckIndex(int deckIndex) {
  const auto cards = Player::Cards();
  // Unit deck 2 skips 8 ids and takes slots 8 to 11. An empty slot yields a null card instead of
  // being dropped, so each card keeps its position.
  return CardIds().Skip(deckIndex * 4).Take(4).Select([&](int id) { return id == 0 ? Ref<Card>() : cards.Find(id); });
}

Array<Ref<Card>> RaveDeckHelper::GetCardFromDeckIndex(const Array<Ref<Card>>& cards, int deckIndex) {
  return cards.Skip(deckIndex * 4).Take(4);
}

bool RaveDeckHelper::IsComplete() {
  // The count is tested first because a deck that was never loaded is an empty list, which
  // contains no 0 and would otherwise pass that test.
  return CardIds().Count() == EventRaveData::TotalDeckCount && !CardIds().Contains(0) &&
         GetDeckCardFromDeckIndex(0).Count() == 4 && !MusicIds().Contains(0);
}

Ref<RaveOpponentModel> RaveOpponentModel::From(const EventRavePlayTarget& target, int eventId, int shiftId, int clubId,
                                               Ref<EventRaveShift> shiftData) {
  const auto model = New<RaveOpponentModel>();
  model->EventId = eventId;
  model->ShiftId = shiftId;
  model->ClubId = clubId;
  model->TargetId = target.Id;
  model->Target = New<EventRavePlayTarget>(target);
  // A card that this client does not know stands as an empty slot.
  const auto known = [](const Ref<Card>& card) { return card && CardMaster::ContainsKey(card->Id) ? card : nullptr; };
  model->CardDatas = target.DeckCards.Select(known);
  // A song that this client does not know becomes null and keeps its place, as the cards do.
  model->MusicMasters = target.MusicIds.Select([](int id) { return MusicMaster::GetOrDefault(id); });
  model->AudienceCount = target.AudienceCount;
  model->Rank = target.TierRank;
  // `IsNpc` and `NpcId` read `TargetId`, which must be set by now. For target -5 the low 32 bits
  // read as the int -5, and negating it gives row 5.
  if (model->IsNpc()) {
    // A club character's name and audience are its row's; one that the server ranked nowhere ranks last.
    const auto npc = EventRaveNPCMaster::GetOrDefault(model->NpcId());
    model->Name = npc ? std::string(npc->Name) : std::string();
    if (npc) model->AudienceCount = npc->AudienceCount;
    // The first slot leads; the leader is null when that card is unknown or there are no cards.
    model->LeaderCard = model->CardDatas.FirstOrDefault();
    if (model->Rank == 0) model->Rank = std::numeric_limits<int>::max();
  } else if (target.Profile) {
    // A player who came without a profile keeps an empty name and no leader card.
    model->Name = target.Profile->Nickname;
    model->LeaderCard = known(target.Profile->ProfileCard);
  }
  // Looked up only now because a club character's audience and rank may have been replaced above,
  // and the tier follows from both.
  const auto tier = EventRaveClubTierMaster::GetCurrentClubTier(clubId, model->AudienceCount, model->Rank);
  model->TierId = tier ? tier->Id : 0;
  model->Tier = tier ? tier->Type : RAVEClubTierType::Rookie;
  model->EventRaveShiftData = std::move(shiftData);
  return model;
}

bool RaveOpponentModel::ShowsRank() const {
  const auto tier = EventRaveClubTierMaster::GetOrDefault(TierId);
  // The model keeps the tier's id and type but not its border, so the row is read again; without a
  // row no rank is shown.
  return !IsNpc() && tier && tier->TopUserBorder >= 1;
}

Ref<RaveData> RaveData::Create(Ref<EventRavePlayResult> result, Ref<RaveOpponentModel> model) {
  const auto data = New<RaveData>();
  data->Result = std::move(result);
  data->Model = std::move(model);
  return data;
}

// Judged by the wins counted so far, so the answer is final only once the last song's win has been
// added.
bool RaveData::IsWin() const { return EventRave::IsWin(WinCount); }

std::string RaveResultHelper::ToPoint(int value) {
  return value == EventRave::UnmeasurableScore ? std::string(GameText::RaveResultUnknownPoint)
                                               : GameText::RaveResultPoint.Format(value);
}

}  // namespace Game
