#include "game/live/live_mode.h"

#include <algorithm>
#include <vector>

#include "engine/scene/type.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/live_finish.h"

namespace Game {
namespace {

struct Registered {
  int Precedence;
  std::unique_ptr<LiveMode> Mode;
};

std::vector<Registered>& Modes() {
  static std::vector<Registered> modes;
  return modes;
}

bool Is(const Type* scene, const auto& destination) { return scene && destination.IsOf(*scene); }

}  // namespace

const LiveMode& LiveMode::Of(const LiveStartInfo& info) {
  for (const auto& [precedence, mode] : Modes()) {
    if (mode->Claims(info)) return *mode;
  }
  throw InvalidOperationError("no live mode claims the live");
}

bool LiveMode::Register(std::unique_ptr<LiveMode> mode, int precedence) {
  auto& modes = Modes();
  const auto after = std::upper_bound(modes.begin(), modes.end(), precedence,
                                      [](int value, const Registered& entry) { return value > entry.Precedence; });
  modes.insert(after, Registered{precedence, std::move(mode)});
  return true;
}

Array<Ref<Card>> LiveMode::Cards(const LiveStartInfo& info) const { return Player::Cards().MainCardsOf(info.DeckId); }

int LiveMode::DeckPower(LiveStartInfo& info) const { return info.GetOwnDeckPower(); }

PassiveSkillData LiveMode::PassiveSkills(const LiveStartInfo& info) const {
  const Array<int> cardIds = Player::Cards().GetDeck(info.DeckId)->CardIds;
  Array<PassiveSkillData::Member> members;
  for (int slot = 0; slot < cardIds.Count(); ++slot) {
    if (const auto card = Player::Cards().Find(cardIds[slot])) {
      members.Add({card, slot >= Deck::MainCardInDeckCount});
    }
  }
  return PassiveSkillData(members);
}

Ref<Shared::Club> LiveMode::Stage(const LiveStartInfo&) const { return nullptr; }

int LiveMode::EventAggregationId(const LiveStartInfo&) const { return 0; }

Map<int, int> LiveMode::ClubItems(const LiveStartInfo& info) const { return info.ClubEffectItemIds; }

LiveRules LiveMode::Rules(const LiveStartInfo& info) const {
  LiveRules rules;
  rules.MaxHP = LiveCalculator::DefaultHP;
  rules.TargetScore = info.GetTargetScore();
  return rules;
}

LiveEnding LiveMode::EndingOf(const LiveStartInfo&, const ScoreData& score) const {
  return score.Hp > 0 ? LiveEnding::Clear : LiveEnding::Dead;
}

ResultRules LiveMode::Results(const LiveStartInfo&) const { return {}; }

bool LiveMode::OffersBack(const LiveResultData&) const { return true; }

const Type* LiveMode::BackScene(const LiveStartInfo& info) const { return info.BackSceneType; }

std::string LiveMode::BackButtonText(const LiveStartInfo& info) const {
  const Type* scene = BackScene(info);
  if (Is(scene, Routes::Club)) return GameText::ToClub;
  if (Is(scene, Routes::MultiRoomSelect)) return GameText::ToRoomSelect;
  if (Is(scene, Routes::RaidBossSelect)) return GameText::ToRaidBossSelect;
  if (Is(scene, Routes::PrivateRoom)) return GameText::Room;
  if (Is(scene, Routes::RaidSpecialBossSelect)) return GameText::AgainChallenge;
  if (Is(scene, Routes::GrowthMap)) return GameText::EventGrowthBackToMap;
  if (Is(scene, Routes::MissionTop)) return GameText::ToGradeSelect;
  return GameText::ToMusicSelect;
}

}  // namespace Game
