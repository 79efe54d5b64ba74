#pragma once

#include "devserver/frame/account.h"
#include "game/masters/events/rave_masters.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_start.h"

namespace DevServer {

/// What a player has done in the rave events: their tutorial, recordings, member deck, flyers, the opponents offered
/// to them in each shift and the songs of their last rave there.
struct RavePlayer : RefCounted {
  Map<int, RaveTutorialPhase> Phases;  ///< By event.
  /// By event, then song: the best recording.
  Map<int, Map<int, Ref<EventRaveRecordingLive>>> Recordings;
  Array<int> MemberDeck;
  int RemainBoostBonusCount = 0;
  /// By shift: the opponents last offered, and how many raves were played there.
  Map<int, Array<Ref<EventRavePlayTarget>>> Targets;
  Map<int, int> RavesPlayed;
  Map<int, Array<int>> LastMusicIds;
  RECORD(RavePlayer, Phases, Recordings, MemberDeck, RemainBoostBonusCount, Targets, RavesPlayed, LastMusicIds);
};

/// The audiences gathered in each rave event, by event and then by club.
struct RaveAudiences : RefCounted {
  Map<int, Map<int, int>> Counts;
  /// By event and then by club: the audience up to which the club's audience rewards have been paid.
  Map<int, Map<int, int>> PaidUpTo;
  RECORD(RaveAudiences, Counts, PaidUpTo);
};

/// The member deck's id: a player has one.
constexpr int RaveDeckId = 1;

/// The shift in term now, the first in the table's order; none between shifts.
Ref<EventRaveShiftMaster> CurrentShift(DateTime now);

/// The rave event of a call about one, in term, refused as `TermsNotValid` outside its opening term when `toPlay`.
Ref<EventMaster> RaveEventOf(const Call& call, int eventId, bool toPlay);

/// The trends that the crowd of a shift follows: the same for every player, picked once for each shift.
Map<int, Array<int>> MusicTrendsOf(const EventRaveShiftMaster& shift);
Array<int> MemberTrendsOf(const EventRaveShiftMaster& shift);

/// The player's cards of a member deck by slot; none for an empty slot.
Array<Ref<Card>> DeckCards(const Account& account, const Array<int>& cardIds);

/// Keeps a finished live's score as a recording of the current rave event, when it was played as one, and gives the
/// result the event's answer that says whether the song's record rose. Refuses a report that claims a recording for a
/// live that was not started as one.
void KeepRaveRecording(const Account& account, const LiveStartRequest& start, const LiveFinishRequest& report,
                       bool isRoomPlay, LiveResult& result);

}  // namespace DevServer
