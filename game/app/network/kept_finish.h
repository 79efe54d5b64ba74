#pragma once

// A live's finish kept on the device until the server has answered it. Its rules live beside this file, a seam to
// each: the records on the device (kept_finish_records.cpp), the resend with its start asked again
// (kept_finish_resend.cpp), the kinds' table (kept_finish_kinds.cpp), and what the player is told
// (kept_finish_told.cpp).

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/rpc/rpc_client.h"
#include "engine/rpc/rpc_exception.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// What a kept finish holds: the call, its token, and what the player is told of the live should the server refuse it.
struct KeptFinishFields {
  /// The player who played it, as the login names them: another account's finish stays for that account.
  std::string PlayerId;
  /// "IEventRaidService/FinishRaidAllStarLiveAsync".
  std::string MethodPath;
  /// The call's arguments, serialized.
  Bytes Arguments;
  std::string Token;
  /// The live, as the player knows it: the song's or the set's name.
  std::string Title;
  /// What the live's start spent, as the player is told it: "コアx5、ボルテージx1"; empty when nothing.
  std::string Spent;
  /// The server refused it for good, or it was given up, and the player has not been told yet: it goes no more.
  bool IsRefused = false;
  /// The question that the live's retire asks, which giving its finish up asks too; empty for the usual one.
  std::string RetireQuestion;
  /// When the live was prepared, by which its results tell whether it was played in an event's bonus time; empty for a
  /// live whose results add no bonus, and in a record kept before it was held.
  DateTime PreparedAt;
};

/// A live's finish that the device keeps, from the moment it is sent until the server has answered it: a finish whose
/// answer never came, because the game ended or went back to the title first, goes again with the same request token
/// after the next sign-in of its player, and the server answers a token from its record, so that the live is counted
/// once.
class KeptFinishRecord : public RefCounted, public KeptFinishFields {
 public:
  /// The sign-ins in a row at which it went again and failed in the same lasting way, and that way's status.
  int FailedSignIns = 0;
  int LastFailure = 0;
  /// The player has been told that its result goes again later.
  bool IsToldItGoesAgain = false;
  /// The live's start, its arguments serialized, and its token: a finish refused as of no live open may carry a play
  /// index that the start's answer had spoilt, and the start asked again with its token gives the server's. Empty
  /// for a kind whose live does not ask its start again, and in a record kept before it was held.
  std::string StartMethodPath;
  Bytes StartArguments;
  std::string StartToken;
  /// What the player is told of it once it goes no more, written with `IsRefused` before it is shown: a game ended
  /// while it shows tells it again after the next sign-in, and never sends the finish. Empty for a refusal kept to be
  /// told by the flow that met it, which tells it as a refusal.
  std::string Told;
  RECORD(KeptFinishRecord, PlayerId, MethodPath, Arguments, Token, Title, Spent, IsRefused, RetireQuestion,
         FailedSignIns, LastFailure, IsToldItGoesAgain, StartMethodPath, StartArguments, StartToken, Told, PreparedAt);
};

/// The kept finishes of this device, enciphered as every saved record is: one for each player who has signed in here,
/// so that an account taken over on the same device never replaces the finish of the one before it. Its first keys
/// hold the single finish that a device kept before each player had one of their own, as it was written: read only.
class KeptFinishSaveData : public SaveData<KeptFinishSaveData>, private KeptFinishFields {
 public:
  /// By the player id of each.
  Map<std::string, Ref<KeptFinishRecord>> Waiting;

  /// A device that kept a single finish has it among the waiting ones.
  void OnAfterDeserialize();
  RECORD(KeptFinishSaveData, PlayerId, MethodPath, Arguments, Token, Title, Spent, IsRefused, RetireQuestion, Waiting);
};

/// The live of a kept finish, as the player is told of it should the finish be lost.
class KeptLiveRecord : public RefCounted {
 public:
  /// The token of its finish.
  std::string Token;
  std::string Title;
  std::string Spent;
  RECORD(KeptLiveRecord, Token, Title, Spent);
};

/// The lives of the kept finishes, in a record of their own beside them, so that a record of finishes that cannot be
/// read, or that was left empty, still names each live that it lost. Written in one write with the finishes, both as
/// one is kept and as one is forgotten, so that it names every finish that the device holds, and a live that it names
/// beyond them was lost.
class KeptLivesSaveData : public SaveData<KeptLivesSaveData> {
 public:
  /// By the player id of each.
  Map<std::string, Ref<KeptLiveRecord>> ByPlayer;
  RECORD(KeptLivesSaveData, ByPlayer);
};

