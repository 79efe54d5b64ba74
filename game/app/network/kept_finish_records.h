#pragma once

// Private to the kept finish's own files: the records on the device as they are read, kept and forgotten
// (kept_finish_records.cpp). Everyone else goes through kept_finish.h.

#include <optional>
#include <string>
#include <vector>

#include "game/app/network/kept_finish.h"

namespace Game::KeptFinish {

/// The live whose finish is about to go, as `Describe` named it.
struct Description {
  std::string Title;
  std::string Spent;
  std::string RetireQuestion;
  DateTime PreparedAt;
};
/// Until `ForgetDescription`; empty when no live's finish is about to go.
std::optional<Description>& Described();

/// The player signed in, as the login names them.
std::string SignedIn();
/// The kept finish of the player signed in; nil when there is none.
Ref<KeptFinishRecord> KeptOfSignedIn();
/// The kept finish of the player signed in, if it is the one of that call.
Ref<KeptFinishRecord> KeptFor(const std::string& methodPath);
/// The note of the finish's live, as the record of lives keeps it.
Ref<KeptLiveRecord> LiveOf(const KeptFinishRecord& kept);

/// On the disk beside the finishes of the other players, in place of its own player's, with its live noted, in one
/// write: no kill finds the one record without the other. `isBehind` as a live's song ends, where the frame must not
/// wait for the disk: the call of the finish waits for it instead.
void Keep(const Ref<KeptFinishRecord>& kept, bool isBehind = false);
/// The same, on the disk at once where it can be and else as soon as the disk takes writes, for bookkeeping that a
/// game killed before it lands only does again, such as the sign-ins at which a finish failed.
void KeepOrLater(const Ref<KeptFinishRecord>& kept);
/// Forgets the kept finish of that player and its live, each record with its last one, in one write.
void Forget(const std::string& playerId);
void Forget(const KeptFinishRecord& kept);
/// Forgets a finish that is settled, as one that the server has answered or one whose end the player has been told: on
/// the disk at once where it can be, and else as soon as the disk takes writes. A game killed before that sends it
/// again with its token, which the server answers from its record, or tells it again.
void Settle(const KeptFinishRecord& kept);
/// Goes no more, on the disk with the words that tell it: from then on the next sign-in tells them, and never sends it.
/// Where the disk refuses it, throws `SaveDataSerializeException`, and the finish is kept as it was.
void MarkGivenUp(const Ref<KeptFinishRecord>& kept, std::string note);
/// The same for a finish that the player has chosen to give up: false where the disk refuses it.
bool MarkChosenGiveUp(const Ref<KeptFinishRecord>& kept, std::string note);
/// The same for a finish that the game gives up, refused for good or failing alike, whose end is told all the same
/// where the disk refuses it: it goes no more in this run, and is marked on the disk as soon as it takes writes. A game
/// killed before then sends it again, and the server answers it again.
void MarkGivenUpOrLater(const Ref<KeptFinishRecord>& kept, std::string note);

/// The lives of the player signed in whose kept finishes the device no longer holds, as its note of them names each: a
/// record of finishes that cannot be read begins again empty, and one found empty held a finish all the same, since
/// the last one to go takes the record with it; a live is nameless where the note is lost too. Another player's lost
/// live waits for that player: this one never played it.
std::vector<Ref<KeptLiveRecord>> FindLost();
/// Once the lost lives of the player signed in are told: the note names the finishes that the device holds and the
/// other players' lost lives, and a record of none goes, so that each is told once, to its own player. A game killed
/// before names them again at its next start.
void SettleLost();

bool HasNone(const CountedLivesSaveData& counted);
/// Saves the record of lives counted later, and deletes it with its last one, on the disk at once where it can be
/// and else as soon as the disk takes writes: what the live brought is told in this run all the same.
void SaveOrDeleteCounted(const Ref<CountedLivesSaveData>& counted);
void ForgetCounted(const std::string& playerId);

}  // namespace Game::KeptFinish
