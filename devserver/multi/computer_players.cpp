/*
 * Plays the computer members of multiplayer rooms and moves the rooms through their phases. On
 * each tick Advance gives the computers times to act when a room reaches a new step, checks the
 * phase's deadline, and then lets each present computer act. A computer picks songs and charts
 * through the same room fields, broadcasts and Try calls as a player's handlers do. Its score
 * grows note by note as PlayOwnNotes catches up with the song. Deadlines, lengths and chance are
 * shared through Rooms, so the control command at the end can hurry or retime rooms that are
 * already open.
 */
#include <cmath>
#include <fstream>

#include "devserver/accounts/new_account.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/multi/rooms.h"
#include "game/masters/events/event_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/stamp_master.h"
#include "shared/logic/evaluation.h"
#include "shared/logic/live_calculator.h"

namespace DevServer {
namespace {

/// What the process holds in memory, from the kernel's own count.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The prefix is six characters long; stol skips the blanks after it and stops at the unit, so
    // "VmRSS:  5120 kB" gives 5120.
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  // Reached where the status file cannot be opened or has no such line: the figure is then 0 and
  // no error.
  return 0;
}

/// The notes of those charts, as a play of them in the normal way judges them.
int NotesOf(const Array<int>& chartIds) {
  // An id that the masters do not know becomes null here and is dropped below, so it adds no notes
  // and fails nothing.
  const auto charts = chartIds.Select([](int id) { return ChartMaster::GetOrDefault(id); });
  return LiveCalculator::GetTotalNoteCount(charts.Where([](const auto& chart) { return chart != nullptr; }), false);
}

/// A computer whose charts' notes cannot be read spreads them evenly over a song of this length.
constexpr double AssumedSongSeconds = 120;
/// What a note judged bad or missed costs, as the live's own settings have it; the others cost nothing.
constexpr int BadDamage = 40;
constexpr int MissDamage = 80;

/// One note as a computer of that skill plays it: perfect or better as often as its skill, and otherwise mostly a
/// little wide of it, now and then wholly.
Evaluation JudgementOf(float skill, RandomSource& chance) {
  const double draw = chance.NextDouble();
  // At skill 0.8 a draw below 0.64 is JustPerfect and one from there to 0.8 is Perfect, so the two
  // together come up 80% of the time.
  if (draw < skill * skill) return Evaluation::JustPerfect;
  if (draw < skill) return Evaluation::Perfect;
  // Stretches the rest of the draw over 0 to 1. At skill 0.8 a draw of 0.9 gives 0.5, a Great. The
  // division needs a skill below 1, which SeatComputer's range keeps.
  const double wide = (draw - skill) / (1 - skill);
  return wide < 0.6    ? Evaluation::Great
         : wide < 0.85 ? Evaluation::Good
         : wide < 0.92 ? Evaluation::Bad
                       : Evaluation::Miss;
}

/// Plays the computer's next note into its score.
void PlayNote(RoomMember& computer, RandomSource& chance) {
  // A reference, so each note adds to the score that stays with the computer between samples.
  ScoreData& score = computer.LastScore;
  const Evaluation judgement = JudgementOf(computer.Skill, chance);
  // The combo moves before the points are counted, because this note is scored with the combo that
  // it makes.
  computer.Combo = IsConnected(judgement) ? computer.Combo + 1 : 0;
  // A computer whose life has run out plays on for a tenth of the points, as a player does.
  const float multiplier = score.Hp == 0 ? LiveCalculator::DeadScoreMultiplier : 1;
  score.Score += LiveCalculator::GetSingleTapScore(computer.BaseScore, computer.Combo, judgement, multiplier, 1);
  score.MaxCombo = std::max(score.MaxCombo, computer.Combo);
  switch (judgement) {
    case Evaluation::JustPerfect: ++score.JustPerfectCount; break;
    case Evaluation::Perfect: ++score.PerfectCount; break;
    case Evaluation::Great: ++score.GreatCount; break;
    case Evaluation::Good: ++score.GoodCount; break;
    case Evaluation::Bad: ++score.BadCount; break;
    default: ++score.MissCount; break;
  }
  // Damage comes after the points, so the note that empties the life still scores in full and the
  // next is the first to be reduced. A miss at 60 life leaves 0, not -20.
  const int damage = judgement == Evaluation::Bad ? BadDamage : judgement == Evaluation::Miss ? MissDamage : 0;
  score.Hp = std::max(0, score.Hp - damage);
  // PlayOwnNotes loops on this count, so each call must raise it by exactly one.
  ++computer.NotesPlayed;
}

// A random moment between the two numbers of seconds from now: 10 and 25 with a draw of 0.5 give
// 17.5 seconds.
DateTime After(Call& call, RandomSource& chance, double least, double most) {
  return call.Now().AddSeconds(least + (most - least) * chance.NextDouble());
}

/// A computer that is not yet in the room, or none when every one is.
std::optional<Account> FreeComputer(Call& call, const Room& room) {
  // Members marked as gone are compared too, so a computer account never gets a second seat beside
  // its old one.
  const auto computers = ComputerAccounts(call).Where([&](const Account& account) {
    return !room.Members.Any([&](const auto& member) { return member->AccountId == account.Id(); });
  });
  if (computers.IsEmpty()) return std::nullopt;
  return Rooms::Of(call).Chance.Pick(computers);
}

// Returns null when no computer is free, which ends the loop in FillWithComputers and makes
// Advance start the match with the members it has. Seat gets no peer here, where TakeSeat hands it
// the player's stream.
Ref<RoomMember> SeatComputer(Call& call, Room& room) {
  const auto computer = FreeComputer(call, room);
  if (!computer) return nullptr;
  RandomSource& chance = Rooms::Of(call).Chance;
  const auto member = Seat(call, room, computer->Id(), nullptr);
  member->Skill = chance.Range(0.55f, 0.95f);
  member->NextStampAt = After(call, chance, 1, 4);
  return member;
}

void SendStamp(Call& call, Room& room, RoomMember& computer) {
  RandomSource& chance = Rooms::Of(call).Chance;
  // Set before the check for stamps, so that a computer with nothing to send waits its 10 to 25
  // seconds too, instead of trying on each tick.
  computer.NextStampAt = After(call, chance, 10, 25);
  const auto stamps = StampMaster::GetList();
  if (stamps.IsEmpty()) return;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnReceiveStamp, computer.AccountId, chance.Pick(stamps)->Id));
}

