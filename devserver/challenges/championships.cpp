#include "devserver/challenges/championships.h"

#include "devserver/challenges/challenge_plays.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/live/live_records.h"
#include "devserver/story/episode_conditions.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/championship_service.h"

namespace DevServer {

/// A player's plays of one set list.
struct ChampionshipSetlistRecord : RefCounted {
  /// The game day that `PlayCount` counts.
  DateTime PlayDay;
  int PlayCount = 0;
  int HighScore = 0;
  DateTime HighScoreAt;
  Array<int> EvaluationCounts;
  RECORD(ChampionshipSetlistRecord, PlayDay, PlayCount, HighScore, HighScoreAt, EvaluationCounts);
};

/// How the player stands in every championship.
struct Championships : RefCounted {
  /// Championship id to the league chosen, once and for good.
  Map<int, int> Leagues;
  /// Championship id to the entry id handed to the player, and whether the entry page has taken it.
  Map<int, std::string> EntryIds;
  Array<int> Entered;
  Map<int, Ref<ChampionshipSetlistRecord>> Setlists;
  std::int64_t LastPlayId = 0;
  Ref<ChallengePlay> Current;
  /// How many lives have been finished, each counted once.
  int FinishedCount = 0;
  RECORD(Championships, Leagues, EntryIds, Entered, Setlists, LastPlayId, Current, FinishedCount);
};

DEFINE_RECORD(ChampionshipSetlistRecord);
DEFINE_RECORD(Championships);

/// One player's place in a group: the name that the player's start handed out, and the stream that joined with it.
/// The name is the player's own, so that a second stream of the same start takes the place of the first rather than
/// a place of its own, and a name given up by a later start joins nothing.
struct SyncSeat {
  std::int64_t AccountId = 0;
  std::string Name;
  Ref<HubPeer> Peer;
};

/// The players whose championship lives start together. Those who start the same set list within `FillAfter` of the
/// group's opening share it; when the time is up, computers take the places left and the group is released.
struct SyncGroup : RefCounted {
  int SetlistId = 0;
  int Target = 0;
  DateTime FillAt;
  /// The accounts placed in it by their starts.
  Array<SyncSeat> Seats;
  int Computers = 0;
  bool IsReleased = false;
  DateTime ReleasedAt;

