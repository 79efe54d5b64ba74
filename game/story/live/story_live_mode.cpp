/*
 * Adapts the solo live to one played inside an episode. Deck power, stage and success come from
 * the live's master, passive skills are empty, and the remaining rules start from the solo ones.
 * When the live ends, resuming the episode takes the place of the results, and no finish call is
 * supplied.
 */
#include "game/story/live/story_live_mode.h"

#include "game/app/links/routes/home.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/adv_live_info.h"
#include "game/story/adv_player.h"
#include "game/ui/reward/reward_list_popup.h"
#include "shared/services/live_finish.h"

namespace Game {

StoryLiveMode::StoryLiveMode(Ref<Game::ADVLiveInfo> live) : _live(std::move(live)) {
  if (!_live) throw ArgumentError("a story's live is handed over by its episode");
}

int StoryLiveMode::DeckPower(LiveStartInfo&) const { return _live->Master->DeckPower; }

PassiveSkillData StoryLiveMode::PassiveSkills(const LiveStartInfo&) const { return PassiveSkillData(); }

Ref<Club> StoryLiveMode::Stage(const LiveStartInfo&) const { return _live->Master->GetClub(); }

LiveRules StoryLiveMode::Rules(const LiveStartInfo& info) const {
  LiveRules rules = SoloLiveMode::Rules(info);
  rules.ShowsHP = false;
  rules.FiresSkills = false;
  rules.CountsPartialFullCombo = false;
  // Skipping is open only when the episode has already been read.
  rules.CanSkip = _live->IsAlreadyRead;
  return rules;
}

bool StoryLiveMode::PlaysMovie(const LiveStartInfo& info) const {
  // The master can add the movie but not remove it: with IsMVOn false, the solo answer still
  // decides.
  return SoloLiveMode::PlaysMovie(info) || _live->Master->IsMVOn;
}

Task<> StoryLiveMode::OnExitedAsync(Ref<LiveStartInfo>) const {
  co_await RewardListPopup::ShowAsync(GameText::EpisodeBonus, GameText::RewardReceived, _live->Rewards);
}

LiveEnding StoryLiveMode::EndingOf(const LiveStartInfo&, const ScoreData& score) const {
  // The master's condition alone decides, so the result is either Clear or Dead.
  return _live->Master->IsSuccess(score) ? LiveEnding::Clear : LiveEnding::Dead;
}

Task<bool> StoryLiveMode::InsteadOfResultsAsync(Ref<LiveStartInfo> info, LiveEnding) const {
  SoundPlayer::PlayBGM();
  // Settled keeps a failure from leaving at once, so that the back scene can be changed before
  // Result raises it.
  const auto resumed = co_await AdvPlayer::ResumeAfterLiveAsync(_live).Settled();
  // An episode that cannot be taken up again is left for home, from where it is read again: the song select that the
  // live came from is no longer the story's.
  if (resumed.IsFaulted()) info->BackSceneType = Routes::Home.SceneType();
  resumed.Result();
  // Reached only after a successful resume. The exception stops the caller from going on to the
  // results, so this method never returns a bool.
  throw OperationCanceled();
}

std::optional<PackedCall> StoryLiveMode::FinishCall(const LiveStartInfo&, const Ref<LiveFinishRequest>&) const {
  return std::nullopt;
}

const Type* StoryLiveMode::BackScene(const LiveStartInfo&) const { return Routes::ChapterSelect.SceneType(); }

Ref<LiveMode> LiveModes::Story(Ref<ADVLiveInfo> live) { return New<StoryLiveMode>(std::move(live)); }

}  // namespace Game
