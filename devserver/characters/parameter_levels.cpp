/*
 * Raises one of a character's three parameters by turning spent items into experience, up to a cap
 * set by her rank. The cap and the resulting level are both looked up in ParameterLevelMaster by
 * taking the last row that fits, so its rows must be in ascending order.
 */
#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/character_service.h"

namespace DevServer {
namespace {

/// The highest parameter level that her dig rank allows.
Ref<ParameterLevelMaster> CapOf(int rank) {
  const auto cap =
      ParameterLevelMaster::LastOrDefault([&](const auto& row) { return row->NeedsCharacterRank <= rank; });
  // A rank below what every row needs has no cap, and the request is refused.
  Require(cap != nullptr, ApiStatusCode::DataError);
  return cap;
}

// TotalExp is cumulative: with rows at 0, 100 and 250, an exp of 180 gives the second row's level.
// Some row must start at or below exp.
int LevelAt(int exp) {
  return ParameterLevelMaster::LastOrDefault([&](const auto& row) { return row->TotalExp <= exp; })->Level;
}

}  // namespace

HANDLE(ICharacterService, UpgradeParameterAsync, int characterId, int index, Map<int, int> usedStocks) {
  const Account me = call.Me();
  const auto character = CharacterMaster::GetOrDefault(characterId);
  Require(character && character->CharacterId() == characterId && index >= 0 && index < 3 && usedStocks.Count() > 0);

  // Items go up to the cap that her rank sets, and none may be spent once she is there.
  const auto cap = CapOf(me.User()->GetCharacterRank(characterId));
  // A reference to the stored slot, so that assigning to it below changes the player's data.
  Ref<Level>& level = me.User()->GetParameterLevels(characterId)[index];
  Require(level->Exp < cap->TotalExp, ApiStatusCode::DataError);
  int64_t gain = 0;
  for (const auto& [stockId, count] : usedStocks) {
    const auto item = StockMaster::GetOrDefault(stockId);
    Require(item && count > 0 && item->Category == StockCategory::ParameterLevelUp);
    // A BuffCharacterId of 0 suits every character; any other must be one of her ids.
    Require(item->BuffCharacterId == 0 || character->IsAnyOf({item->BuffCharacterId}));
    SpendStock(me, stockId, count);
    // Widened before multiplying, so that a large count can't overflow an int.
    gain += int64_t{count} * (item->Exp + item->RecoveryAmount);
  }
  // Experience over the cap is lost: 900 plus 300 under a cap of 1000 gives 1000, with the items
  // spent in full.
  const int exp = static_cast<int>(std::min<int64_t>(cap->TotalExp, level->Exp + gain));
  level = Level::Create(LevelAt(exp), exp);

  const auto answer = New<UpgradeParameterResponse>();
  answer->Level = level;
  answer->Stocks = me.Changes()->Stocks;
  return answer;
}

CONTROL_COMMAND(
    ResetParameters,
    "parameter-reset CHARACTER_ID (her three parameters back at the first level; the items spent stay spent)") {
  Require(arguments.Any());
  const int characterId = ParseInt(arguments[0]);
  const auto character = CharacterMaster::GetOrDefault(characterId);
  Require(character && character->CharacterId() == characterId);
  for (Ref<Level>& level : call.LastSignedIn().User()->GetParameterLevels(characterId)) level = Level::Create(1);
  return "reset";
}

}  // namespace DevServer