void PickSong(Call& call, Room& room, RoomMember& computer) {
  RandomSource& chance = Rooms::Of(call).Chance;
  const auto songs = MusicMaster::Where([&](const auto& music) { return IsPickable(call, room, music->Id); });
  // The pick stays unset, so ActForComputer tries again on later ticks while the song pick lasts.
  if (songs.IsEmpty()) return;
  const bool isDelegation = chance.Value() < 0.2f;
  computer.Pick = MultiLiveSelectMusicInfo{computer.AccountId, chance.Pick(songs)->Id, isDelegation};
  Broadcast(room,
            BROADCAST(IMultiLiveHubReceiver, OnSelectMusic, computer.AccountId, computer.Pick->MusicId, isDelegation));
  // The same call that a player's SelectMusicAsync makes. Advance passes true instead, once the
  // time for picking has run out.
  TryBeginDifficultySelect(call, room, false);
}

void ChooseCharts(Call& call, Room& room, RoomMember& computer) {
  RandomSource& chance = Rooms::Of(call).Chance;
  computer.ChartIds = room.SortedMusicIds.Select([&](int musicId) {
    const auto charts = ChartMaster::Where(
        [musicId](const auto& chart) { return chart->MusicPrimaryKey == musicId && chart->IsValid(); });
    // The 0 holds the place of a song without a valid chart, so the list keeps one entry for each
    // song in their sorted order. An entry also keeps the list from being empty, which
    // ActForComputer reads as not chosen yet.
    return charts.IsEmpty() ? 0 : chance.Pick(charts)->Id;
  });
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnSelectDifficulty, computer.AccountId, computer.ChartIds));
  TryFinishDifficultySelect(call, room, false);
}

