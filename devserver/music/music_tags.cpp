/*
 * Keeps one list of tags for each song, shared by all players, limits how many edits an account
 * makes in a day, and searches songs and tags. A list is filled with ready-made tags when Of is
 * first asked for it, so a search can create lists as well as read them. Edits by players and by
 * the control command both run through EditTag and its daily check. Searches look at public songs
 * only and compare folded text, except SearchMusicByTagAsync, which wants the exact tag.
 */
#include "devserver/accounts/new_account.h"
#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/music/music_master.h"
#include "shared/services/music_tag_service.h"

namespace DevServer {
namespace {

constexpr int DailyEditLimit = 5;
constexpr int ListedTagLimit = 50;

/// What other players would have written about a song by the time the first real one arrives.
Array<NullableString> FirstTagsOf(const MusicMaster& music) {
  if (music.IsLesson()) return {"初心者向け", "練習曲"};
  static const Array<NullableString> moods = {"フロアが沸く", "夜に聴きたい", "スクラッチ多め", "神イントロ",
                                              "メドレー向き"};
  // The bounds are 150 and 120: a song at 150 is "高速", one at 149 or 120 is "踊れる", and one at 119
  // is "チル".
  const char* tempo = music.MusicBpm >= 150 ? "高速" : music.MusicBpm < 120 ? "チル" : "踊れる";
  // The id picks the moods, so a song gets the same ones each time. With five moods, id 9 takes
  // index 4 and then (9 + 2) % 5 = 1. The step of 2 keeps the two from being equal.
  return {tempo, moods[music.Id % moods.Count()], moods[(music.Id + 2) % moods.Count()]};
}

/// The tags that all players share.
struct MusicTags : RefCounted {
  Map<int, Array<NullableString>> BySong;
  RECORD(MusicTags, BySong);

