/*
 * Carries out the control commands that move the clock, publish changed content, and order
 * failures or damage for the calls that follow. A command gets the words after its name as
 * `arguments` and returns its reply, empty when there is nothing to tell. Plans, rates and the
 * ledger are kept by the server, `call.Host`, outside the call's transaction, while the clock and
 * the kept answers are in the database and change for good only when the command's call commits.
 */
#include "devserver/frame/damage.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/serialization/json.h"
#include "game/masters/text/override_defined_game_text_master.h"
#include "pumice/asset_management/master_loader.h"
#include "shared/services/debug_service.h"

namespace DevServer {
namespace {

/// Reads "+90s", "-2h" or "+1d".
TimeSpan ParseShift(const std::string& text) {
  static const Map<char, TimeSpan> Units = {
      {'s', TimeSpan(0, 0, 1)}, {'m', TimeSpan(0, 1, 0)}, {'h', TimeSpan(1, 0, 0)}, {'d', TimeSpan(1, 0, 0, 0)}};
  // "-2h" is split into the unit `h` and the number -2, which gives minus two hours. A word holds
  // one unit.
  return Units[text.back()] * ParseInt(text.substr(0, text.size() - 1));
}

/// A failure of the transport itself, such as "DeadlineExceeded", or else a refusal such as "TemporaryUnavailable".
int StatusArgument(const std::string& text) {
  static const Map<std::string, int> transport = {{"Cancelled", RpcStatus::Cancelled},
                                                  {"Unknown", RpcStatus::Unknown},
                                                  {"DeadlineExceeded", RpcStatus::DeadlineExceeded},
                                                  {"InvalidArgument", RpcStatus::InvalidArgument},
                                                  {"ResourceExhausted", RpcStatus::ResourceExhausted},
                                                  {"Unimplemented", RpcStatus::Unimplemented},
                                                  {"Internal", RpcStatus::Internal},
                                                  {"Unavailable", RpcStatus::Unavailable},
                                                  {"DataLoss", RpcStatus::DataLoss}};
  // Transport names come first; a word that is none of them has to be an `ApiStatusCode`.
  if (const int* status = transport.Find(text)) return *status;
  return ToInt(EnumArgument<ApiStatusCode>(text));
}

/// Reads "PERCENT [SEED]" into a share of calls and the chance that picks them.
std::string SetShare(const Array<std::string>& arguments, float& rate, RandomSource& chance) {
  // "30" gives 0.3. The cast comes before the division, which would otherwise cut a share under
  // 100 down to 0.
  rate = static_cast<float>(ParseInt(arguments[0])) / 100;
  // Without a seed it is 1, so the same command starts the same sequence of picks again.
  chance = RandomSource(arguments.Count() > 1 ? ParseInt(arguments[1]) : 1);
  return "";
}

}  // namespace

CONTROL_COMMAND(MoveClock, "clock [+90s | +30m | -2h | +1d | 2030-01-01T04:00] [still | running]") {
  // The words work in order, each on the time that the one before left: "still +1d" stops the
  // clock and then moves it by a day, and it stays stopped. Without words the command just tells
  // the time.
  for (const std::string& word : arguments) {
    if (word == "still" || word == "running") {
      call.HoldClock(word == "still");
    } else {
      call.SetClock(word.starts_with('+') || word.starts_with('-') ? call.Now() + ParseShift(word)
                                                                   : DateTime::Parse(word));
    }
  }
  return call.Now().ToString("s");
}

// Takes a point in time, not a shift; `SetClock` works out the shift.
HANDLE(IDebugService, UpdateTimeShiftAsync, DateTime datetime) { call.SetClock(datetime); }

CONTROL_COMMAND(PublishRevision, "publish [PREFIX OF PATHS THAT COUNT AS CHANGED]...") {
  call.Host.Files().Publish(arguments);
  Pumice::MasterLoader::ClearCacheAll();
  return ToString(call.Host.Files().Revision());
}

CONTROL_COMMAND(PublishText, "publish-text KEY TEXT...") {
  MasterTable& table = OverrideDefinedGameTextMaster::Table();
  // The published table holds this one row, so a further text takes the place of the last one
  // instead of joining it.
  const Array<Map<std::string, std::string>> rows = {{{"Type", arguments[0]}, {"Text", Join(" ", arguments.Skip(1))}}};
  call.Host.Files().PublishFile("Master/" + table.Name() + ".msgpack",
                                table.FromJson(JsonSerializer::Serialize(rows))->Serialize());
  return "";
}

CONTROL_COMMAND(PublishFiller, "publish-filler BYTES") {
  call.Host.Files().PublishFile("plain/filler", Bytes::Repeat(0, ParseInt(arguments[0])));
  return "";
}

CONTROL_COMMAND(FailCall, "fail REFUSAL|DeadlineExceeded|Unavailable|Internal [OPERATION [DETAIL]]") {
  const int status = StatusArgument(arguments[0]);
  std::string detail = Join(" ", arguments.Skip(2));
  // Only a refusal has words of its own on the server.
  if (detail.empty() && status < 100) detail = "This call was ordered to fail.";
  call.Host.PlannedFailures.Add({.Operation = arguments.ElementAtOrDefault(1), .Status = status, .Detail = detail});
  return "";
}

CONTROL_COMMAND(
    FailCalls,
    "fail-for CALLS|on|off [REFUSAL|DeadlineExceeded|Unavailable|InvalidArgument|Unimplemented|Internal OPERATION] "
    "(each call of the operation fails, every try of it counted, for that many calls or from on until off)") {
  if (arguments.IsEmpty()) throw ArgumentError("It takes a number of calls, on or off.");
  // Ends the plans without a count whose operation is exactly this one; those with a number of
  // calls stay. Answers how many it ended.
  if (arguments[0] == "off") {
    const std::string operation = arguments.ElementAtOrDefault(1);
    const int stopped = call.Host.PlannedFailures.RemoveAll(
        [&](const PlannedFailure& failure) { return !failure.Calls && failure.Operation == operation; });
    return ToString(stopped);
  }
  if (arguments.Count() != 3) throw ArgumentError("It takes a status and an operation after the calls.");
  const int status = StatusArgument(arguments[1]);
  // Stays empty for "on", and that is what "off" looks for.
  std::optional<int> calls;
  if (arguments[0] != "on") {
    calls = ParseInt(arguments[0]);
    if (*calls < 1) throw ArgumentError("At least one call fails.");
  }
  call.Host.PlannedFailures.Add({.Operation = arguments[2],
                                 .Status = status,
                                 .Detail = status < 100 ? "This call was ordered to fail." : "",
                                 .Calls = calls});
  return "";
}

CONTROL_COMMAND(FailAtRandom, "fail-at-random PERCENT [SEED]") {
  return SetShare(arguments, call.Host.RandomFailureRate, call.Host.FailureChance);
}

// A bare number, so that a ledger can watch it.
CONTROL_COMMAND(CountSpoiled, "spoiled") { return std::to_string(call.Host.SpoiledByChance.load()); }

CONTROL_COMMAND(LoseAnswer, "lose-answer [OPERATION]") {
  // The `true` fills the member after the status, which the other commands leave at its default.
  // It sets this plan apart from an ordinary `Unavailable`.
  call.Host.PlannedFailures.Add({arguments.FirstOrDefault(), RpcStatus::Unavailable, true});
  return "";
}

CONTROL_COMMAND(ForgetAnswers,
                "forget-answers OPERATION (the last signed-in player's answers of that operation kept "
                "under their request tokens are forgotten, as if the device sent a token spoilt on "
                "its way, which the server never answered; answers how many)") {
  // The % matches whatever stands before the word, so the service's name can be left out:
  // "UpdateAsync" finds "IService/UpdateAsync".
  const Array<Database::Value> which = {call.LastSignedIn().Id(), "%" + arguments[0]};
  // Counted before the deletion, after which there would be nothing to count.
  const auto count =
      call.Host.Storage().FindRow("SELECT COUNT(*) FROM answers WHERE account = ? AND operation LIKE ?", which);
  call.Host.Storage().Run("DELETE FROM answers WHERE account = ? AND operation LIKE ?", which);
  return ToString(count ? count->Integer(0) : 0);
}

CONTROL_COMMAND(FailDownloads, "fail-downloads COUNT") {
  // Replaces what is left of an earlier count rather than adding to it.
  call.Host.DownloadsToFail = ParseInt(arguments[0]);
  return "";
}

CONTROL_COMMAND(DamageAnswer,
                "damage truncated|garbage|empty|nil|huge-counts|negative|huge-numbers|huge-strings|"
                "deep-nesting|wrong-types|unknown-enums|escaping-paths|lz4-bomb|repeated-keys|off-by-one|no-members "
                "[OPERATION [base]]") {
  const std::string operation = arguments.ElementAtOrDefault(1);
  // `OfBase` goes by the number of words alone, so a third word other than base has to be refused
  // here.
  if (arguments.Count() > 2 && arguments[2] != "base") throw ArgumentError("The third word may only be base.");
  call.Host.PlannedDamages.Add(
      {.Operation = operation, .Way = ParseDamage(arguments[0]), .OfBase = arguments.Count() > 2});
  return "";
}

CONTROL_COMMAND(DamageAtRandom, "damage-at-random PERCENT [SEED]") {
  // Rate and chance are apart from those of `fail-at-random`, so seeding one leaves the other's
  // sequence alone.
  return SetShare(arguments, call.Host.RandomDamageRate, call.Host.DamageChance);
}

CONTROL_COMMAND(PublishDamaged, "publish-damaged PATH DAMAGE") {
  const std::string& path = arguments[0];
  const std::string source = call.Host.Options.ContentFolder + "/download/" + path;
  if (!FileExists(source)) throw ArgumentError("No file is published as " + path + ".");
  // Without a second word `ParseDamage` throws and lists the names there are. Garbage draws from
  // the chance that `damage-at-random` seeds, and so moves that sequence on.
  call.Host.Files().PublishFile(
      path, Spoil(Bytes::From(ReadFile(source)), ParseDamage(arguments.ElementAtOrDefault(1)), call.Host.DamageChance));
  return ToString(call.Host.Files().Revision());
}

CONTROL_COMMAND(Withdraw, "withdraw PATH (a revision that no longer lists a downloadable file)") {
  if (arguments.Count() != 1) throw ArgumentError("It takes a path.");
  call.Host.Files().Withdraw(arguments[0]);
  return ToString(call.Host.Files().Revision());
}

CONTROL_COMMAND(PublishReplaced, "publish-replaced PATH FROM TO (a published text with every FROM replaced by TO)") {
  if (arguments.Count() != 3) throw ArgumentError("It takes a path and two words.");
  const std::string& path = arguments[0];
  const std::string source = call.Host.Options.ContentFolder + "/download/" + path;
  if (!FileExists(source)) throw ArgumentError("No file is published as " + path + ".");
  const Bytes text = Bytes::From(ReadFile(source));
  call.Host.Files().PublishFile(path, ToBytes(Replace(AsText(text), arguments[1], arguments[2])));
  return ToString(call.Host.Files().Revision());
}

CONTROL_COMMAND(CountCalls, "calls [OPERATION]") {
  if (arguments.IsEmpty()) return Join(" ", call.Host.CallLog);
  // Counts by part of the path, so a shorter word takes in more operations.
  return ToString(call.Host.CallLog.Count([&](const std::string& path) { return Contains(path, arguments[0]); }));
}

namespace {

/// The numbers that a ledger watches, each the reply of a control command that reads one, as the ledger began.
struct Ledger {
  // Each command line, trimmed, with the number that it answered at the start.
  Array<std::pair<std::string, long long>> Start;
};

// Runs the command in the present call, so one that changes something does so at each reading.
// "stock 1" runs `stock` with the one argument "1".
long long ReadNumber(Call& call, const std::string& line) {
  const Array<std::string> words = Split(Trim(line), ' ', true);
  const Handlers::Command* command = Handlers::All().Commands.Find(words.FirstOrDefault());
  // An empty line finds no command either. `ledger` is kept out because it works on the very list
  // that is being read or filled.
  if (!command || words.FirstOrDefault() == "ledger") throw ArgumentError(Format("'{0}' is no command to watch", line));
  const std::optional<long long> number = TryParseLong(Trim(command->Run(call, words.Skip(1))));
  if (!number) throw ArgumentError(Format("'{0}' does not answer a number", line));
  return *number;
}

}  // namespace

CONTROL_COMMAND(
    KeepLedger,
    "ledger [start COMMAND[, COMMAND]...] (with start, notes the numbers that those commands answer, such as "
    "stock 1 or event-points 1101; without, how each has changed since, as \"stock 1 -2500, stock 201 +3\", "
    "or \"none\")") {
  Ledger& ledger = call.Host.Transient<Ledger>();
  if (arguments.FirstOrDefault() == "start") {
    // Cleared first and then filled line by line, so a command that cannot be watched leaves the
    // ones before it noted.
    ledger.Start.Clear();
    for (const std::string& line : Split(Join(" ", arguments.Skip(1)), ',', true))
      ledger.Start.Add({Trim(line), ReadNumber(call, line)});
    return "";
  }
  Array<std::string> changes;
  for (const auto& [line, start] : ledger.Start) {
    // The start stays as noted, so each asking measures from there and not from the last one. When
    // stock 1 went from 5000 to 2500, the reply has "stock 1 -2500"; the minus comes with the
    // number, a plus has to be added.
    const long long change = ReadNumber(call, line) - start;
    if (change != 0) changes.Add(Format("{0} {1}{2}", line, change > 0 ? "+" : "", change));
  }
  return changes.IsEmpty() ? "none" : Join(", ", changes);
}

}  // namespace DevServer
