/*
 * Takes the unseen songs from the save data, loads their jackets together and hands them to one of
 * two views, chosen by their number.
 */
#include "game/home/announcements/new_release_animation_module.h"

#include "game/home/announcements/new_release_save_data.h"
#include "game/home/announcements/new_release_views.h"
#include "game/masters/music/music_master.h"

namespace Game {

namespace {

/// More songs than this come as a list.
constexpr int MaxShownOneByOne = 4;

Task<ReleasedSong> LoadJacketAsync(Ref<MusicMaster> music) {
  const Ref<Texture> jacket = co_await music->GetTextureAsync();
  co_return {music, jacket};
}

}  // namespace

REGISTER(NewReleaseAnimationModule, _oneEachView, _multiView);

// This query can write: on an empty record it notes the whole catalogue and answers false.
bool NewReleaseAnimationModule::HasPerformance() {
  return NewReleaseSaveData::Load()->GetNeedLoginPerformanceList().Any();
}

Task<> NewReleaseAnimationModule::PlayAnimationAsync() {
  const auto seen = NewReleaseSaveData::Load();
  const auto musics =
      seen->GetNeedLoginPerformanceList().OrderBy([](const auto& music) { return music->DefaultOrder; });
  const Array<ReleasedSong> songs = co_await WhenAll(musics.Select(&LoadJacketAsync));
  // Marked after the jackets are there and before the show, so a failed load leaves the songs new,
  // while leaving midway does not repeat them.
  seen->MarkAsChecked(musics);

  const bool isList = songs.Count() > MaxShownOneByOne;
  _multiView->SetActive(isList);
  _oneEachView->SetActive(!isList);
  co_await (isList ? _multiView->PlayAnimationAsync(songs) : _oneEachView->PlayAnimationAsync(songs));
}

}  // namespace Game
