/*
 * Puts a raid boss on the live's stage as the opponent: its pictures for all score ranks are
 * loaded before it enters, so a later rank change only swaps a sprite that is already there.
 */
#include "game/events/raid/raid_boss_character.h"

#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "game/live/show/stage/live_character_manager.h"
#include "game/masters/events/raid_boss_master.h"

namespace Game {

REGISTER(RaidBossCharacter);

Task<> RaidBossCharacter::BeginRaidAsync(Ref<LiveCharacterManager> stage, Ref<RaidBossMaster> boss) {
  const auto place = stage->OpenPlace(boss->IsIncreaseHpMode() ? OpponentPlace::Support : OpponentPlace::Damage);
  const auto figure = Resources::Instantiate<RaidBossCharacter>("Live/RaidBoss", place);
  stage->SetOpponent(figure);
  co_await figure->ShowAsync(boss);
}

Task<> RaidBossCharacter::ShowAsync(Ref<RaidBossMaster> boss) {
  const auto ranks = EnumValues<ScoreRank>();
  const auto textures =
      co_await WhenAll(ranks.Select([&](ScoreRank rank) { return boss->GetTextureAsync(ToInt(rank)); }));
  // The position in the array has to equal the rank's number, because this method and
  // OnScoreRankChanged both look sprites up by ToInt(rank).
  _sprites = textures.Select(StandingSprite);
  _renderer->SetSprite(_sprites.ElementAtOrDefault(ToInt(ScoreRank::D)));
  co_await EnterAsync();
}

void RaidBossCharacter::OnScoreRankChanged(ScoreRank rank) {
  // ShowAsync has already put up D's picture, so D needs neither a swap nor the change animation.
  if (rank == ScoreRank::D) return;
  if (const auto sprite = _sprites.ElementAtOrDefault(ToInt(rank))) _renderer->SetSprite(sprite);
  PlayChange();
}

}  // namespace Game
