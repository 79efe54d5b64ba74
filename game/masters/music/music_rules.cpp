/*
 * Answers which songs can be bought, given or played, and what awards them. HasUnlockInfo,
 * IsPlayableUnowned and GetUnlockText build on UnlockMaster, which searches once and keeps the
 * result in the song's row. What is kept is the awarding row, not whether it still runs; that is
 * checked against the clock on each call.
 */
#include "game/masters/music/music_rules.h"

#include "game/masters/challenges/quest_masters.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/music/rating_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game::MusicRules {

namespace {

Ref<RefCounted> FindUnlockSource(int musicId) {
  const auto isThisSong = [&](const auto& reward) {
    return reward->Category == RewardCategory::Music && reward->RewardId == musicId;
  };
  // Episodes come first, so an episode wins over a quest block that awards the same song.
  if (const auto episode =
          EpisodeMaster::FirstOrDefault([&](const auto& row) { return row->Rewards().Any(isThisSong); }))
    return episode;
  // The block holds the reward, but its map is returned, because callers cast the source to
  // QuestMapMaster.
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

// Collabo has no entry here, so such songs can be bought for oneself but not given.
int GetPresentStockId(MusicCategory category) {
  switch (category) {
    case MusicCategory::Cover: return StockMaster::CoverMusicMedalId;
    case MusicCategory::Game:
    case MusicCategory::Instrumental: return StockMaster::InstMusicMedalId;
    default: return 0;
  }
}

bool IsValidTermForceShow(const MusicMaster& music, bool forceShow) {
  // Forcing drops the check of the start only; the song still counts at EndDate itself and no
  // later.
  return forceShow ? DateTimeHelper::Now() <= music.EndDate : music.IsValidTerm();
}

bool IsValid(const MusicMaster& music, ChartSectionType mixSection) {
  // The lesson song needs no mix row, but like the others it must have a chart.
  return (music.IsLesson() || MusicMixMaster::ContainsKey({music.Id, mixSection})) &&
         ChartMaster::Any([&](const auto& chart) { return chart->Music()->Id == music.Id; });
}

bool IsCurrentMonthlyRating(const MusicMaster& music) {
  const auto rating = RatingMaster::GetOpenSingleRating();
  return rating && rating->GetMusics().Any([&](const auto& song) { return song->Id == music.Id; });
}

Ref<RefCounted> UnlockMaster(const MusicMaster& music) {
  // Song lists ask this of every song on every refresh, and the search walks two large tables.
  if (!music.UnlockMasterCache) music.UnlockMasterCache = FindUnlockSource(music.Id);
  // The optional tells "not searched yet" from "searched and found null", so a song that nothing
  // awards is not searched for again either.
  return *music.UnlockMasterCache;
}

bool IsPlayableUnowned(const MusicMaster& music) {
  if (music.IsLesson() || music.IsHidden) return true;
  // This is a range test on the enum's order, so a category inserted between Original and Collabo
  // would be let in as well.
  return music.Category >= MusicCategory::Original && music.Category <= MusicCategory::Collabo && !HasUnlockInfo(music);
}

bool HasUnlockInfo(const MusicMaster& music) {
  const auto source = UnlockMaster(music);
  if (const auto quest = source.As<QuestMapMaster>()) return DateTimeHelper::Now() < quest->EndDate;

  const auto episode = source.As<EpisodeMaster>();
  // Episodes of other categories do not count as unlock info, even though UnlockMaster returns
  // them.
  return episode && DateTimeHelper::Now() < episode->EndDate &&
         (episode->Category == EpisodeCategory::Event || episode->Category == EpisodeCategory::Unit);
}

std::string GetUnlockText(const MusicMaster& music) {
  if (!HasUnlockInfo(music)) return "";
  if (const auto quest = UnlockMaster(music).As<QuestMapMaster>()) return quest->Name;

  // HasUnlockInfo was true and the source is no quest, so it is an episode of category Event or
  // Unit. The code after the Event branch relies on that.
  const auto episode = UnlockMaster(music).Cast<EpisodeMaster>();
  if (episode->Category == EpisodeCategory::Event) {
    const auto chapter = EventEpisodeMaster::Get(episode->Id);
    const std::string title = chapter->Event()->GetOverwriteEventTitle(DateTimeHelper::Now());
    return GameText::MusicLockedDueToEpisode.Format(title, chapter->ChapterNumber);
  }
  const auto chapter = UnitEpisodeMaster::Get(episode->Id);
  return GameText::MusicLockedDueToEpisode.Format(chapter->Unit()->Name, chapter->ChapterNumber);
}

}  // namespace Game::MusicRules