void SampleScore(Call& call, Room& room, RoomMember& computer) {
  // The division is by 1000.0 to keep the fraction: 500 milliseconds are 0.5 seconds, where whole
  // numbers would give 0 and a sample on each tick.
  computer.NextSampleAt = call.Now().AddSeconds(Rooms::Of(call).Timings.SampleMilliseconds / 1000.0);
  const int playedBefore = computer.NotesPlayed;
  const ScoreData score = PlayOwnNotes(call, room, computer, false);
  // Nothing is sent when no note came due since the last sample, as during the lead-in, when the
  // score has not changed.
  if (computer.NotesPlayed == playedBefore) return;
  Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnReceiveLiveInfo, computer.AccountId, score));
}

// Called for each present computer on each tick, so every action needs a guard that closes once it
// is done: the pick, the chart list and the fever flag for the single actions, and a later time
// for stamps and samples.
void ActForComputer(Call& call, Room& room, RoomMember& computer) {
  const DateTime now = call.Now();
  switch (room.Phase) {
    case RoomPhase::Waiting:
    case RoomPhase::Matched:
      if (now >= computer.NextStampAt) SendStamp(call, room, computer);
      return;
    case RoomPhase::MusicSelect:
      if (!computer.Pick && now >= computer.NextAction) PickSong(call, room, computer);
      return;
    case RoomPhase::DifficultySelect:
      // Until the step is told, the room is still in the pause after the song pick, and no chart
      // may be chosen, as SelectDifficultyAsync demands of players too.
      if (room.IsStepTold && computer.ChartIds.IsEmpty() && now >= computer.NextAction)
        ChooseCharts(call, room, computer);
      return;
    case RoomPhase::Live:
      // A computer with a result has finished, so it sends no more samples and no fever.
      if (computer.Result) return;
      if (now >= computer.NextSampleAt) SampleScore(call, room, computer);
      // A single battle has no fever to announce; SendFeverAvailableAsync refuses it for players
      // as well.
      if (!computer.IsFeverReady && room.Master->Type != LiveType::SingleBattle && now >= computer.FeverAt) {
        computer.IsFeverReady = true;
        Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnReceiveFeverAvailable, computer.AccountId));
        TellFeverIfAllReady(room);
      }
      return;
    default: return;
  }
}

/// When each computer acts in the step that the room has come to since the last one that they were given times in,
/// whether the room's clock or a member's call brought it there.
void Schedule(Call& call, Room& room) {
  // Times are drawn once for each step; drawing them on each tick would keep pushing them ahead of
  // the clock. The flag is compared along with the phase because DifficultySelect holds two steps,
  // the pause and the choice, and the times must count from the second.
  if (room.Phase == room.ScheduledPhase && room.IsStepTold == room.IsScheduledStepTold) return;
  room.ScheduledPhase = room.Phase;
  room.IsScheduledStepTold = room.IsStepTold;
  Rooms& rooms = Rooms::Of(call);
  RandomSource& chance = rooms.Chance;
  const double pick = rooms.Timings.MusicSelect;
  const double choice = rooms.Timings.DifficultySelect;
  for (const auto& member : room.Members) {
    if (!member->IsComputer()) continue;
    switch (room.Phase) {
      // With 30 seconds for the pick, each computer picks somewhere between 3 and 15 seconds in,
      // well before the deadline.
      case RoomPhase::MusicSelect: member->NextAction = After(call, chance, pick * 0.1, pick * 0.5); break;
      // The roulette plays on the clients before they choose.
      case RoomPhase::DifficultySelect: member->NextAction = After(call, chance, choice * 0.3, choice * 0.6); break;
      // A computer sends no start data, which is what sets this flag for a player, so it counts as
      // started at once.
      case RoomPhase::Starting: member->HasStarted = true; break;
      case RoomPhase::Live:
        member->NextSampleAt = call.Now();
        member->FeverAt = After(call, chance, 8, 20);
        break;
      default: break;
    }
  }
}

}  // namespace

