#pragma once

#include "game/live/solo_live_mode.h"

namespace Game {

struct ADVLiveInfo;

/// The live in the middle of an episode: the story's own deck and stage, its own condition of success, and back into
/// the story when it ends.
class StoryLiveMode : public SoloLiveMode {
 public:
  explicit StoryLiveMode(Ref<Game::ADVLiveInfo> live);

  /// The episode that hands over to the live, and the live's own master.
  const Ref<Game::ADVLiveInfo>& ADVLiveInfo() const { return _live; }

  int DeckPower(LiveStartInfo& info) const override;
  PassiveSkillData PassiveSkills(const LiveStartInfo& info) const override;
  Ref<Shared::Club> Stage(const LiveStartInfo& info) const override;
  LiveRules Rules(const LiveStartInfo& info) const override;
  bool PlaysMovie(const LiveStartInfo& info) const override;
  Task<> OnExitedAsync(Ref<LiveStartInfo> info) const override;
  LiveEnding EndingOf(const LiveStartInfo& info, const Shared::ScoreData& score) const override;
  /// The episode carries on; the live ends as cancelled.
  Task<bool> InsteadOfResultsAsync(Ref<LiveStartInfo> info, LiveEnding ending) const override;
  /// None: the episode takes the live up again in place of its results, and no finish is sent.
  std::optional<PackedCall> FinishCall(const LiveStartInfo& info,
                                       const Ref<Shared::LiveFinishRequest>& request) const override;
  const Type* BackScene(const LiveStartInfo& info) const override;

 private:
  Ref<Game::ADVLiveInfo> _live;
};

}  // namespace Game

namespace Game::LiveModes {

/// A story's live, played by the story's own deck, handed over by the episode `live`.
Ref<LiveMode> Story(Ref<ADVLiveInfo> live);

}  // namespace Game::LiveModes
