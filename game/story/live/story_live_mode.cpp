#include "game/story/live/story_live_mode.h"

#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/adv_live_info.h"
#include "game/story/adv_player.h"
#include "game/ui/reward/reward_list_popup.h"
#include "shared/services/live_finish.h"

namespace Game {
namespace {

/// The live in the middle of an episode: the story's own deck and stage, its own condition of success, and back into
/// the story when it ends.
class StoryLiveMode : public SoloLiveMode {
 public:
  int DeckPower(LiveStartInfo& info) const override { return info.ADVLiveInfo->Master->DeckPower; }
  PassiveSkillData PassiveSkills(const LiveStartInfo&) const override { return PassiveSkillData(); }
  Ref<Club> Stage(const LiveStartInfo& info) const override { return info.ADVLiveInfo->Master->GetClub(); }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.ShowsHP = false;
    rules.FiresSkills = false;
    rules.CountsPartialFullCombo = false;
    rules.CanSkip = info.ADVLiveInfo->IsAlreadyRead;
    return rules;
  }

  bool PlaysMovie(const LiveStartInfo& info) const override {
    return SoloLiveMode::PlaysMovie(info) || info.ADVLiveInfo->Master->IsMVOn;
  }

  Task<> OnExitedAsync(Ref<LiveStartInfo> info) const override {
    co_await RewardListPopup::ShowAsync(GameText::EpisodeBonus, GameText::RewardReceived, info->ADVLiveInfo->Rewards);
  }

  LiveEnding EndingOf(const LiveStartInfo& info, const ScoreData& score) const override {
    return info.ADVLiveInfo->Master->IsSuccess(score) ? LiveEnding::Clear : LiveEnding::Dead;
  }

  /// The episode carries on; the live ends as cancelled.
  Task<bool> InsteadOfResultsAsync(Ref<LiveStartInfo> info, LiveEnding) const override {
    SoundPlayer::PlayBGM();
    co_await AdvPlayer::ResumeAfterLiveAsync(info->ADVLiveInfo);
    throw OperationCanceled();
  }

  const Type* BackScene(const LiveStartInfo&) const override { return Routes::ChapterSelect.SceneType(); }
};

}  // namespace

Ref<LiveMode> LiveModes::Story() { return New<StoryLiveMode>(); }

}  // namespace Game
