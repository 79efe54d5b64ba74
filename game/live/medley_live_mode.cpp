/*
 * Takes the solo live's deck and result rules and changes just what differs for a medley.
 */
#include "game/live/medley_live_mode.h"

#include "game/live/live_start_info.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

DeckRules MedleyLiveMode::Deck(const LiveStartInfo& info) const {
  DeckRules rules = SoloLiveMode::Deck(info);
  // A title already set by the solo rules is kept; the medley's fills an empty one.
  if (!rules.Title) rules.Title = GameText::MedleyLive;
  rules.OffersTraining = false;
  return rules;
}

ResultRules MedleyLiveMode::Results(const LiveStartInfo& info) const {
  ResultRules rules = SoloLiveMode::Results(info);
  rules.RecommendsSongs = false;
  rules.ShowsHighScore = false;
  return rules;
}

}  // namespace Game
