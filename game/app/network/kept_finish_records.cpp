// The records of kept finishes on the device: how a finish is kept, settled and forgotten, each in one write with the
// note of its live, and the lives counted later until their players have been told.
#include "game/app/network/kept_finish_records.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/serialization/record_definition.h"
#include "game/app/network/common_filter.h"
#include "game/app/save_data/login_save_data.h"
#include "shared/services/call_bases.h"

namespace Game {

DEFINE_RECORD(KeptFinishRecord);
DEFINE_RECORD(KeptFinishSaveData);
DEFINE_RECORD(KeptLiveRecord);
DEFINE_RECORD(KeptLivesSaveData);
DEFINE_RECORD(CountedLiveRecord);
DEFINE_RECORD(CountedLivesSaveData);

void KeptFinishSaveData::OnAfterDeserialize() {
  if (MethodPath.empty()) return;
  const auto single = New<KeptFinishRecord>();
  // Emptied as it is read, so that it is written empty and a finish forgotten is not read back from it.
  static_cast<KeptFinishFields&>(*single) = std::exchange(static_cast<KeptFinishFields&>(*this), {});
  Waiting.TryAdd(single->PlayerId, single);
}

namespace KeptFinish {

namespace {

/// Adds a record of the players' own entries to the write, or its deletion with its last one.
template <typename Record, typename Entries>
void SaveOrDelete(SaveDataWrite& write, const Ref<Record>& record, const Entries& byPlayer) {
  if (!byPlayer.IsEmpty()) {
    write.Save(*record);
  } else if (Record::IsExist()) {
    write.Delete<Record>();
  }
}

/// Keeps a finish of the signed-in player's, on the disk before its call goes, and gives its token.
std::string KeepNew(const std::string& methodPath, const Bytes& body, std::string token, const Description& live,
                    const std::optional<StartAgain>& start = std::nullopt, bool isBehind = false) {
  const auto keeping = New<KeptFinishRecord>();
  keeping->PlayerId = SignedIn();
  keeping->MethodPath = methodPath;
  keeping->Arguments = body;
  keeping->Token = token.empty() ? CommonFilter::NewRequestToken() : std::move(token);
  keeping->Title = live.Title;
  keeping->Spent = live.Spent;
  keeping->RetireQuestion = live.RetireQuestion;
  keeping->PreparedAt = live.PreparedAt;
  if (start && !start->Token.empty() && AsksStartAgain(methodPath, start->Call.MethodPath)) {
    keeping->StartMethodPath = start->Call.MethodPath;
    keeping->StartArguments = start->Call.Body;
    keeping->StartToken = start->Token;
  }
  Keep(keeping, isBehind);
  return keeping->Token;
}

}  // namespace

std::optional<Description>& Described() {
  static auto& described = *new std::optional<Description>;
  return described;
}

std::string SignedIn() { return LoginSaveData::Instance()->PlayerId(); }

Ref<KeptFinishRecord> KeptOfSignedIn() {
  if (!KeptFinishSaveData::IsExist()) return nullptr;
  return KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(SignedIn());
}

Ref<KeptFinishRecord> KeptFor(const std::string& methodPath) {
  if (!IsFinish(methodPath)) return nullptr;
  const auto kept = KeptOfSignedIn();
  return kept && kept->MethodPath == methodPath ? kept : nullptr;
}

Ref<KeptLiveRecord> LiveOf(const KeptFinishRecord& kept) {
  const auto live = New<KeptLiveRecord>();
  live->Token = kept.Token;
  live->Title = kept.Title;
  live->Spent = kept.Spent;
  return live;
}

namespace {

SaveDataWrite KeepWrite(const Ref<KeptFinishRecord>& kept) {
  const auto lives = KeptLivesSaveData::Load();
  lives->ByPlayer.Set(kept->PlayerId, LiveOf(*kept));
  const auto store = KeptFinishSaveData::Load();
  store->Waiting.Set(kept->PlayerId, kept);
  SaveDataWrite write;
  write.Save(*lives).Save(*store);
  return write;
}

SaveDataWrite ForgetWrite(const std::string& playerId, SaveDataWrite write = {}) {
  if (KeptLivesSaveData::IsExist()) {
    const auto lives = KeptLivesSaveData::Load();
    lives->ByPlayer.Remove(playerId);
    SaveOrDelete(write, lives, lives->ByPlayer);
  }
  if (KeptFinishSaveData::IsExist()) {
    const auto store = KeptFinishSaveData::Load();
    store->Waiting.Remove(playerId);
    SaveOrDelete(write, store, store->Waiting);
  }
  return write;
}

/// The token of the finish last answered for a live whose own results go on to show its answer; empty when none.
std::string& AtItsResults() {
  static auto& token = *new std::string;
  return token;
}

}  // namespace

void Keep(const Ref<KeptFinishRecord>& kept, bool isBehind) {
  const SaveDataWrite write = KeepWrite(kept);
  if (isBehind) {
    write.CommitBehind();
  } else {
    write.Commit();
  }
}

void KeepOrLater(const Ref<KeptFinishRecord>& kept) { KeepWrite(kept).CommitOrLater(); }

void Forget(const std::string& playerId) { ForgetWrite(playerId).Commit(); }

void Forget(const KeptFinishRecord& kept) { Forget(kept.PlayerId); }

void Settle(const KeptFinishRecord& kept) { ForgetWrite(kept.PlayerId).CommitOrLater(); }

std::vector<Ref<KeptLiveRecord>> FindLost() {
  static bool isSetAsideTold = false;
  const bool wasStored = KeptFinishSaveData::IsExist();
  if (!wasStored && !KeptLivesSaveData::IsExist()) return {};
  const auto finishes = KeptFinishSaveData::Load();
  // Set aside as it was read, here or by an earlier reading in this run.
  const bool isSetAside = KeptFinishSaveData::WasSetAside() && !std::exchange(isSetAsideTold, true);
  const bool isLost = (wasStored || isSetAside) && finishes->Waiting.IsEmpty();
  const auto lives = KeptLivesSaveData::Load();
  std::vector<Ref<KeptLiveRecord>> lost;
  bool isNamed = false;
  for (const auto& [playerId, live] : lives->ByPlayer) {
    if (finishes->Waiting.ContainsKey(playerId)) continue;
    isNamed = true;
    if (playerId == SignedIn()) lost.push_back(live);
  }
  if (isLost && !isNamed) lost.push_back(New<KeptLiveRecord>());
  return lost;
}

void SettleLost() {
  const auto finishes = KeptFinishSaveData::Load();
  const auto lives = KeptLivesSaveData::Load();
  const auto held = New<KeptLivesSaveData>();
  for (const auto& [playerId, live] : lives->ByPlayer) {
    if (playerId != SignedIn()) held->ByPlayer.Set(playerId, live);
  }
  for (const auto& [playerId, kept] : finishes->Waiting) held->ByPlayer.Set(playerId, LiveOf(*kept));
  SaveDataWrite write;
  SaveOrDelete(write, held, held->ByPlayer);
  if (finishes->Waiting.IsEmpty() && KeptFinishSaveData::IsExist()) write.Delete<KeptFinishSaveData>();
  // Told already: a game killed before it lands tells them again.
  write.CommitOrLater();
}

void MarkGivenUp(const Ref<KeptFinishRecord>& kept, std::string note) {
  kept->IsRefused = true;
  kept->Told = std::move(note);
  Keep(kept);
}

bool MarkChosenGiveUp(const Ref<KeptFinishRecord>& kept, std::string note) {
  try {
    MarkGivenUp(kept, std::move(note));
    return true;
  } catch (const SaveDataSerializeException& failure) {
    Log::Warning(Format("The give-up of {0} cannot be kept on the disk: {1}", kept->Title, failure.what()));
    return false;
  }
}

void MarkGivenUpOrLater(const Ref<KeptFinishRecord>& kept, std::string note) {
  kept->IsRefused = true;
  kept->Told = std::move(note);
  KeepOrLater(kept);
}

bool HasNone(const CountedLivesSaveData& counted) { return counted.Notes.IsEmpty() && counted.Lives.IsEmpty(); }

void SaveOrDeleteCounted(const Ref<CountedLivesSaveData>& counted) {
  SaveDataWrite write;
  if (!HasNone(*counted)) {
    write.Save(*counted);
  } else if (CountedLivesSaveData::IsExist()) {
    write.Delete<CountedLivesSaveData>();
  }
  write.CommitOrLater();
}

void ForgetCounted(const std::string& playerId) {
  if (!CountedLivesSaveData::IsExist()) return;
  const auto counted = CountedLivesSaveData::Load();
  counted->Notes.Remove(playerId);
  counted->Lives.Remove(playerId);
  SaveOrDeleteCounted(counted);
}


void Describe(std::string title, std::string spent, std::string retireQuestion, DateTime preparedAt) {
  Described() = Description{std::move(title), std::move(spent), std::move(retireQuestion), preparedAt};
}

void ForgetDescription() { Described().reset(); }

std::string KeepFromEnd(const PackedCall& call, std::string title, std::string spent, std::string retireQuestion,
                        const std::optional<StartAgain>& start, DateTime preparedAt) {
  if (!IsFinish(call.MethodPath)) throw ArgumentError(Format("{0} finishes no live", call.MethodPath));
  return KeepNew(call.MethodPath, call.Body, "",
                 Description{std::move(title), std::move(spent), std::move(retireQuestion), preparedAt}, start, true);
}

void ForgetFromEnd(const std::string& token) {
  const auto kept = KeptOfSignedIn();
  // Come to pass as the player chose: a disk that refuses it has it once it takes writes again.
  if (kept && !token.empty() && kept->Token == token) Settle(*kept);
}

void WaitUntilOnTheDisk() {
  try {
    SaveDataBase::Flush();
  } catch (const IoError&) {
    // The store's thread has logged it, and writes it again as the game plays on.
  }
}

bool Remake(const PackedCall& call) {
  const auto kept = KeptFor(call.MethodPath);
  if (!kept || kept->IsRefused) return false;
  if (kept->Arguments == call.Body) return true;
  kept->Arguments = call.Body;
  Keep(kept, true);
  return true;
}

std::string KeepBeforeSending(const RequestContext& context, const std::string& token) {
  if (!IsFinish(context.MethodPath)) return token;
  // The finish kept as its live's last note was judged is on the disk before it goes: one that fails on its way goes
  // again.
  SaveDataBase::Flush();
  const auto kept = KeptFor(context.MethodPath);
  // The same finish again, as a retry of its own or one sent after a sign-in: the server knows it by its token.
  if (kept && kept->Arguments == context.Body && !kept->Token.empty()) {
    if (kept->IsRefused) {
      // Refused once, and sent again all the same: what matters is how this one is answered.
      kept->IsRefused = false;
      kept->Told.clear();
      Keep(kept);
    }
    return kept->Token;
  }
  // No live to tell of, as no finish but a live's own has.
  if (!Described()) return token;
  // On the disk before the call goes: a game killed while it is on its way sends it again.
  return KeepNew(context.MethodPath, context.Body, token, *Described());
}

void Answered(const RequestContext& context, const Bytes& answer) {
  const auto kept = KeptFor(context.MethodPath);
  if (!kept || kept->Arguments != context.Body) return;
  const auto live = New<CountedLiveRecord>();
  live->Title = kept->Title;
  live->MethodPath = kept->MethodPath;
  live->Answer = answer;
  live->PreparedAt = kept->PreparedAt;
  live->Token = kept->Token;
  const auto counted = CountedLivesSaveData::Load();
  counted->Notes.Remove(kept->PlayerId);
  counted->Lives.Set(kept->PlayerId, live);
  // In the write that forgets the finish: no kill finds the live neither kept to be sent nor kept to be told. Where the
  // disk refuses it, both land once it takes writes; killed before, the finish goes again and is told as counted later.
  SaveDataWrite write = ForgetWrite(kept->PlayerId);
  write.Save(*counted).CommitOrLater();
  // A live's own finish goes on to its results, which tell it; one sent again after a sign-in is told as home opens.
  AtItsResults() = Described() ? kept->Token : "";
}

void ResultsShown() {
  const std::string token = std::exchange(AtItsResults(), "");
  if (token.empty() || !CountedLivesSaveData::IsExist()) return;
  const auto counted = CountedLivesSaveData::Load();
  const auto live = counted->Lives.GetValueOrDefault(SignedIn());
  if (!live || live->Token != token) return;
  counted->Lives.Remove(SignedIn());
  SaveOrDeleteCounted(counted);
}

void Refused(const std::string& methodPath, const RpcException& error, bool isTold) {
  const auto kept = KeptFor(methodPath);
  if (!kept || !IsRefusedForGood(error)) return;
  if (isTold) {
    Settle(*kept);
    return;
  }
  kept->IsRefused = true;
  // Sent again and refused again, should a game killed before it lands leave it unmarked.
  KeepOrLater(kept);
}

void AwaitsItsStart(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  if (!kept || !kept->IsRefused || !kept->Told.empty()) return;
  kept->IsRefused = false;
  KeepOrLater(kept);
}

bool GiveUp(const std::string& methodPath) {
  const auto kept = KeptFor(methodPath);
  if (!kept) return true;
  try {
    Forget(*kept);
    return true;
  } catch (const SaveDataSerializeException& failure) {
    Log::Warning(Format("The give-up of {0} cannot be kept on the disk: {1}", kept->Title, failure.what()));
    return false;
  }
}

std::vector<std::string> RecordKeys() {
  return {KeptFinishSaveData::SaveDataKey(), KeptLivesSaveData::SaveDataKey(), CountedLivesSaveData::SaveDataKey()};
}

SaveDataWrite ForgetAccount(const std::string& playerId, SaveDataWrite write) {
  write = ForgetWrite(playerId, std::move(write));
  if (CountedLivesSaveData::IsExist()) {
    const auto counted = CountedLivesSaveData::Load();
    counted->Notes.Remove(playerId);
    counted->Lives.Remove(playerId);
    if (HasNone(*counted)) {
      write.Delete<CountedLivesSaveData>();
    } else {
      write.Save(*counted);
    }
  }
  return write;
}

bool IsUnanswered(const std::string& playerId) {
  if (!KeptFinishSaveData::IsExist()) return false;
  const auto kept = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(playerId);
  return kept && IsFinish(kept->MethodPath) && !kept->IsRefused;
}

}  // namespace KeptFinish

}  // namespace Game