/// A live whose kept finish the server counted later, as its player is told of it.
class CountedLiveRecord : public RefCounted {
 public:
  std::string Title;
  std::string MethodPath;
  /// The finish's answer as the server sent it, from which what the live brought is told as its results tell it.
  Bytes Answer;
  /// As its finish was kept with it.
  DateTime PreparedAt;
  /// The token of its finish; empty in a record kept before it was held.
  std::string Token;
  RECORD(CountedLiveRecord, Title, MethodPath, Answer, PreparedAt, Token);
};

/// The lives whose kept finishes the server counted, by the player id of each, until that player has been told what
/// each brought: by its own results, which a live's answer goes on to, or after the next sign-in, should the game end
/// before they have shown it. A game killed as it tells one tells it again at its next start.
class CountedLivesSaveData : public SaveData<CountedLivesSaveData> {
 public:
  /// The words to tell, as a device wrote them before it kept each live's answer: read only.
  Map<std::string, std::string> Notes;
  Map<std::string, Ref<CountedLiveRecord>> Lives;
  RECORD(CountedLivesSaveData, Notes, Lives);
};

/// The finishes of every kind of live, and what becomes of one after its call, as the request pipeline sees it.
namespace KeptFinish {

/// The live whose finish is about to go, as the player is told of it should the server refuse it, and the question
/// that its retire asks (empty for the usual one), which giving its finish up asks too: from the call of that finish
/// on, until the live's finish is settled.
void Describe(std::string title, std::string spent, std::string retireQuestion = "", DateTime preparedAt = {});
void ForgetDescription();

/// Whether `methodPath` finishes a live.
bool IsFinish(const std::string& methodPath);
/// What a finish's failure says of the same call sent again later.
enum class Failure {
  /// It may be answered otherwise: the server out of reach, a deadline, a server under maintenance, a session that has
  /// expired.
  MayChange,
  /// The same call is answered so again, though the live itself was not refused: an internal error, a body that the
  /// server cannot read.
  Repeats,
  /// The live itself is refused for good, as a play that is not open.
  Refused,
};
Failure Classify(const RpcException& error);
bool MayChange(const RpcException& error);
bool IsRefusedForGood(const RpcException& error);
/// The sign-ins in a row whose finish sent again fails in the same way that repeats, after which it is given up.
inline constexpr int SignInsBeforeGivingUp = 3;

/// The start of a live as its kept finish may ask it again: the call, and the token that its answer was read with.
struct StartAgain {
  PackedCall Call;
  std::string Token;
};
/// Whether the finish `finishPath`, refused as of no live open, asks the start `startPath` again for the server's play
/// index, as the live's own flow does: a solo live's, an all-star live's, a DJ simulator run's, a championship play's,
/// a tower floor's, a quest block's and a graded run's chart, each read as its start answers the index.
bool AsksStartAgain(const std::string& finishPath, const std::string& startPath);

/// Keeps the finish of a live whose score is whole, as `call` will send it, with a new token, told of as `Describe`
/// tells, and gives that token: from then on a game that ends before its finish is answered sends it after the next
/// sign-in, and the call, when it goes, carries that token. With the live's `start`, a finish sent again and refused as
/// of no live open asks it again, and goes once more, with a new token, with the index that the server gave. Written
/// behind the frame: on the disk before `SaveDataBase::Flush` returns, and before the finish's call goes.
std::string KeepFromEnd(const PackedCall& call, std::string title, std::string spent, std::string retireQuestion = "",
                        const std::optional<StartAgain>& start = std::nullopt, DateTime preparedAt = {});
/// The finish kept with that token goes no more, as its live is played again or left before its song ends; a disk that
/// refuses it has it once it takes writes again.
void ForgetFromEnd(const std::string& token);
/// Until the finish kept behind the frame is on the disk, for a moment that may cost a few milliseconds, such as a
/// press that ends a DJ simulator run, or a live's song that ends within the write's time of its last note: a game
/// killed once it returns sends that finish after the next sign-in. A disk that refuses it has it again as the game
/// plays on, and the finish's call, which waits for it too, tells the player should it still refuse.
void WaitUntilOnTheDisk();
/// Makes the player's kept finish of that call again as `call` now holds it, for a live that played on after its finish
/// failed in a way that kept it: a DJ simulator run after a refusal for now, whose later songs count in its finish. Its
/// token stays, since the server may have taken the first, its answer lost, and then answers that token from its record
/// alone; so does the start kept beside it. Written behind the frame. False when the player keeps no finish of that
/// call, or one that goes no more.
bool Remake(const PackedCall& call);
/// The token for a finish about to be sent: the kept one when the same finish goes again, else a new one. Keeps the
/// finish of the live that `Describe` named, with that token, before it goes; empty for any other call.
std::string KeepBeforeSending(const RequestContext& context, const std::string& token);
/// The call has been answered with `answer`: a kept finish that it carried is settled, and its live kept with that
/// answer, in the same write, until the player has been told what it brought.
void Answered(const RequestContext& context, const Bytes& answer);
/// The results of the live whose finish was answered last have shown what it brought, and offer the way on: it is
/// told no more. Until then a game that ends tells it after the next sign-in, as a live counted later.
void ResultsShown();
/// The kept finish has been refused with `error`, and the player told of it with what it cost when `isTold`; a refusal
/// that may change keeps it.
void Refused(const std::string& methodPath, const RpcException& error, bool isTold);
/// The kept finish is refused for good with `error`, and the pipeline is about to tell the player so: it goes no more,
/// kept with the words of that refusal until `Refused` says that the player has been told, so that a game ended while
/// it is told tells it again after the next sign-in.
void Refusing(const std::string& methodPath, const RpcException& error);
/// The kept finish of that call, refused as of no live open, could not have its start asked again for the server's
/// index for now: that refusal is not for good, and the finish goes again as one unanswered.
void AwaitsItsStart(const std::string& methodPath);
/// The player has chosen to give the kept finish up, told that its play is lost: it is not sent again. False, and the
/// finish kept as it was, where the disk refuses the write.
bool GiveUp(const std::string& methodPath);
/// After a give-up of that call's kept finish that the disk refused: until it is on the disk, the player, told that the
/// choice could not be kept on the device, tries again, or backs out (false), and the finish stays kept as it was.
Task<bool> GiveUpUnwrittenAsync(std::string methodPath);
/// What the refused live cost, and why it was refused when the reason is the player's own (the voltage that its finish
/// takes, spent elsewhere since its start), as the pipeline tells it; empty for another call.
std::string RefusalNote(const std::string& methodPath, const RpcException& error);
/// What the player is told beside a failure of that call that keeps its finish: that the live's result is kept and goes
/// again; empty for another call, and once the player has been told so as the finish went again.
std::string KeptNote(const std::string& methodPath);
/// The same for that call as it goes, and for a start that the kept finish of the player asks again beside it, marked
/// as answered before, whose failure that may change keeps the finish too.
std::string KeptNote(const RequestContext& context);
/// Whether the note of that refusal says why, in place of the refusal's own words.
bool SaysWhy(const std::string& methodPath, const RpcException& error);
/// The question that giving up the kept finish of that call asks, as its live's retire does; empty for the usual one.
std::string RetireQuestion(const std::string& methodPath);

/// Tells the player signed in of their finish that the server refused for good and that nobody has told of yet, with
/// what it cost, and forgets it.
Task<> TellRefusedAsync();
/// After the sign-in, before anything of the player is read: the kept finish of the player who signed in goes again
/// with its token. A refusal for good is told with what the live cost, and the finish forgotten. Any other failure
/// keeps it for the next sign-in and the next start, and the sign-in goes on, the player told once that it goes
/// again; one that has failed in the same way that repeats at `SignInsBeforeGivingUp` sign-ins is given up and told
/// with its cost. Only one that takes the player to the title, as maintenance, fails the sign-in.
Task<> SendAgainAsync();
/// As home first opens after the sign-in: tells of the kept finish that it sent and the server counted, with what it
/// brought as the live's results tell it, and only then hands on the missions that its answer and those after it
/// cleared, which would cover the telling.
Task<> TellCountedAsync();
/// Before a live's start: the kept finish of the player goes again, as the start would close the play that it waits
/// for. Still failing, the player chooses to try again or to give it up, told then with what it cost.
Task<> SendBeforeStartAsync();
/// Whether `methodPath` starts a live whose start closes an open play, or enters a room, whose live starts through the
/// room's own connection.
bool IsStart(const std::string& methodPath);
/// Whether a finish of that player is still unanswered.
bool IsUnanswered(const std::string& playerId);

/// The keys of the records above, which a deleted account leaves to the other players of the device.
std::vector<std::string> RecordKeys();
/// That player's account has been deleted: its kept finish and its lives counted later go with it, in `write`, and the
/// other players' stay.
SaveDataWrite ForgetAccount(const std::string& playerId, SaveDataWrite write);
/// Tells the player of each kept finish that the device could not read back, or found emptied, that its live's
/// result was lost, naming the live where the device's note of it reads, with what it cost; once.
Task<> TellLostAsync();

}  // namespace KeptFinish

/// The outermost of the pipeline's filters: a live's start waits for the kept finish to go again first.
class KeptFinishFilter final : public ClientFilter {
 public:
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next next) override;
};

}  // namespace Game
