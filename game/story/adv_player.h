#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/set.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/asset_management/revision_manager.h"
#include "shared/objects/episode.h"
#include "shared/objects/reward.h"

namespace Game {

struct ADVLiveInfo;

/// Which paths are the voice files of stories.
class AdvHelper {
 public:
  static bool IsVoiceResource(const std::string& path);
};

/// The game's one way of playing story episodes: it fetches their files, plays each story, marks each episode read
/// with the server as its story ends, shows the rewards once at the end, and gives the scene its music back. A story
/// that hands over to a live ends the run; the live resumes it afterwards.
class AdvPlayer {
 public:
  /// The files that a set of episodes still needs, with and without voices.
  class EpisodeResourceManager : public RefCounted {
   public:
    explicit EpisodeResourceManager(Array<Ref<Episode>> episodes) : _episodes(std::move(episodes)) {}

    Task<> CalculateAsync();
    void RemoveVoiceResources();
    bool IsDownloadFilesSet() const { return _downloadFiles.has_value(); }
    Array<DownloadFile> DownloadFiles() const { return _downloadFiles.value_or(Array<DownloadFile>()); }
    int64_t WithVoiceSize() const { return _withVoiceSize; }
    int64_t WithoutVoiceSize() const { return _withoutVoiceSize; }
    bool HasVoice() const;

   private:
    Array<Ref<Episode>> _episodes;
    std::optional<Array<DownloadFile>> _downloadFiles;
    int64_t _withVoiceSize = 0;
    int64_t _withoutVoiceSize = 0;
  };

  /// The episodes of the run that have not ended, the one playing first.
  static const Array<Ref<Episode>>& CurrentEpisodes() { return _currentEpisodes; }
  static bool IsWithoutVoice() { return _isWithoutVoice; }
  /// What the run has won so far.
  static const Array<Ref<Reward>>& Rewards() { return _rewards; }
  /// While an episode of the map plays, the summer-costume period that holds now, if any.
  static const Ref<SummerClothMaster>& CurrentPlayingSummerClothMaster() { return _currentPlayingSummerClothMaster; }

  /// Asks first, with the sizes; false when the player declines.
  static Task<bool> PlayWithConfirmPopupAsync(Array<Ref<Episode>> episodes, bool skipCompleteReadingRequest = false);
  static Task<> PlayImmediatelyAsync(Ref<Episode> episode, bool skipCompleteReadingRequest = false);
  /// Resumes a run, with its voice choice and the rewards won before.
  static Task<> PlayImmediatelyAsync(Array<Ref<Episode>> episodes, bool withoutVoice, bool skipCompleteReadingRequest,
                                     std::function<Task<>()> onFinishTask,
                                     std::optional<Array<Ref<Reward>>> alreadyGotRewards);
  /// The script, everything its commands name, its voices and its live's video.
  static Task<Set<std::string>> GetEpisodeRequiredResourcesAsync(Ref<Episode> episode);
  /// The story's sound follows the app's focus.
  static void TogglePause(bool isPause);

  /// Leaves the story for its live; the live plays the rest of the episodes afterwards.
  static Task<> MoveToLiveAsync(int liveId, Array<Ref<Episode>> episodes);
  /// After the live, or in place of it: the story goes on after its hand-over, with what it had won before.
  static Task<> ResumeAfterLiveAsync(Ref<ADVLiveInfo> info);

 private:
  static Task<> PlayAsync(Array<Ref<Episode>> episodes, bool withoutVoice, bool skipCompleteReadingRequest,
                          std::optional<Array<Ref<Reward>>> alreadyGotRewards);
  static Task<> PlayEpisodeAsync(Ref<Episode> episode, bool withoutVoice, bool skipCompleteReadingRequest);
  static Task<Array<Ref<Reward>>> CompleteReadingEpisodesAsync(Ref<Episode> episode);
  /// The rest of the episodes after their live, over the chapters, which are then shown again.
  static Task<> GoOnOverChaptersAsync(Array<Ref<Episode>> episodes, bool withoutVoice);

  static inline Array<Ref<Episode>> _currentEpisodes;
  static inline bool _isWithoutVoice = false;
  static inline Array<Ref<Reward>> _rewards;
  static inline Array<Ref<Reward>> _runRewards;
  static inline Weak<RawImage> _keeperImage;
  static inline Ref<SummerClothMaster> _currentPlayingSummerClothMaster;
};

}  // namespace Game