  SyncSeat* SeatNamed(const std::string& name) {
    const int index = Seats.FindIndex([&](const SyncSeat& seat) { return seat.Name == name; });
    return index >= 0 ? &Seats[index] : nullptr;
  }
  int Joined() const {
    return Seats.Count([](const SyncSeat& seat) { return seat.Peer != nullptr; });
  }
  int Count() const { return Joined() + Computers; }
  void TellCount() const {
    for (const auto& seat : Seats) {
      if (seat.Peer) seat.Peer->Send(BROADCAST(ISyncHubReceiver, OnJoin, Count()));
    }
  }
};

struct SyncGroups {
  Array<Ref<SyncGroup>> Groups;
  /// By the name of each place. A name is handed only to the player placed there, so it is what lets a stream join.
  Map<std::string, Ref<SyncGroup>> BySeat;
  /// Seconds that a group waits for players before computers fill it.
  double FillAfter = 60;
  int Target = 2;
};

namespace {

SyncGroups& GroupsOf(Call& call) { return call.Host.Transient<SyncGroups>(); }

Ref<ChampionshipMaster> ChampionshipInTerm(const Call& call, Ref<ChampionshipMaster> championship) {
  Require(championship != nullptr);
  Require(championship->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  return championship;
}

Ref<ChampionshipSetlistRecord> RecordOf(const Call& call, Championships& state, int setlistId) {
  Ref<ChampionshipSetlistRecord>& record = state.Setlists.GetOrAdd(setlistId);
  if (!record) record = New<ChampionshipSetlistRecord>();
  if (record->PlayDay != call.Today()) {
    record->PlayDay = call.Today();
    record->PlayCount = 0;
  }
  return record;
}

Array<Ref<ChampionshipSetlistMaster>> SetlistsOf(int leagueId) {
  return ChampionshipSetlistMaster::Where([&](const auto& setlist) { return setlist->LeaguePrimaryKey == leagueId; });
}

/// The sum of the player's best scores of a league's set lists, and when the last of them was set.
std::pair<int, DateTime> TotalOf(const Championships& state, int leagueId) {
  int total = 0;
  DateTime latest;
  for (const auto& setlist : SetlistsOf(leagueId)) {
    const auto record = state.Setlists.GetValueOrDefault(setlist->Id);
    if (!record || record->HighScore <= 0) continue;
    total += record->HighScore;
    latest = std::max(latest, record->HighScoreAt);
  }
  return {total, latest};
}

/// The league's other entrants that the server makes up, so that a ranking has a field: scores a little under the
/// best that each set list allows, set at moments of the championship's first day.
Array<std::pair<int, DateTime>> GeneratedEntries(const ChampionshipLeagueMaster& league) {
  constexpr int Entrants = 12;
  const int setlists = std::max(1, SetlistsOf(league.Id).Count());
  RandomSource chance(static_cast<std::uint64_t>(league.Id) * 7919 + 17);
  Array<std::pair<int, DateTime>> entries;
  const DateTime start = league.Championship()->StartDate;
  for (int i = 0; i < Entrants; ++i) {
    const double share = 0.985 - 0.2 * std::sqrt(static_cast<double>(i) / Entrants) - 0.01 * chance.NextDouble();
    entries.Add({static_cast<int>(1'000'000 * share) * setlists, start.AddMinutes(30 + 47 * i)});
  }
  return entries;
}

/// A place for this player in the group still open for the set list, or in a new one; its name is the player's to join
/// with.
std::string PlaceInGroup(Call& call, std::int64_t accountId, int setlistId) {
  SyncGroups& groups = GroupsOf(call);
  // A player is in one group at a time: a start gives up the place of an earlier one still waiting, and the stream
  // that joined with it, so that it counts no more.
  for (const auto& group : groups.Groups) {
    if (group->IsReleased) continue;
    const int index = group->Seats.FindIndex([&](const SyncSeat& seat) { return seat.AccountId == accountId; });
    if (index < 0) continue;
    const SyncSeat left = group->Seats.RemoveAt(index);
    groups.BySeat.Remove(left.Name);
    if (left.Peer) {
      left.Peer->Disconnect();
      group->TellCount();
    }
  }
  Ref<SyncGroup> group = groups.Groups.FirstOrDefault([&](const Ref<SyncGroup>& open) {
    return !open->IsReleased && open->SetlistId == setlistId && open->Seats.Count() < open->Target;
  });
  if (!group) {
    group = groups.Groups.Add(New<SyncGroup>());
    group->SetlistId = setlistId;
    group->Target = groups.Target;
    group->FillAt = call.Now().AddSeconds(groups.FillAfter);
  }
  const std::string name = ToBase64Url(SecureRandomBytes(18));
  group->Seats.Add({.AccountId = accountId, .Name = name});
  groups.BySeat.Set(name, group);
  return name;
}

void Release(Call& call, SyncGroup& group) {
  group.IsReleased = true;
  group.ReleasedAt = call.Now();
}

/// Computers take the places that nobody came for.
void Fill(Call& call, SyncGroup& group) {
  group.Computers = std::max(0, group.Target - group.Joined());
  Release(call, group);
  group.TellCount();
}

/// The entry page's answer to an entry id: the account whose id it is, entered in that championship.
std::string Enter(Call& call, int championshipId, const std::string& entryId) {
  const auto championship = ChampionshipMaster::GetOrDefault(championshipId);
  Require(championship && championship->CanEntry && championship->IsValidTerm(call.Now()),
          ApiStatusCode::TermsNotValid);
  for (const Account& account : call.AllAccounts()) {
    const auto state = account.Get<Championships>();
    const std::string* issued = state->EntryIds.Find(championshipId);
    if (!issued || entryId.empty() || *issued != entryId) continue;
    if (!state->Entered.Contains(championshipId)) state->Entered.Add(championshipId);
    return account.User()->Profile->Nickname;
  }
  Refuse(ApiStatusCode::ConditionNotSatisfied);
}

}  // namespace

HANDLE(IChampionshipService, GetStatusAsync, int championshipId) {
  const auto championship = ChampionshipMaster::GetOrDefault(championshipId);
  Require(championship != nullptr);
  const auto state = call.Me().Get<Championships>();
  const int leagueId = state->Leagues.GetValueOrDefault(championshipId);
  return std::pair<int, int>{leagueId, leagueId > 0 ? TotalOf(*state, leagueId).first : 0};
}

/// Once and for good: a second choice is refused, as is a league whose conditions the player does not meet.
HANDLE(IChampionshipService, SelectLeagueAsync, int leagueId) {
  const auto league = ChampionshipLeagueMaster::GetOrDefault(leagueId);
  Require(league != nullptr);
  const auto championship = ChampionshipInTerm(call, league->Championship());
  Require(championship->CanEntry, ApiStatusCode::ConditionNotSatisfied);
  const Account me = call.Me();
  for (const auto& condition : championship->Conditions()) {
    Require(Meets(*me.User(), *condition, 0), ApiStatusCode::ConditionNotSatisfied);
  }
  const auto state = me.Get<Championships>();
  Require(!state->Leagues.ContainsKey(championship->Id), ApiStatusCode::LimitExceed);
  state->Leagues.Set(championship->Id, leagueId);
}

/// The same entry id each time it is asked for, made from the system's secure source on first use.
HANDLE(IChampionshipService, GetEntryTokenAsync, int championshipId) {
  const auto championship = ChampionshipMaster::GetOrDefault(championshipId);
  Require(championship && championship->CanEntry);
  const auto state = call.Me().Get<Championships>();
  std::string& entryId = state->EntryIds.GetOrAdd(championshipId);
  if (entryId.empty()) {
    static constexpr std::string_view Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    for (const auto byte : SecureRandomBytes(12)) entryId += Letters[static_cast<unsigned char>(byte) % Letters.size()];
  }
  return NullableString(entryId);
}

/// Only the league that the player has chosen.
HANDLE(IChampionshipService, GetSetlistStatusesAsync, int leagueId) {
  const auto league = ChampionshipLeagueMaster::GetOrDefault(leagueId);
  Require(league != nullptr);
  ChampionshipInTerm(call, league->Championship());
  const auto state = call.Me().Get<Championships>();
  Require(state->Leagues.GetValueOrDefault(league->ChampionshipPrimaryKey) == leagueId);
  return SetlistsOf(leagueId).Select([&](const auto& setlist) {
    const auto record = RecordOf(call, *state, setlist->Id);
    const auto status = New<ChampionshipSetlistStatus>();
    status->Id = setlist->Id;
    status->TodayPlayCount = record->PlayCount;
    status->HighScore = record->HighScore;
    status->EvaluationCounts = record->EvaluationCounts;
    return status;
  });
}

/// A start uses one of the day's plays, whether the live is finished or not, and places the player in a group.
HANDLE(IChampionshipService, StartAsync, int setlistId) {
  const auto setlist = ChampionshipSetlistMaster::GetOrDefault(setlistId);
  Require(setlist != nullptr && setlist->Charts.Any());
  const auto league = setlist->League();
  ChampionshipInTerm(call, league->Championship());
  const Account me = call.Me();
  const auto state = me.Get<Championships>();
  Require(state->Leagues.GetValueOrDefault(league->ChampionshipPrimaryKey) == league->Id,
          ApiStatusCode::ConditionNotSatisfied);
  const auto record = RecordOf(call, *state, setlistId);
  Require(record->PlayCount < setlist->DayLimit, ApiStatusCode::DailyLimitExceed);
  for (const int chartId : setlist->Charts) {
    const auto chart = ChartMaster::GetOrDefault(chartId);
    Require(chart && chart->IsValid());
  }
  record->PlayCount++;
  const auto play = OpenPlay(state->LastPlayId, state->Current, setlistId);

  const auto sync = New<SyncServerInfo>();
  sync->RoomServerUrl = call.Host.RpcAddress();
  sync->GroupName = PlaceInGroup(call, me.Id(), setlistId);
  sync->TargetCount = GroupsOf(call).BySeat[sync->GroupName]->Target;
  return std::pair<std::int64_t, Ref<SyncServerInfo>>{play->PlayId, sync};
}

/// Once for each start. The best technical score of the set list is kept with its judgements and its moment.
HANDLE(IChampionshipService, FinishAsync, Ref<LiveFinishRequest> request) {
  Require(request != nullptr);
  const Account me = call.Me();
  const auto state = me.Get<Championships>();
  const auto play = PlayToFinish(state->Current, request->PlayIdx);
  const auto setlist = ChampionshipSetlistMaster::Get(play->TargetId);
  ChampionshipInTerm(call, setlist->League()->Championship());

  // The start names no deck, so any of the player's may have played; a championship fires no skills, but the deck's
  // passives raise each note's points.
  const auto user = me.User();
  DeckCeiling most;
  for (const auto& deck : user->UserDecks.Values()) {
    const DeckCeiling ceiling = CeilingOf(*user, *deck);
    most.Power = std::max(most.Power, ceiling.Power);
    most.PassiveMultiplier = std::max(most.PassiveMultiplier, ceiling.PassiveMultiplier);
  }
  const auto live = New<LiveStartRequest>();
  live->SetChartIds(setlist->Charts);
  const JudgedPlay judged(*live, request, most.Power, most.PassiveMultiplier, ReadChartNotes(call, *live));
  play->IsFinished = true;
  ++state->FinishedCount;

  const auto record = RecordOf(call, *state, setlist->Id);
  if (judged.TechnicalScore > record->HighScore) {
    record->HighScore = judged.TechnicalScore;
    record->HighScoreAt = call.Now();
    record->EvaluationCounts = request->ScoreData.GetEvaluationCounts();
  }
}

/// Each league's entries, best first: the made-up field and every player who has chosen the league and scored in it.
HANDLE(IChampionshipService, GetRankingAsync, int championshipId) {
  const auto championship = ChampionshipMaster::GetOrDefault(championshipId);
  Require(championship != nullptr);
  Map<int, Array<std::pair<int, DateTime>>> ranking;
  const auto leagues = ChampionshipLeagueMaster::Where(
      [&](const auto& league) { return league->ChampionshipPrimaryKey == championshipId; });
  for (const auto& league : leagues) ranking.Set(league->Id, GeneratedEntries(*league));
  for (const Account& account : call.AllAccounts()) {
    const auto state = account.Get<Championships>();
    const int leagueId = state->Leagues.GetValueOrDefault(championshipId);
    if (!ranking.ContainsKey(leagueId)) continue;
    const auto total = TotalOf(*state, leagueId);
    if (total.first > 0) ranking.At(leagueId).Add(total);
  }
  for (auto& [league, entries] : ranking) {
    entries.Sort(
        [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    entries = entries.Take(championship->MaxRankingNumber);
  }
  return ranking;
}

Set<int> ChampionshipSongs(const Account& account) {
  Set<int> songs;
  for (const auto& [setlistId, record] : account.Get<Championships>()->Setlists) {
    // Looking at the set lists makes records too; a finished play has left a score.
    const auto setlist = ChampionshipSetlistMaster::GetOrDefault(setlistId);
    if (!setlist || record->HighScore <= 0) continue;
    for (const int chartId : setlist->Charts) {
      if (const auto chart = ChartMaster::GetOrDefault(chartId)) songs.Add(chart->MusicPrimaryKey);
    }
  }
  return songs;
}

/// A stream takes the place whose name it gives. A second stream with the same name, such as the player's client
/// joining again before the server has seen the first one go, takes the place over and the first is let go: one
/// player is one member.
HANDLE(ISyncHub, JoinAsync, NullableString groupName) {
  const std::string name(groupName);
  const auto group = GroupsOf(call).BySeat.GetValueOrDefault(name);
  Require(group != nullptr);
  SyncSeat* seat = group->SeatNamed(name);
  Require(seat != nullptr && seat->Peer != call.Client->Peer);
  if (seat->Peer) seat->Peer->Disconnect();
  seat->Peer = call.Client->Peer;
  call.Client->OnDisconnected = [group, name, peer = call.Client->Peer](Call&) {
    SyncSeat* left = group->SeatNamed(name);
    if (!group->IsReleased && left && left->Peer == peer) left->Peer = nullptr;
  };
  if (!group->IsReleased && group->Count() >= group->Target) Release(call, *group);
  group->TellCount();
}

/// Fills the groups whose wait is over with computers, and forgets released groups after a while.
ON_EVERY_TICK(FillSyncGroups) {
  SyncGroups& groups = GroupsOf(call);
  for (const auto& group : groups.Groups) {
    if (!group->IsReleased && group->FillAt <= call.Now()) Fill(call, *group);
  }
  const auto isOver = [&](const Ref<SyncGroup>& group) {
    return group->IsReleased && group->ReleasedAt.AddMinutes(10) < call.Now();
  };
  groups.BySeat.RemoveAll([&](const auto& entry) { return isOver(entry.Value); });
  groups.Groups.RemoveAll(isOver);
}

CONTROL_COMMAND(
    ChampionshipGroups,
    "championship hurry|groups|reset-plays|finished|fill-after SECONDS|target COUNT|league LEAGUE|"
    "enter CHAMPIONSHIP ENTRYID|entry-id CHAMPIONSHIP (finished: how many of the last signed-in player's lives were "
    "counted)") {
  Require(arguments.Any());
  SyncGroups& groups = GroupsOf(call);
  if (arguments[0] == "hurry") {
    int filled = 0;
    for (const auto& group : groups.Groups) {
      if (group->IsReleased) continue;
      Fill(call, *group);
      ++filled;
    }
    return ToString(filled);
  }
  if (arguments[0] == "finished") return ToString(call.LastSignedIn().Get<Championships>()->FinishedCount);
  if (arguments[0] == "reset-plays") {
    for (const auto& record : call.LastSignedIn().Get<Championships>()->Setlists.Values()) record->PlayCount = 0;
    return "";
  }
  if (arguments[0] == "groups") {
    return Join(", ", groups.Groups.Select([](const Ref<SyncGroup>& group) {
      return Format("{0}: {1}/{2}{3}", group->SetlistId, group->Count(), group->Target,
                    group->IsReleased ? " released" : "");
    }));
  }
  Require(arguments.Count() >= 2);
  if (arguments[0] == "fill-after") {
    groups.FillAfter = ParseInt(arguments[1]);
    return "";
  }
  if (arguments[0] == "target") {
    groups.Target = std::max(1, ParseInt(arguments[1]));
    return "";
  }
  if (arguments[0] == "league") {
    // 0 forgets every choice, so that the player chooses again.
    const auto state = call.LastSignedIn().Get<Championships>();
    if (arguments[1] == "0") {
      state->Leagues.Clear();
    } else {
      const auto league = ChampionshipLeagueMaster::Get(ParseInt(arguments[1]));
      state->Leagues.Set(league->ChampionshipPrimaryKey, league->Id);
    }
    return "";
  }
  if (arguments[0] == "entry-id") {
    return call.LastSignedIn().Get<Championships>()->EntryIds.GetValueOrDefault(ParseInt(arguments[1]));
  }
  Require(arguments[0] == "enter" && arguments.Count() == 3);
  return Enter(call, ParseInt(arguments[1]), arguments[2]);
}

/// The championship's own page, which its notice links to: what it is, its leagues and its days, and the way to enter.
ACCOUNT_PAGE(ChampionshipPage, "championship") {
  const int championshipId = TryParseInt(query.GetValueOrDefault("championship")).value_or(0);
  const auto championship = ChampionshipMaster::GetOrDefault(championshipId);
  Require(championship != nullptr, ApiStatusCode::TermsNotValid);
  const auto paragraphs = [](const std::string& text) {
    return "<p>" + Replace(HtmlEscape(text), "\n", "<br>") + "</p>";
  };
  std::string leagues;
  for (const auto& league : ChampionshipLeagueMaster::GetList()) {
    if (league->ChampionshipPrimaryKey == championshipId) leagues += "<li>" + HtmlEscape(league->Name) + "</li>";
  }
  const std::string entry =
      championship->CanEntry
          ? Format("<p>{0}</p><p><a href=\"championship-entry?championship={1}\">エントリーページへ</a></p>",
                   HtmlEscape(championship->EntryDescription), championshipId)
          : "";
  return {200, Format(R"(<!doctype html><html lang="ja"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>{0}</title>
<style>body{{font-family:sans-serif;background:#15162b;color:#fff;margin:0;padding:6vh 8vw;line-height:1.7}}
main{{max-width:720px;margin:auto}}section{{background:#24264a;border-radius:16px;padding:20px 28px;margin:20px 0}}
a{{color:#27e0f5}}</style></head><body><main><h1>{0}</h1>
<section>{1}<p>開催期間：{2} ～ {3}</p></section>
<section><h2>リーグ</h2><ul>{4}</ul>{5}</section><section><h2>スケジュール</h2>{6}{7}</section></main></body></html>)",
                      HtmlEscape(championship->Name), paragraphs(championship->Summary),
                      championship->StartDate.ToString("yyyy/MM/dd HH:mm"),
                      championship->EndDate.ToString("yyyy/MM/dd HH:mm"), leagues,
                      paragraphs(championship->LeagueSummary), paragraphs(championship->Schedule), entry)};
}

/// The championship's entry page, outside the game: the player pastes the entry id that the game showed.
ACCOUNT_PAGE(ChampionshipEntryPage, "championship-entry") {
  const int championshipId = TryParseInt(query.GetValueOrDefault("championship")).value_or(0);
  const auto championship = ChampionshipMaster::GetOrDefault(championshipId);
  Require(championship && championship->CanEntry, ApiStatusCode::TermsNotValid);
  return {200, Format(R"(<!doctype html><html lang="ja"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>{0} エントリー</title>
<style>body{{font-family:sans-serif;background:#15162b;color:#fff;display:flex;justify-content:center;padding-top:12vh}}
form{{background:#24264a;padding:32px 40px;border-radius:16px;min-width:340px}}h1{{font-size:24px}}
input,button{{font-size:18px;padding:10px;width:100%;box-sizing:border-box;margin-top:12px}}
button{{background:#e3642d;color:#fff;border:0;border-radius:8px}}</style></head>
<body><form action="/pages/championship-entry-answer" method="get"><h1>{0} エントリー</h1>
<p>ゲームに表示されたエントリーIDを貼り付けてください。</p>
<input type="hidden" name="championship" value="{1}"><label>エントリーID<input name="entry" required autofocus></label>
<button type="submit">エントリーする</button></form></body></html>)",
                      HtmlEscape(championship->Name), championshipId)};
}

ACCOUNT_PAGE(ChampionshipEntryAnswerPage, "championship-entry-answer") {
  const int championshipId = TryParseInt(query.GetValueOrDefault("championship")).value_or(0);
  const std::string name = Enter(call, championshipId, Trim(query.GetValueOrDefault("entry")));
  return {200, Format(R"(<!doctype html><html lang="ja"><head><meta charset="utf-8"><title>エントリー完了</title></head>
<body style="font-family:sans-serif;background:#15162b;color:#fff;text-align:center;padding-top:12vh">
<h1>エントリーが完了しました</h1><p>{0} さん、ゲームに戻って課題曲に挑戦しましょう。</p></body></html>)",
                      HtmlEscape(name))};
}

}  // namespace DevServer
