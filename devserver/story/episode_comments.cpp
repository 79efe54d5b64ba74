// The comment boards of the stories: one comment a player on each board, paged and sorted for every reader, with
// likes, reports, the author's deletion and the pause in writing that a deletion or a run of reports brings.

#include "devserver/accounts/new_account.h"
#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "shared/services/episode_service.h"

namespace DevServer {
namespace {

// One reader's report of one comment. Report refuses a second from the same reader, so the length
// of a comment's report list is the number of readers who reported it.
struct CommentReport : RefCounted {
  std::int64_t ReporterId = 0;
  EpisodeCommentReportCategory Category{};
  NullableString Text;
  DateTime At;
  RECORD(CommentReport, ReporterId, Category, Text, At);
};

struct BoardComment : RefCounted {
  std::int64_t CommentId = 0;
  std::int64_t AuthorId = 0;
  /// Readers who stand in for the crowd have no account; their profile is kept here.
  Ref<UserProfile> StandIn;
  NullableString Comment;
  // Kept as a percentage, so three stars are 60. Stars turns it back for the control commands.
  int Rating = 0;
  bool IsSpoiler = false;
  DateTime CreatedAt;
  // Ids rather than a count, so that a second like can be refused and comment-undo can take one
  // player's like back.
  Array<std::int64_t> Likers;
  Array<Ref<CommentReport>> Reports;
  RECORD(BoardComment, CommentId, AuthorId, StandIn, Comment, Rating, IsSpoiler, CreatedAt, Likers, Reports);

