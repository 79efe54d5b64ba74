/*
 * Serves the route that plays a random short story matching a given deck. A drawn story plays at
 * once and the caller's flow is then cancelled; with none to draw, the handler returns normally
 * and the caller carries on.
 */
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/live/live_cutin_master.h"
#include "game/masters/story/episode_master.h"
#include "game/story/adv_commands_zvn.h"
#include "game/story/adv_player.h"
#include "game/story/adv_starter_zvn.h"
#include "pumice/extensions/list_extensions.h"

namespace Game {
namespace {

/// A short story, in its term, all of whose characters are in the deck.
Ref<LiveResultEpisodeMaster> DrawEpisode(int deckId) {
  const auto members = Player::Cards().GetDeck(deckId)->MainCardIds().Select(
      [](int cardId) { return CardMaster::Get(cardId)->Character()->CharacterId(); });
  // With characters 1 to 5 in the deck, a row for 2 and 4 qualifies and a row for 2 and 6 does
  // not. No match gives null, which the caller checks.
  return RandomOrDefault(LiveResultEpisodeMaster::Where([&](const auto& row) {
    return row->Characters().All([&](const auto& character) { return members.Contains(character->CharacterId()); }) &&
           EpisodeMaster::Get({EpisodeCategory::LiveResult, row->Id})->IsValidTerm();
  }));
}

Task<> PlayLiveResultStoryAsync(int deckId) {
  const auto drawn = DrawEpisode(deckId);
  if (!drawn) co_return;
  // The members wear the costumes of the cards that have just played.
  ADVCommandCreateLive2DCharacterZVN::ClothCards =
      Player::Cards().GetDeck(deckId)->MainCardIds().Select([](int cardId) { return CardMaster::Get(cardId); });
  // This hook and the costumes above are static, so both are set before the player starts.
  ADVStarterZVN::OnFinishTask = [] { return Routes::Home.OpenAsync(); };
  co_await AdvPlayer::PlayImmediatelyAsync(
      Player::Episodes().GetOrCreateEpisode(EpisodeCategory::LiveResult, drawn->Id, EpisodeStatus::Unlocked));
  throw OperationCanceled();
}

}  // namespace

const Route liveResultRoute(Routes::LiveResultStory, &PlayLiveResultStoryAsync);

}  // namespace Game