// Sets a computer up for a new live. Its charts must be chosen already, since the note times and
// the base score come from them, and the counters must be cleared or PlayOwnNotes would go on from
// the last song.
void ReadyToPlay(Call& call, RoomMember& computer) {
  computer.NoteTimes = NoteTimesOf(call, computer.ChartIds);
  computer.NotesPlayed = computer.Combo = 0;
  computer.LastScore = {.Hp = LiveCalculator::DefaultHP};
  computer.BaseScore = 0;
  const auto account = call.FindAccount(computer.AccountId);
  // A missing account or main deck gives null here, which leaves the power at 0 and leads to the
  // fallback below.
  const auto deck = account ? account->User()->UserDecks.GetValueOrDefault(account->User()->MainDeckId) : nullptr;
  const auto charts = computer.ChartIds.Select([](int id) { return ChartMaster::GetOrDefault(id); });
  // An empty list or an unknown chart leaves the base score at 0, because the calculation below
  // needs every chart.
  if (charts.IsEmpty() || charts.Contains(nullptr)) return;
  // A deck that the masters cannot weigh plays as one of the power that the game's charts are made for.
  int power = 0;
  try {
    if (deck) power = CeilingOf(*account->User(), *deck).Power;
  } catch (const Error&) {
  }
  computer.BaseScore = LiveCalculator::GetBaseScore(power > 0 ? power : LiveCalculator::TargetDeckPower, charts,
                                                    NotesOf(computer.ChartIds));
}

// Plays the notes that have come due since the last call and returns the whole score so far. With
// isFinished set, the clock is ignored and all remaining notes are played at once.
ScoreData PlayOwnNotes(Call& call, const Room& room, RoomMember& computer, bool isFinished) {
  const int total = NotesOf(computer.ChartIds);
  int due = total;
  if (!isFinished) {
    // The song begins some seconds after the live does, so this is negative during the lead-in.
    const double songTime = (call.Now() - room.LiveStartedAt).TotalSeconds() - Rooms::Of(call).Timings.SongLeadIn;
    const auto& times = computer.NoteTimes;
    // The notes that the chart has reached by now, as a share of those that the counts hold.
    const double reached =
        times.Any() ? static_cast<double>(times.Count([&](float time) { return time <= songTime; })) / times.Count()
                    : songTime / AssumedSongSeconds;
    // If 75 of 300 note times have passed and the total is 320, 80 notes are due; without note
    // times, 30 seconds of the assumed 120 give the same 80. The clamp turns a negative lead-in
    // share into 0 and stops at the total when the song runs past the assumed length.
    due = static_cast<int>(std::clamp(std::floor(reached * total), 0.0, static_cast<double>(total)));
  }
  // Goes on from NotesPlayed, so no note is judged twice however often this is called, and a due
  // count that is not higher plays nothing.
  RandomSource& chance = Rooms::Of(call).Chance;
  while (computer.NotesPlayed < due) PlayNote(computer, chance);
  return computer.LastScore;
}

// Takes the note total from the same count that PlayOwnNotes plays up to, so the judgements of a
// finished score add up to it.
ClearRank ClearOf(const RoomMember& computer, const ScoreData& score) {
  return LiveCalculator::CalculateClearRank(score.Hp, score.MaxCombo, NotesOf(computer.ChartIds),
                                            score.GetEvaluationCounts(), false);
}

// Stops at a full room or when no computer is free, so seats may stay empty afterwards.
void FillWithComputers(Call& call, Room& room) {
  while (room.Members.Count() < Room::Seats && SeatComputer(call, room)) {
  }
}