  bool IsReportedBy(std::int64_t id) const {
    return Reports.Any([id](const Ref<CommentReport>& report) { return report->ReporterId == id; });
  }
};

struct CommentBoard : RefCounted {
  // In the order of adding, not of display; Ordered sorts them for a reader. AddComment does not
  // look for an earlier comment by the same author, so Write must do so first.
  Array<Ref<BoardComment>> Comments;
  /// Until when each player may not write here: after deleting a comment, or after one was reported too often.
  Map<std::int64_t, DateTime> QuietUntil;
  RECORD(CommentBoard, Comments, QuietUntil);
};

// The boards are shared by the whole server through call.Common, not kept in an account. Reach
// them through Boards, which fills in the first comments before anyone reads or writes.
struct CommentBoards : RefCounted {
  /// By "category/subcategory/target".
  Map<std::string, Ref<CommentBoard>> Boards;
  // One counter for all boards, raised before use, so the first comment gets 1 and a deleted
  // comment's id is not given out again. Ordered relies on the ids being unique.
  std::int64_t LastCommentId = 0;
  bool Seeded = false;
  RECORD(CommentBoards, Boards, LastCommentId, Seeded);
};

}  // namespace

DEFINE_RECORD(CommentReport);
DEFINE_RECORD(BoardComment);
DEFINE_RECORD(CommentBoard);
DEFINE_RECORD(CommentBoards);

namespace {

/// Stand-in readers' ids lie far above any account's.
constexpr std::int64_t StandInIdBase = 9'000'000'000;

// GetCommentInfoAsync splits this name at the slashes and reads the three numbers back, so the
// order of the parts and the separator must change in both places together.
std::string BoardName(const EpisodeCommentCommonRequest& key) {
  return Format("{0}/{1}/{2}", ToInt(key.Category), key.SubCategory, key.TargetId);
}

/// Whether the key names a story line that the master tables have.
bool IsKnownBoard(const EpisodeCommentCommonRequest& key) {
  switch (key.Category) {
    case EpisodeCommentCategory::UnitEpisode:
      return UnitEpisodeMaster::Any([&](const auto& chapter) {
        return chapter->Season == key.SubCategory && chapter->Unit()->Id == key.TargetId;
      });
    // The subcategory must match the event's own episode type. An event therefore has one valid
    // key, and its comments cannot be spread over several boards.
    case EpisodeCommentCategory::EventEpisode: {
      const auto event = EventMaster::GetOrDefault(key.TargetId);
      return event && ToInt(event->EpisodeType) == key.SubCategory;
    }
    case EpisodeCommentCategory::CardEpisode:
      // Cards and characters have no subcategories. Taking another number here would open a second
      // board for the same card.
      return key.SubCategory == 0 && CardMaster::ContainsKey(key.TargetId);
    case EpisodeCommentCategory::CharacterEpisode:
      return key.SubCategory == 0 && CharacterMaster::ContainsKey(key.TargetId);
  }
  // Reached by a category number outside the enum, which a control command can produce because
  // KeyAt casts whatever number it is given.
  return false;
}

Ref<EpisodeCommentCommonRequest> KeyOf(EpisodeCommentCategory category, int subCategory, int targetId) {
  const auto key = New<EpisodeCommentCommonRequest>();
  key->Category = category;
  key->SubCategory = subCategory;
  key->TargetId = targetId;
  return key;
}

/// A rating is a percentage of the full one, 20 for each star.
int Stars(int rating) { return rating / 20; }

// Accepts 20, 40, 60 and so on up to the configured limit. 0 is refused, and so is 50, as 50 % 20
// leaves 10. This keeps the division in Stars exact, so a rating survives the way through Stars
// and AddComment unchanged: 60 becomes 3 and then 60 again.
bool IsRating(int rating) {
  return rating % 20 == 0 && rating >= 20 && rating <= GetValue(CommonValueType::EpisodeCommentRatingLimit);
}

// Adds without any check; rating, text, pauses and an earlier comment are the caller's concern.
// Takes stars from 1 up, not the percentage that requests carry, and `boards` must be the store
// that holds `board`, or the ids would come from another counter.
Ref<BoardComment> AddComment(Ref<CommentBoards> boards, Ref<CommentBoard> board, std::int64_t authorId,
                             std::string text, int stars, bool isSpoiler, DateTime at) {
  const auto comment = board->Comments.Add(New<BoardComment>());
  comment->CommentId = ++boards->LastCommentId;
  comment->AuthorId = authorId;
  comment->Comment = std::move(text);
  comment->Rating = stars * 20;
  comment->IsSpoiler = isSpoiler;
  comment->CreatedAt = at;
  return comment;
}

struct Seed {
  int Stars;
  bool IsSpoiler;
  const char* Text;
};

/// What the computer players, and then a crowd of readers, thought of Luminarie's first season.
const Seed Seeds[] = {
    {5, false, "なつの「四人だけのリズム」の話で泣きました。"},
    {4, false, "雨の商店街の回、BGMと雨音が合っていて好き。"},
    {5, true, "屋上の約束、まさかあの二人が……！ 最後の一言で全部つながった。"},
    {3, false, "照明の話、もう少しこよりの出番がほしかった。"},
    {5, false, "<b>太字</b>で書いても太字にならないのが正しい。"},
    {4, false, "ユニット結成までの流れがていねいで読みやすかったです。最初はばらばらだった四人が、商店街の雨の夜を越えて、"
               "屋上でひとつの音を見つけるまで。読み終わってからもう一度第1話を読み返すと、ひまりの最初の一言の意味が"
               "まるで違って聞こえました。"},
    {5, false, "ひまりの台詞、何回読み返しても元気が出る。"},
    {2, false, "ちょっと展開が早い気がしました。"},
    {4, true, "第6話のラスト、ステージの正体にびっくり。"},
    {5, false, "ミオリのツッコミが毎回最高"},
    {3, false, "続きが気になるところで終わった…"},
    {4, false, "クラブの夜の描写がきれい。"},
    {5, false, "初ライブの回は何度でも見たい！"},
    {1, false, "音が少し大きすぎたかも。"},
    {4, false, "四人の関係がだんだん変わっていくのがいい。"},
    {5, false, "なつ推しになりました。"},
    {3, false, "商店街の人たちもいいキャラしてる。"},
    {4, false, "次のシーズンも楽しみにしてます！"},
    {5, false, "この物語のためにゲームを始めてよかった。"},
    {2, false, "もう少しライブシーンがほしい"},
    {4, false, "こよりとひまりの掛け合いが好き。"},
    {5, false, "最終話の余韻がすごい。"},
    {3, false, "途中で読むのをやめられなかった。"},
    {4, false, "屋上の場面の背景がきれいでした。"},
    {5, false, "全員好きになった。"},
    {4, false, "また最初から読み直します。"},
};

/// A reader without an account, named and pictured from the card list.
Ref<UserProfile> StandInProfile(std::int64_t id, int index) {
  const auto profile = New<UserProfile>();
  profile->Id = id;
  profile->Nickname = Format("読者{0:0000}", index + 1);
  // Levels run from 1 to 80 and start over: index 79 gives 80, index 80 gives 1.
  profile->Level = Level::Create(1 + index % 80);
  const auto cards = CardMaster::GetList();
  // The check also guards the remainder, which would divide by zero on an empty card list. Without
  // cards the profile simply has no card set.
  if (cards.Any()) profile->ProfileCard = Card::CreateMinimumCard(cards[index % cards.Count()]->Id, CardIllustType{});
  return profile;
}

void AddStandIns(Call& call, Ref<CommentBoards> boards, Ref<CommentBoard> board, int count,
                 std::function<Seed(int)> seedOf) {
  const int first = board->Comments.Count([](const auto& comment) { return comment->StandIn != nullptr; });
  for (int index = first; index < first + count; ++index) {
    const std::int64_t id = StandInIdBase + index;
    const Seed seed = seedOf(index);
    const auto comment =
        AddComment(boards, board, id, seed.Text, seed.Stars, seed.IsSpoiler, call.Now().AddHours(-2.0 - index));
    comment->StandIn = StandInProfile(id, index);
  }
}

// Creates the board on the first request for it, even if the caller just reads, so empty boards do
// occur. It accepts any key: check with IsKnownBoard first, or a board that matches no story would
// be stored.
Ref<CommentBoard> BoardOf(const Ref<CommentBoards>& boards, const EpisodeCommentCommonRequest& key) {
  const std::string name = BoardName(key);
  if (const auto board = boards->Boards.GetValueOrDefault(name)) return board;
  return boards->Boards.Set(name, New<CommentBoard>());
}

/// The computer players write on Luminarie's first season, and more readers than fill a page follow them; some of
/// the comments are liked.
Ref<CommentBoards> Boards(Call& call) {
  const Ref<CommentBoards> boards = call.Common<CommentBoards>();
  if (boards->Seeded) return boards;
  const Array<Account> computers = ComputerAccounts(call);
  // Returns before Seeded is set, so a later call tries again once there are computer players.
  if (computers.IsEmpty()) return boards;
  // Set before the key is checked: if the master tables lack this season, the seeding is given up
  // rather than tried on every call. It also keeps the comments from being added twice.
  boards->Seeded = true;
  const auto key = KeyOf(EpisodeCommentCategory::UnitEpisode, 1, 1);
  if (!IsKnownBoard(*key)) return boards;
  const Ref<CommentBoard> board = BoardOf(boards, *key);
  for (int index = 0; index < computers.Count(); ++index) {
    const Seed& seed = Seeds[index];
    // The first computer player wrote an hour ago, and each next one six minutes earlier.
    const auto comment = AddComment(boards, board, computers[index].Id(), seed.Text, seed.Stars, seed.IsSpoiler,
                                    call.Now().AddHours(-1.0 - index * 0.1));
    // The player at `index` is liked by those before it: none for the first, three for the fourth.
    // The differing counts give the sort by likes something to order, and nobody likes their own
    // comment.
    for (int liker = 0; liker < index; ++liker) comment->Likers.Add(computers[liker].Id());
  }
  constexpr int seeds = static_cast<int>(std::size(Seeds));
  AddStandIns(call, boards, board, seeds - computers.Count(),
              [&](int index) { return Seeds[(index + computers.Count()) % seeds]; });
  return boards;
}

// The way from a request's key to its board. The null test comes before the key is read, and the
// check against the master tables before BoardOf, which would otherwise create and keep a board
// for whatever key a client sent.
Ref<CommentBoard> KnownBoard(Call& call, const Ref<EpisodeCommentCommonRequest>& key) {
  Require(key && IsKnownBoard(*key), ApiStatusCode::DataError);
  return BoardOf(Boards(call), *key);
}

// Null when the author has no comment here. Write takes that as leave to add one, while
// OthersComment refuses the request.
Ref<BoardComment> CommentOf(const Ref<CommentBoard>& board, std::int64_t authorId) {
  return board->Comments.FirstOrDefault([authorId](const auto& comment) { return comment->AuthorId == authorId; });
}

// Null when the author's account is no longer found, so callers must allow for a comment without a
// profile; the `comments` command prints "?" for it.
Ref<UserProfile> AuthorOf(Call& call, const BoardComment& comment) {
  if (comment.StandIn) return comment.StandIn;
  const std::optional<Account> author = call.FindAccount(comment.AuthorId);
  return author ? PublicProfile(*author) : nullptr;
}

/// The comment as `readerId` sees it: whether they may still like or report it.
Ref<EpisodeComment> Shown(Call& call, const BoardComment& stored, std::int64_t readerId) {
  const auto shown = New<EpisodeComment>();
  shown->CommentId = stored.CommentId;
  shown->Profile = AuthorOf(call, stored);
  shown->Comment = stored.Comment;
  shown->Rating = stored.Rating;
  shown->LikeCount = stored.Likers.Count();
  // On the reader's own comment both flags below are false, matching the refusal in OthersComment.
  // For others' comments they mirror the checks in Like and Report, so a change to either rule
  // belongs in both places.
  const bool isOwn = stored.AuthorId == readerId;
  shown->LikeAvailable = !isOwn && !stored.Likers.Contains(readerId);
  shown->ReportAvailable = !isOwn && !stored.IsReportedBy(readerId);
  shown->IsSpoiler = stored.IsSpoiler;
  shown->CreatedAt = stored.CreatedAt;
  return shown;
}

Array<Ref<BoardComment>> Ordered(const Array<Ref<BoardComment>>& comments, EpisodeCommentSortType type,
                                 SortDirection direction) {
  // The unique comment id as second part means that no two keys are equal. Comments with the same
  // rating or like count thus keep one order between calls, and paging through an unchanged board
  // neither repeats nor skips one.
  const auto key = [type](const Ref<BoardComment>& comment) -> std::tuple<std::int64_t, std::int64_t> {
    switch (type) {
      case EpisodeCommentSortType::LikeCount: return {comment->Likers.Count(), comment->CommentId};
      case EpisodeCommentSortType::Rating: return {comment->Rating, comment->CommentId};
      case EpisodeCommentSortType::DateTime: break;
    }
    return {comment->CreatedAt.Ticks(), comment->CommentId};
  };
  // Any direction but Ascending sorts descending, and the id is reversed with the rest: of two
  // comments rated 80, the one added later comes first.
  return direction == SortDirection::Ascending ? comments.OrderBy(key) : comments.OrderByDescending(key);
}

/// Writing, liking and reporting are refused to an author whose comment is gone or who has no account.
Ref<BoardComment> OthersComment(const Ref<CommentBoard>& board, std::int64_t authorId, std::int64_t readerId) {
  Require(authorId != readerId, ApiStatusCode::BadRequest);
  const auto comment = CommentOf(board, authorId);
  Require(comment != nullptr, ApiStatusCode::DataError);
  return comment;
}

// The order of the checks matters: known board, then an earlier comment, then the pause, then
// rating and text. Requests and the `comment` command both come through here, so the same rules
// bind both.
void Write(Call& call, const Account& writer, const Ref<WriteCommentRequest>& request) {
  Require(static_cast<bool>(request), ApiStatusCode::BadRequest);
  const Ref<CommentBoard> board = KnownBoard(call, request->Common);
  const DateTime quietUntil = board->QuietUntil.GetValueOrDefault(writer.Id());
  // A call sent again after its answer was lost finds its comment written, and is done.
  if (const auto written = CommentOf(board, writer.Id())) {
    // A comment cannot be edited. The same text, rating and spoiler mark count as a repeat and
    // succeed without a change; sending 80 where 100 is stored is refused. This stands before the
    // pause check, so a repeat succeeds even if reports have silenced the writer meanwhile.
    Require(written->Comment == request->Comment && written->Rating == request->Rating &&
                written->IsSpoiler == request->IsSpoiler,
            ApiStatusCode::LimitExceed);
    return;
  }
  // Writing is allowed again from the very moment the pause ends. A player without an entry has
  // the default DateTime, which lies before now and lets them pass.
  Require(call.Now() >= quietUntil, ApiStatusCode::TermsNotValid);
  // Must come before the call of Stars below, whose division would quietly turn a rating of 50
  // into 2 stars, stored as 40.
  Require(IsRating(request->Rating), ApiStatusCode::BadRequest);
  RequireAcceptable(request->Comment, CommonValueType::EpisodeCommentMaxLength);
  // KnownBoard took the board from this same shared store, so the id continues the counter that
  // the seeded comments used.
  AddComment(call.Common<CommentBoards>(), board, writer.Id(), request->Comment, Stars(request->Rating),
             request->IsSpoiler, call.Now());
}

void Like(Call& call, const Account& reader, const Ref<EpisodeLikeCommentRequest>& request) {
  Require(static_cast<bool>(request), ApiStatusCode::BadRequest);
  const auto comment = OthersComment(KnownBoard(call, request->Common), request->TargetUserIdx, reader.Id());
  // Unlike a repeated comment, a repeated like is an error, not a silent success.
  Require(!comment->Likers.Contains(reader.Id()), ApiStatusCode::LimitExceed);
  comment->Likers.Add(reader.Id());
}

void Report(Call& call, const Account& reader, const Ref<EpisodeReportCommentRequest>& request) {
  Require(static_cast<bool>(request) && IsDefined(request->ReportCategory), ApiStatusCode::BadRequest);
  const Ref<CommentBoard> board = KnownBoard(call, request->Common);
  const auto comment = OthersComment(board, request->TargetUserIdx, reader.Id());
  // One report a reader, so that a single player cannot reach the penalty count alone.
  Require(!comment->IsReportedBy(reader.Id()), ApiStatusCode::LimitExceed);
  RequireLength(request->Comment, CommonValueType::EpisodeCommentMaxLength);
  const auto report = comment->Reports.Add(New<CommentReport>());
  report->ReporterId = reader.Id();
  report->Category = request->ReportCategory;
  report->Text = request->Comment;
  report->At = call.Now();
  // Enough readers agreeing keeps the author from writing here for a while.
  if (comment->Reports.Count() >= GetValue(CommonValueType::EpisodeCommentPenaltyCount)) {
    // Each report from the threshold on sets the end anew. With a threshold of 3, the third report
    // starts the pause and a fourth restarts it from its own time. The comment itself stays on the
    // board, and the pause covers this board alone.
    board->QuietUntil.Set(comment->AuthorId,
                          call.Now().AddHours(GetValue(CommonValueType::EpisodeCommentPenaltyHours)));
  }
}

/// "CATEGORY SUB TARGET" at `from` in a control command's arguments.
Ref<EpisodeCommentCommonRequest> KeyAt(const Array<std::string>& arguments, int from) {
  Require(arguments.Count() >= from + 3);
  // The cast accepts any number; the check of the finished key below refuses categories that do
  // not exist.
  const auto key = KeyOf(static_cast<EpisodeCommentCategory>(ParseInt(arguments[from])), ParseInt(arguments[from + 1]),
                         ParseInt(arguments[from + 2]));
  Require(IsKnownBoard(*key));
  return key;
}

/// A request on the board that the arguments name after a nickname, about the comment of the last one signed in.
template <class Request>
Ref<Request> AtLastSignedIn(Call& call, const Array<std::string>& arguments) {
  const auto request = New<Request>();
  // The key starts at 1, after the nickname. KeyAt thereby demands at least four arguments, so the
  // commands may read arguments[0] once this has returned.
  request->Common = KeyAt(arguments, 1);
  request->TargetUserIdx = call.LastSignedIn().Id();
  return request;
}

Account AccountNamed(Call& call, const std::string& nickname) {
  const auto account = call.FindAccountByNickname(nickname);
  Require(account.has_value());
  return *account;
}

/// Where a page begins, past the end for a page beyond the last, whatever the page number a request carries.
int PageStart(int page, int pageSize, int commentCount) {
  // Page 3 of 20 with 45 comments starts at 40; page 4 would start at 60 and is held to 45, which
  // leaves an empty page. The product is taken in 64 bits and limited before the cast, as a huge
  // page number would overflow an int. The page must be 1 or more, or the start turns negative.
  return static_cast<int>(std::min<std::int64_t>((std::int64_t{page} - 1) * pageSize, commentCount));
}

}  // namespace

/// Every board of the asked kind, by target id; an event's story list finds an entry for each of its events.
HANDLE(IEpisodeService, GetCommentInfoAsync, Ref<EpisodeCommentCommonRequest> request) {
  Require(static_cast<bool>(request), ApiStatusCode::BadRequest);
  Map<int, Ref<EpisodeCommentInfoResponse>> infos;
  if (request->Category == EpisodeCommentCategory::EventEpisode) {
    // Events that nobody has commented on get an entry with nothing filled in. Those with comments
    // have theirs replaced in the loop below, so this must run first.
    for (const auto& event : EventMaster::GetList()) {
      if (ToInt(event->EpisodeType) == request->SubCategory) infos.Set(event->Id, New<EpisodeCommentInfoResponse>());
    }
  }
  for (const auto& [name, board] : Boards(call)->Boards) {
    const auto parts = Split(name, "/");
    if (ParseInt(parts[0]) != ToInt(request->Category) || ParseInt(parts[1]) != request->SubCategory) continue;
    // A board is empty after its last comment was deleted, or when it was merely looked at.
    // Skipping it leaves an event's blank entry in place and avoids an average over nothing.
    if (board->Comments.IsEmpty()) continue;
    const auto info = infos.Set(ParseInt(parts[2]), New<EpisodeCommentInfoResponse>());
    info->CommentCount = board->Comments.Count();
    // The fraction is cut off, not rounded: ratings of 100, 80 and 80 average 86.67 and give 86.
    info->AverageRating = static_cast<int>(board->Comments.Average([](const auto& comment) { return comment->Rating; }));
  }
  return infos;
}

HANDLE(IEpisodeService, GetCommentsAsync, Ref<EpisodeGetCommentsRequest> request) {
  // The lower bound on the page keeps PageStart from going negative. There is no upper bound,
  // since a page past the end just comes back empty.
  Require(request && request->Page >= 1 && IsDefined(request->SortType), ApiStatusCode::BadRequest);
  const std::int64_t me = call.Me().Id();
  const Ref<CommentBoard> board = KnownBoard(call, request->Common);
  // At least one comment a page, even if the configured count is 0 or less.
  const int take = std::max(1, GetValue(CommonValueType::EpisodeCommentTakeCount));
  const auto answer = New<EpisodeCommentResponse>();
  answer->AllCommentCount = board->Comments.Count();
  answer->Comments = Ordered(board->Comments, request->SortType, request->Direction)
                         .Skip(PageStart(request->Page, take, board->Comments.Count()))
                         .Take(take)
                         .Select([&](const Ref<BoardComment>& comment) { return Shown(call, *comment, me); });
  // Sent with every page, wherever the reader's comment falls in the order, and left unset if they
  // have not written. The same comment can also appear in the page's list.
  if (const auto mine = CommentOf(board, me)) answer->MyComment = Shown(call, *mine, me);
  return answer;
}

HANDLE(IEpisodeService, WriteCommentAsync, Ref<WriteCommentRequest> request) { Write(call, call.Me(), request); }

/// Only the author deletes, and may not write on the board again until the rewrite pause has passed.
HANDLE(IEpisodeService, DeleteCommentAsync, Ref<EpisodeCommentCommonRequest> request) {
  const Account me = call.Me();
  const Ref<CommentBoard> board = KnownBoard(call, request);
  // Nothing removed means nothing was there, so a second deletion is refused and does not extend
  // the pause. The comment's likes and reports go with it.
  Require(board->Comments.RemoveAll([&](const auto& comment) { return comment->AuthorId == me.Id(); }) > 0,
          ApiStatusCode::DataError);
  const DateTime pauseEnd = call.Now().AddHours(GetValue(CommonValueType::EpisodeCommentRewriteHours));
  // The later end wins. If reports silenced the player for another 48 hours and the rewrite pause
  // is 24, the 48 stay; otherwise deleting a reported comment would shorten the penalty.
  board->QuietUntil.Set(me.Id(), std::max(pauseEnd, board->QuietUntil.GetValueOrDefault(me.Id())));
}

HANDLE(IEpisodeService, LikeCommentAsync, Ref<EpisodeLikeCommentRequest> request) { Like(call, call.Me(), request); }

HANDLE(IEpisodeService, ReportCommentAsync, Ref<EpisodeReportCommentRequest> request) {
  Report(call, call.Me(), request);
}

CONTROL_COMMAND(CommentWrite,
                "comment NICKNAME CATEGORY SUB TARGET STARS spoiler|plain TEXT (that player writes on the board)") {
  Require(arguments.Count() >= 7);
  const Account writer = AccountNamed(call, arguments[0]);
  const auto request = New<WriteCommentRequest>();
  request->Common = KeyAt(arguments, 1);
  // Stars to percentage, 5 to 100. Write still checks the result, so 0 or 6 stars meet the same
  // rules as a request from the game.
  request->Rating = ParseInt(arguments[4]) * 20;
  request->IsSpoiler = arguments[5] == "spoiler";
  // The text was split into arguments, so its words are put together again with single spaces.
  request->Comment = Join(" ", arguments.Skip(6));
  Write(call, writer, request);
  return Format("{0} wrote on {1}", arguments[0], BoardName(*request->Common));
}

CONTROL_COMMAND(CommentLike, "comment-like NICKNAME CATEGORY SUB TARGET (that player likes the comment of the last "
                             "one signed in)") {
  const auto request = AtLastSignedIn<EpisodeLikeCommentRequest>(call, arguments);
  Like(call, AccountNamed(call, arguments[0]), request);
  return Format("{0} likes it", arguments[0]);
}

CONTROL_COMMAND(CommentReportBy, "comment-report NICKNAME CATEGORY SUB TARGET (that player reports the comment of the "
                                 "last one signed in as a spoiler without its mark)") {
  const auto request = AtLastSignedIn<EpisodeReportCommentRequest>(call, arguments);
  request->ReportCategory = EpisodeCommentReportCategory::NeedIsSpoiler;
  request->Comment = DisplayName(request->ReportCategory);
  Report(call, AccountNamed(call, arguments[0]), request);
  return Format("{0} reported it", arguments[0]);
}

CONTROL_COMMAND(CommentUndo, "comment-undo CATEGORY SUB TARGET (the last one signed in's comment, likes, reports and "
                             "pause on the board taken back, so that each can be done again)") {
  const auto key = KeyAt(arguments, 0);
  const Ref<CommentBoard> board = BoardOf(Boards(call), *key);
  const std::int64_t me = call.LastSignedIn().Id();
  // Removing the comment also drops the likes and reports that others gave it; the loop then takes
  // back what this player gave to others. A pause that those reports brought on another author
  // remains.
  board->Comments.RemoveAll([&](const auto& comment) { return comment->AuthorId == me; });
  for (const auto& comment : board->Comments) {
    comment->Likers.RemoveAll([&](std::int64_t liker) { return liker == me; });
    comment->Reports.RemoveAll([&](const auto& report) { return report->ReporterId == me; });
  }
  // Without this, a pause from an earlier deletion or from reports would still make Write refuse a
  // new comment.
  board->QuietUntil.Remove(me);
  return Format("{0} comments", board->Comments.Count());
}

CONTROL_COMMAND(CommentCrowd, "comment-crowd CATEGORY SUB TARGET COUNT (that many more readers write on the board)") {
  const auto key = KeyAt(arguments, 0);
  // KeyAt has checked the three arguments of the key; the count is a fourth.
  Require(arguments.Count() >= 4);
  const Ref<CommentBoards> boards = Boards(call);
  const Ref<CommentBoard> board = BoardOf(boards, *key);
  constexpr int seeds = static_cast<int>(std::size(Seeds));
  AddStandIns(call, boards, board, ParseInt(arguments[3]), [](int index) { return Seeds[index % seeds]; });
  return Format("{0} comments", board->Comments.Count());
}

CONTROL_COMMAND(CommentList, "comments CATEGORY SUB TARGET (the board: each comment with its likes and reports)") {
  const auto key = KeyAt(arguments, 0);
  const Ref<CommentBoard> board = BoardOf(Boards(call), *key);
  Array<std::string> lines = {Format("{0} comments", board->Comments.Count())};
  // Listed as stored, in the order of adding, without the sorting and paging that readers get.
  for (const auto& comment : board->Comments) {
    const auto author = AuthorOf(call, *comment);
    lines.Add(Format("{0} {1}{2} likes={3} reports={4}: {5}", author ? std::string(author->Nickname) : "?",
                     Stars(comment->Rating), comment->IsSpoiler ? " spoiler" : "", comment->Likers.Count(),
                     comment->Reports.Count(), std::string(comment->Comment)));
  }
  return Join("\n", lines);
}

}  // namespace DevServer
