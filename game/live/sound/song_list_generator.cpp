/*
 * Rates whole song lists and returns the best one found. A list's rating adds up how well each
 * song suits its place and how well it follows the song before it. `Generate` offers all orders of
 * the given songs to a `BestList`, while `FillSongList` offers a few random completions. Both
 * depend on `CalcListRating`, which needs at least one song.
 */
#include "game/live/sound/song_list_generator.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "game/live/sound/open_key_utility.h"
#include "game/live/sound/tempo_change.h"
#include "game/masters/music/music_master.h"

namespace Game {

namespace {

using Songs = SongListGenerator::Songs;

constexpr int BestBpmRating = 23;
constexpr int NearBpmRating = 12;
constexpr int SameUnitOrComposerRating = 5;
constexpr int SameSongRating = 5;
constexpr int SectionTrendRating = 5;
constexpr int FillListTryCount = 10;
/// Units from this id on are collections of guests, not bands.
constexpr int FirstGuestUnitId = 10;

int CalcSectionTrendRating(const MusicMaster& song, ChartSectionType section) {
  // A `Full` song earns 5 at any place. Others earn 10 for an exact match, 5 when one step off and
  // 0 when two steps off.
  if (song.SectionTrend == ChartSectionType::Full) return SectionTrendRating;
  return SectionTrendRating * (2 - std::abs(ToInt(song.SectionTrend) - ToInt(section)));
}

int CalcTempoRating(const TempoChange& tempo) {
  // The best tempo rating outweighs a harmonic key and a shared artist together, 23 against 12 +
  // 5.
  if (tempo.IsBetween(-0.02, 0.04) || tempo.IsDouble() || tempo.IsHalf()) return BestBpmRating;
  return tempo.IsBetween(-0.04, 0.08) ? NearBpmRating : 0;
}

bool SharesArtist(const MusicMaster& previous, const MusicMaster& next) {
  // Two songs of one guest unit do not count as the same band, but can still match by composer or
  // arranger.
  const bool isSameBand = previous.UnitPrimaryKey < FirstGuestUnitId && previous.UnitPrimaryKey == next.UnitPrimaryKey;
  return isSameBand || previous.Composer == next.Composer || previous.Arranger == next.Arranger;
}

int CalcListRating(const Songs& songs) {
  const auto sections = MusicMixMaster::CreateMixList(songs);
  int rating = CalcSectionTrendRating(*songs[0], ChartSectionType::Begin);
  for (int next = 1; next < songs.Count(); ++next) {
    // A song that follows itself earns a flat 5, with nothing for its place or for the mix.
    if (songs[next - 1]->Id == songs[next]->Id) {
      rating += SameSongRating;
      continue;
    }
    const bool isLast = next == songs.Count() - 1;
    rating += CalcSectionTrendRating(*songs[next], isLast ? ChartSectionType::End : ChartSectionType::Middle);
    // A song that cannot be mixed at its place earns nothing there.
    if (sections[next - 1] && sections[next])
      rating += SongListGenerator::CalcRating(*sections[next - 1], *sections[next]);
  }
  return rating;
}

/// The first of the highest-rated lists that it has been offered.
struct BestList {
  void Offer(const Songs& songs) {
    const int rating = CalcListRating(songs);
    // Refusing equals keeps the earliest list offered, which `Generate` relies on for its tie
    // rule.
    if (rating <= Rating) return;
    Rating = rating;
    List = songs;
  }

  Songs List;
  // Starting from the lowest value lets the first list in even if it rates 0.
  int Rating = std::numeric_limits<int>::min();
};

}  // namespace

Songs SongListGenerator::Generate(Songs songs) {
  if (songs.Count() == 0) return songs;
  const auto byId = [](const Ref<MusicMaster>& left, const Ref<MusicMaster>& right) { return left->Id < right->Id; };
  // `next_permutation` reaches all orders only from the sorted one, and both calls must use the
  // same comparison. Five different songs give 120 lists and eight give 40320, each rated in full.
  std::sort(songs.begin(), songs.end(), byId);
  BestList best;
  do {
    best.Offer(songs);
  } while (std::next_permutation(songs.begin(), songs.end(), byId));
  return best.List;
}

Songs SongListGenerator::FillSongList(Songs chosen, const Songs& candidates, int totalCount) {
  // The opening song is drawn once, outside the loop, so the attempts differ only in what follows
  // it.
  if (chosen.Count() == 0) chosen.Add(Random::Pick(candidates));
  BestList best;
  for (int attempt = 0; attempt < FillListTryCount; ++attempt) {
    // Chosen songs stay in front in their given order. Draws may repeat a song, and a list that is
    // already long enough comes back unchanged.
    Songs songs = chosen;
    while (songs.Count() < totalCount) songs.Add(Random::Pick(candidates));
    best.Offer(songs);
  }
  return best.List;
}

int SongListGenerator::CalcRating(const MusicMixMaster& previous, const MusicMixMaster& next) {
  const auto previousSong = previous.Music();
  const auto nextSong = next.Music();
  return OpenKeyUtility::CalcRating(*previousSong, *nextSong) + CalcTempoRating({previous, next}) +
         (SharesArtist(*previousSong, *nextSong) ? SameUnitOrComposerRating : 0);
}

}  // namespace Game