// Only members still present count, computers among them, so one who left holds nobody up. Callers
// set the member's own flag first, or the last one ready would not be seen.
void TellFeverIfAllReady(Room& room) {
  const auto present = room.Present();
  if (present.All([](const auto& member) { return member->IsFeverReady; })) {
    Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnAllUserFeverAvailable));
  }
}

void Advance(Call& call, Room& room) {
  Rooms& rooms = Rooms::Of(call);
  const DateTime now = call.Now();
  Schedule(call, room);
  switch (room.Phase) {
    case RoomPhase::Waiting:
      // CreatePrivateRoomAsync opens a room before its creator sits in it. If the ticket is never
      // used, the room would stay open for good without this.
      if (room.Members.IsEmpty() && now >= room.CreatedAt.AddSeconds(rooms.Timings.TicketLife))
        return rooms.Close(&room);
      if (room.IsOpenToPublic() && room.Players().Any() && now >= room.PhaseEnds) {
        // Seats one computer and then waits again, so they arrive one after another: with a gap of
        // 2 seconds, at 0, 2 and 4. When the room is full or no computer is free, the match
        // begins.
        if (room.Members.Count() < Room::Seats && SeatComputer(call, room)) {
          room.PhaseEnds = now.AddSeconds(rooms.Timings.ComputerJoinGap);
        } else {
          room.Phase = RoomPhase::Matched;
          room.PhaseEnds = now.AddSeconds(rooms.Timings.MatchedPause);
        }
      }
      break;
    case RoomPhase::Matched:
      if (now >= room.PhaseEnds) BeginMusicSelect(call, room);
      break;
    case RoomPhase::MusicSelect:
      if (now >= room.PhaseEnds) TryBeginDifficultySelect(call, room, true);
      break;
    case RoomPhase::DifficultySelect:
      // This phase passes two deadlines. The first ends the pause and tells the members to choose;
      // the second, with the step told, ends the choosing.
      if (now < room.PhaseEnds) break;
      if (!room.IsStepTold) {
        TellDifficultySelect(call, room);
      } else {
        TryFinishDifficultySelect(call, room, true);
      }
      break;
    case RoomPhase::Starting:
      if (now >= room.PhaseEnds) TryBeginLive(call, room, true);
      break;
    case RoomPhase::Live:
      // Told once for each live, which the flag ensures across ticks. An event that the masters no
      // longer hold counts as closed. The live itself plays on until its own end below.
      if (room.EventId != 0 && !room.IsEventEndTold) {
        const auto event = Game::EventMaster::GetOrDefault(room.EventId);
        if (!event || now >= event->ReceptionCloseDate) {
          room.IsEventEndTold = true;
          Broadcast(room, BROADCAST(IMultiLiveHubReceiver, OnHandleError, ApiStatusCode::TermsNotValid));
        }
      }
      if (now >= room.PhaseEnds) TryEndLive(call, room, true);
      break;
    case RoomPhase::Closed:
      // A closed room is kept until its last player has left; computers do not hold it open.
      if (room.Players().IsEmpty()) rooms.Close(&room);
      return;
  }
  // The step above may have closed the room, and then no computer may act in it. The loop below
  // asks again after each computer, whose action can move the room on as well.
  if (!rooms.ByIdx.ContainsKey(room.Idx)) return;
  // The phase may have changed just now. Without new times the computers would compare the clock
  // with those of the last step, already past, and act at once.
  Schedule(call, room);
  for (const auto& member : room.Present()) {
    if (member->IsComputer()) ActForComputer(call, room, *member);
    if (!rooms.ByIdx.ContainsKey(room.Idx)) return;
  }
}

ON_EVERY_TICK(AdvanceRooms) {
  Rooms& rooms = Rooms::Of(call);
  if (rooms.ByIdx.IsEmpty()) return;
  for (const auto& room : rooms.ByIdx.Values()) {
    // Asks the table again for each room, so one that has closed since the pass began is not
    // advanced.
    if (rooms.ByIdx.ContainsKey(room->Idx)) Advance(call, *room);
  }
}

