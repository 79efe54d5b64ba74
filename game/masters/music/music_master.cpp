#include "game/masters/music/music_master.h"

#include "engine/core/format.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/music/rating_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

Ref<RefCounted> FindUnlockSource(int musicId) {
  const auto isThisSong = [&](const auto& reward) {
    return reward->Category == RewardCategory::Music && reward->RewardId == musicId;
  };
  if (const auto episode =
          EpisodeMaster::FirstOrDefault([&](const auto& row) { return row->Rewards().Any(isThisSong); }))
    return episode;
  if (const auto block =
          QuestBlockMaster::FirstOrDefault([&](const auto& row) { return row->FirstRewards().Any(isThisSong); }))
    return block->Map();
  return nullptr;
}

}  // namespace

int GetPurchaseStockId(MusicCategory category) {
  switch (category) {
    case MusicCategory::Cover: return StockMaster::CoverOwnMusicMedalId;
    case MusicCategory::Game:
    case MusicCategory::Instrumental: return StockMaster::InstOwnMusicMedalId;
    case MusicCategory::Collabo: return StockMaster::CollaboOwnMusicMedalId;
    default: return 0;
  }
}

int GetPresentStockId(MusicCategory category) {
  switch (category) {
    case MusicCategory::Cover: return StockMaster::CoverMusicMedalId;
    case MusicCategory::Game:
    case MusicCategory::Instrumental: return StockMaster::InstMusicMedalId;
    default: return 0;
  }
}

std::string MusicMaster::UnitName() const { return SpecialUnitName.empty() ? Unit()->Name : SpecialUnitName; }

std::string MusicMaster::GetNameOrHiddenString() const {
  return IsValidTerm() ? Name : NullableString("？？？？？？？？");
}

std::string MusicMaster::GetAuthors(std::string_view separator) const {
  Map<std::string, Array<std::string>> rolesByName;
  const auto credit = [&](const std::string& role, const std::string& name) {
    if (!name.empty()) rolesByName.GetOrAdd(name).Add(role);
  };
  credit(GameText::Lyrist, Lyrist);
  credit(GameText::Composer, Composer);
  credit(GameText::Arranger, Arranger);

  Array<std::string> credits;
  for (const auto& [name, roles] : rolesByName) {
    credits.Add(Join(GameText::MusicAuthorsCombiner.ToString(), roles) +
                GameText::MusicAuthorsSeparator.ToString() + name);
  }
  return Join(separator, credits);
}

bool MusicMaster::IsValidTermForceShow(bool forceShow) const {
  return forceShow ? DateTimeHelper::Now() <= EndDate : IsValidTerm();
}

bool MusicMaster::IsValid(ChartSectionType mixSection) const {
  return (IsLesson() || MusicMixMaster::ContainsKey({Id, mixSection})) &&
         ChartMaster::Any([&](const auto& chart) { return chart->Music()->Id == Id; });
}

bool MusicMaster::IsCurrentMonthlyRating() const {
  const auto rating = RatingMaster::GetOpenSingleRating();
  return rating && rating->GetMusics().Any([&](const auto& music) { return music->Id == Id; });
}

Ref<RefCounted> MusicMaster::UnlockMaster() const {
  // Song lists ask this of every song on every refresh, and the search walks two large tables.
  if (!_unlockMaster) _unlockMaster = FindUnlockSource(Id);
  return *_unlockMaster;
}

bool MusicMaster::IsPlayableUnowned() const {
  if (IsLesson() || IsHidden) return true;
  return Category >= MusicCategory::Original && Category <= MusicCategory::Collabo && !HasUnlockInfo();
}

bool MusicMaster::HasUnlockInfo() const {
  const auto source = UnlockMaster();
  if (const auto quest = source.As<QuestMapMaster>()) return DateTimeHelper::Now() < quest->EndDate;

  const auto episode = source.As<EpisodeMaster>();
  return episode && DateTimeHelper::Now() < episode->EndDate &&
         (episode->Category == EpisodeCategory::Event || episode->Category == EpisodeCategory::Unit);
}

std::string MusicMaster::GetUnlockText() const {
  if (!HasUnlockInfo()) return "";
  if (const auto quest = UnlockMaster().As<QuestMapMaster>()) return quest->Name;

  const auto episode = UnlockMaster().Cast<EpisodeMaster>();
  if (episode->Category == EpisodeCategory::Event) {
    const auto chapter = EventEpisodeMaster::Get(episode->Id);
    const std::string title = chapter->Event()->GetOverwriteEventTitle(DateTimeHelper::Now());
    return GameText::MusicLockedDueToEpisode.Format(title, chapter->ChapterNumber);
  }
  const auto chapter = UnitEpisodeMaster::Get(episode->Id);
  return GameText::MusicLockedDueToEpisode.Format(chapter->Unit()->Name, chapter->ChapterNumber);
}

Task<uint64_t> MusicMaster::ShareKeyRequestAsync(std::function<Task<uint64_t>()> request,
                                                 CancellationToken token) const {
  // Whoever waited for a request that failed got its failure, and the next caller starts afresh.
  if (!_keyRequest || _keyRequest->Failure()) _keyRequest = request();
  const Task<uint64_t> shared = *_keyRequest;
  const uint64_t key = co_await shared;
  token.ThrowIfCancellationRequested();
  co_return key;
}

std::string MusicMaster::GetJacketPath(bool forceShow) const {
  if (IsValidTerm()) return JacketPathTermUnchecked();
  return IsValidTermForceShow(forceShow) ? HiddenJacketPath : ExpiredJacketPath;
}

std::string MusicMaster::MusicFileName() const { return Format("music/music_{0:D7}", Id); }

std::string MusicMaster::MoviePath() const { return Format("plain/movie/ondemand/music_{0:0000000}.usm", Id); }

std::string MusicMaster::JacketPathTermUnchecked() const {
  return Format("music_jacket/music_jacket_{0:0000000}.jpg", Id);
}

}  // namespace Game