  Array<NullableString>& Of(int musicId) {
    Require(MusicMaster::ContainsKey(musicId));
    if (!BySong.ContainsKey(musicId)) BySong.Add(musicId, FirstTagsOf(*MusicMaster::Get(musicId)));
    // This refers to the stored list itself, so a change made through it is seen by every player.
    return *BySong.Find(musicId);
  }
};
DEFINE_RECORD(MusicTags);

/// The edits that an account has made on one game day.
struct TagEdits : RefCounted {
  DateTime Day;
  // Valid for Day only; RequireEditLeft sets it back to 0 when the day has changed.
  int Count = 0;
  RECORD(TagEdits, Day, Count);
};
DEFINE_RECORD(TagEdits);

// Checks the level and the daily limit but does not count an edit. ConfirmEditTagAsync can thus
// ask without using one up, and EditTag raises the count itself.
Ref<TagEdits> RequireEditLeft(const Account& account) {
  Require(account.User()->Profile->Level->Value >= GetValue(CommonValueType::MusicTagNeedLevel));
  const auto edits = account.Get<TagEdits>();
  const DateTime today = account.CurrentCall().Today();
  // The exchange stores today and hands back the day before it, so the first call on a new day
  // clears the count. Counts 0 to 4 then pass, and with 5 edits made the next is refused.
  if (std::exchange(edits->Day, today) != today) edits->Count = 0;
  Require(edits->Count < DailyEditLimit, ApiStatusCode::DailyLimitExceed);
  return edits;
}

Array<NullableString> EditTag(const Account& account, int musicId, const NullableString& oldTag,
                              const NullableString& newTag) {
  ++RequireEditLeft(account)->Count;
  // Trimmed first, so that the checks below see the text just as it will be stored.
  const NullableString tag = Trim(newTag);
  RequireAcceptable(tag, CommonValueType::MusicTagNameMaxLenght);
  Array<NullableString>& tags = account.CurrentCall().Common<MusicTags>()->Of(musicId);
  // This also refuses to replace a tag with itself.
  Require(!tags.Contains(tag), ApiStatusCode::MusicTagDuplicated);
  // Somebody else may have taken the last slot, or rewritten the tag, since the player's tags were fetched.
  if (oldTag.empty()) {
    Require(tags.Count() < GetValue(CommonValueType::MusicTagMaxCount), ApiStatusCode::MusicTagNotFound);
    tags.Add(tag);
  } else {
    Require(tags.Contains(oldTag), ApiStatusCode::MusicTagNotFound);
    // Replaced in place, so the new tag keeps the old one's position in the list.
    tags[tags.IndexOf(oldTag)] = tag;
  }
  return tags;
}

/// Without differences of case and width, or between the two kinds of kana.
std::u32string Folded(const std::string& text) {
  // Works on code points, since the kana and full-width letters take several bytes each in UTF-8
  // and could not be shifted bytewise.
  std::u32string letters = ToCodePoints(Trim(text));
  for (char32_t& letter : letters) {
    // Width comes before case: 'Ａ' becomes 'A' here and 'a' on the next line. In the other order
    // it would stay a capital.
    if (letter >= U'！' && letter <= U'～') letter -= U'！' - U'!';
    if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
    // The two kana blocks run in parallel, so one fixed distance turns 'ア' into 'あ'. The long
    // vowel mark 'ー' lies outside the range and stays as it is.
    if (letter >= U'ァ' && letter <= U'ヶ') letter -= U'ァ' - U'ぁ';
  }
  return letters;
}

bool Matches(const std::string& text, const std::string& keyword) {
  // A keyword that is empty after trimming is found at position 0 of any text, so it matches
  // everything.
  return Folded(text).find(Folded(keyword)) != std::u32string::npos;
}

/// A search must not give away a hidden song.
Array<Ref<MusicMaster>> PublicSongs() {
  return MusicMaster::Where([](const auto& music) { return !music->IsHidden && music->IsValidTerm(); });
}

template <class Predicate>
Array<int> FindSongs(Predicate matches) {
  return PublicSongs().Where(matches).Select([](const auto& music) { return music->Id; });
}

}  // namespace

HANDLE(IMusicTagService, GetTagsAsync, int musicId) {
  call.Me();
  return call.Common<MusicTags>()->Of(musicId);
}

HANDLE(IMusicTagService, ConfirmEditTagAsync) { RequireEditLeft(call.Me()); }

HANDLE(IMusicTagService, EditTagAsync, int musicId, NullableString oldTag, NullableString newTag) {
  return EditTag(call.Me(), musicId, oldTag, newTag);
}

HANDLE(IMusicTagService, SearchMusicAsync, NullableString keyword) {
  call.Me();
  return FindSongs([&](const auto& music) {
    const Array<NullableString> texts = {music->Name,   music->ReadName, music->UnitName(),
                                         music->Lyrist, music->Composer, music->Arranger};
    return texts.Concat(call.Common<MusicTags>()->Of(music->Id)).Any([&](const NullableString& text) {
      return Matches(text, keyword);
    });
  });
}

HANDLE(IMusicTagService, SearchMusicByTagAsync, NullableString tag) {
  call.Me();
  return FindSongs([&](const auto& music) { return call.Common<MusicTags>()->Of(music->Id).Contains(tag); });
}

HANDLE(IMusicTagService, SearchTagAsync, NullableString keyword) {
  call.Me();
  // A tag appears here once for each public song that carries it, so counting equal entries gives
  // its number of songs: a tag on three songs counts 3. Distinct then lists it once.
  const auto uses =
      PublicSongs().SelectMany([&](const auto& music) { return call.Common<MusicTags>()->Of(music->Id); });
  const auto useCount = [&](const NullableString& tag) {
    return uses.Count([&](const NullableString& use) { return use == tag; });
  };
  return uses.Distinct()
      .Where([&](const NullableString& tag) { return Matches(tag, keyword); })
      .OrderByDescending(useCount)
      .Take(ListedTagLimit);
}

CONTROL_COMMAND(TagAsAnotherPlayer, "tag-song MUSIC TAG [OLD TAG]") {
  // Without a third argument the old tag is empty, and EditTag adds a tag instead of replacing
  // one. The edit counts against the computer account's daily limit, not the signed-in player's.
  return Join(",", EditTag(ComputerAccounts(call).Last(), ParseInt(arguments[0]), arguments.ElementAtOrDefault(2),
                           arguments[1]));
}

}  // namespace DevServer