CONTROL_COMMAND(
    RoomsCommand,
    "rooms [timing NAME SECONDS | hurry [STEP] | stats | players COUNT ROOM | drop | key]: the open rooms; a "
    "step's length; every room's present wait, and its computers' thinking (in the live, their fever), over at the "
    "next tick (given a step such as MusicSelect or PickPause, only in the rooms at it); counts and memory; new "
    "accounts with public tickets; ends "
    "the stream "
    "of the account acted for, as a lost connection; the key of its private room") {
  Rooms& rooms = Rooms::Of(call);
  const std::string what = arguments.FirstOrDefault();
  if (what == "hurry") {
    // A journey's game runs on a clock of its own, faster than the server's. Given a step, only the rooms at that step
    // are hurried: a game in a window keeps the wall's time, and may find its room past that step already, where a
    // hurry would cut short the step after it. The pause before the difficulty select is told is a step of its own.
    const auto stepOf = [](const Room& room) -> std::string {
      switch (room.Phase) {
        case RoomPhase::Waiting: return "Waiting";
        case RoomPhase::Matched: return "Matched";
        case RoomPhase::MusicSelect: return "MusicSelect";
        case RoomPhase::DifficultySelect: return room.IsStepTold ? "DifficultySelect" : "PickPause";
        case RoomPhase::Starting: return "Starting";
        case RoomPhase::Live: return "Live";
        case RoomPhase::Closed: return "Closed";
      }
      return "";
    };
    const std::string only = arguments.Count() >= 2 ? arguments[1] : "";
    // Closed is a name that stepOf gives but that is not listed here, so asking for it is refused.
    const Array<std::string> steps = {"Waiting",          "Matched",  "MusicSelect", "PickPause",
                                      "DifficultySelect", "Starting", "Live"};
    if (arguments.Count() > 2 || (!only.empty() && !steps.Contains(only)))
      throw ArgumentError("hurry takes at most a step: " + Join(", ", steps) + ".");
    for (const auto& room : rooms.ByIdx.Values()) {
      if (!only.empty() && stepOf(*room) != only) continue;
      // Times given at the next tick would undo the hurry.
      Schedule(call, *room);
      if (room->Phase == RoomPhase::Waiting && room->IsOpenToPublic() && room->Players().Any()) {
        // Fills all seats in one go, where Advance would seat one computer at each gap. With the
        // deadline below set to now, the next tick begins the song pick.
        FillWithComputers(call, *room);
        room->Phase = RoomPhase::Matched;
      }
      // Players opening their live are waited for still.
      const bool isWaitingForPlayers = room->Phase == RoomPhase::Starting || room->Phase == RoomPhase::Live;
      // Deadlines are only ever brought forward; one that has passed already is left as it is.
      if (!isWaitingForPlayers && room->PhaseEnds > call.Now()) room->PhaseEnds = call.Now();
      for (const auto& member : room->Members) {
        if (!member->IsComputer()) continue;
        member->NextAction = call.Now();
        // What a computer waits for in the live is its fever.
        if (room->Phase == RoomPhase::Live) member->FeverAt = call.Now();
      }
    }
    return "ok";
  }
  if (what == "timing") {
    if (arguments.Count() != 3) throw ArgumentError("timing takes a name and seconds");
    const std::optional<double> parsed = TryParseDouble(arguments[2]);
    if (!parsed || *parsed < 0) throw ArgumentError(arguments[2] + " is no number of seconds");
    const double seconds = *parsed;
    RoomTimings& timings = rooms.Timings;
    // The pointers lead into the shared timings, so a write below takes effect for all rooms. A
    // PhaseEnds already set keeps its old time, and the new length counts from the next one
    // computed.
    const Map<std::string, double*> names = {{"FillAfter", &timings.FillAfter},
                                             {"ComputerJoinGap", &timings.ComputerJoinGap},
                                             {"MatchedPause", &timings.MatchedPause},
                                             {"MusicSelect", &timings.MusicSelect},
                                             {"Grace", &timings.Grace},
                                             {"PickPause", &timings.PickPause},
                                             {"DifficultySelect", &timings.DifficultySelect},
                                             {"StartWait", &timings.StartWait},
                                             {"LiveLimit", &timings.LiveLimit},
                                             {"SongLeadIn", &timings.SongLeadIn}};
    // Kept apart because it is a whole number and not a double. The value is taken as milliseconds
    // and loses its fraction: 250.7 becomes 250.
    if (arguments[1] == "SampleMilliseconds") {
      timings.SampleMilliseconds = static_cast<int>(seconds);
    } else if (double* const* slot = names.Find(arguments[1])) {
      **slot = seconds;
    } else {
      throw ArgumentError("The timings are " + Join(", ", names.Keys()) + " and SampleMilliseconds.");
    }
    return "ok";
  }
  if (what == "stats") {
    int members = 0;
    // Counts every seat taken, computers and members marked as gone included.
    for (const auto& room : rooms.ByIdx.Values()) members += room->Members.Count();
    return Format("rooms {0} members {1} rss {2}", rooms.ByIdx.Count(), members, ResidentKilobytes());
  }
  if (what == "players") {
    // New accounts with a ticket each for the public rooms of a kind, for a benchmark's hub clients.
    const std::optional<int> count = arguments.Count() == 3 ? TryParseInt(arguments[1]) : std::nullopt;
    const std::optional<int> roomId = arguments.Count() == 3 ? TryParseInt(arguments[2]) : std::nullopt;
    constexpr int MostPlayers = 2000;
    // With the wrong number of arguments both values stay empty, so this one check also covers
    // missing words, words that are no numbers and unknown room kinds.
    if (!count || !roomId || *count < 1 || *count > MostPlayers || !Game::MultiRoomMaster::ContainsKey(*roomId))
      throw ArgumentError("players takes a count up to 2000 and a room kind");
    const auto stamps = StampMaster::GetList();
    // The reply opens with a stamp id that the clients can send, or 0 when there is none, and then
    // has one line for each account: its id and its ticket in hex.
    std::string reply = Format("stamp {0}\n", stamps.Any() ? stamps.First()->Id : 0);
    for (int i = 0; i < *count; ++i) {
      const Account account = CreateAccount(call);
      // The event is 0, so these tickets lead only to rooms without an event, as
      // JoinPublicRoomAsync matches both the kind and the event.
      const Bytes token = rooms.IssueTicket(call, {account.Id(), TicketKind::Public, *roomId, 0});
      reply += Format("{0} {1}\n", account.Id(), ToHex(token));
    }
    return reply;
  }
  if (what == "drop" || what == "key") {
    const std::int64_t accountId = call.LastSignedIn().Id();
    for (const auto& room : rooms.ByIdx.Values()) {
      for (const auto& member : room->Members) {
        // A member who left during a live can still be listed, so only a seat that the account
        // holds now will do.
        if (member->AccountId != accountId || member->IsGone) continue;
        if (what == "key") return room->Private ? std::string(room->Private->Key) : "";
        // Only the stream is ended here; the handler that TakeSeat put on it then makes the member
        // leave, just as when a connection is lost.
        member->Peer->Disconnect();
        return "dropped";
      }
    }
    throw ArgumentError("That account sits in no room.");
  }
  // Any other first word, or none, comes here and lists the rooms, one line each, with the phase
  // as its number.
  std::string reply;
  for (const auto& room : rooms.ByIdx.Values()) {
    reply += Format("room {0} kind {1} {2} phase {3}:", room->Idx, room->Master->Id,
                    room->Private ? "private" : "public", static_cast<int>(room->Phase));
    for (const auto& member : room->Members) {
      reply += Format(" {0}{1}{2}{3}", member->AccountId, member->IsComputer() ? "(computer)" : "",
                      member->HasStarted && !member->IsComputer() ? "(started)" : "", member->IsGone ? "(gone)" : "");
    }
    reply += "\n";
  }
  return reply;
}

}  // namespace DevServer
