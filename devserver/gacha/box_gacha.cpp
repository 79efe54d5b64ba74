#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/gacha/draw_chance.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/gacha/box_gacha_master.h"
#include "shared/services/box_gacha_service.h"

namespace DevServer {
namespace {

/// The player's box in each box gacha, by box gacha id; one not yet opened starts at its first box.
struct BoxGachaRecord : RefCounted {
  Map<int, Ref<BoxGachaStatus>> Boxes;
  RECORD(BoxGachaRecord, Boxes);
};
DEFINE_RECORD(BoxGachaRecord);

/// The box gacha, refused once its term is over.
Ref<BoxGachaMaster> OpenBoxGacha(const Call& call, int boxGachaId) {
  const auto master = BoxGachaMaster::GetOrDefault(boxGachaId);
  Require(master != nullptr && !master->TableIds.IsEmpty());
  Require(master->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  return master;
}

Ref<BoxGachaStatus> FreshBox(const BoxGachaMaster& master, int step) {
  const auto box = New<BoxGachaStatus>();
  box->StepNumber = step;
  box->LeftRewards = master.GetStepRewards(step, 0);
  return box;
}

Ref<BoxGachaStatus>& BoxOf(const Account& account, const BoxGachaMaster& master) {
  Ref<BoxGachaStatus>& box = account.Get<BoxGachaRecord>()->Boxes.GetOrAdd(master.Id);
  if (!box) box = FreshBox(master, 1);
  return box;
}

Ref<BoxGachaStatus> CopyOf(const Ref<BoxGachaStatus>& box) {
  const auto copy = New<BoxGachaStatus>();
  copy->StepNumber = box->StepNumber;
  copy->LeftRewards = box->LeftRewards;
  copy->SelectedJackpotId = box->SelectedJackpotId;
  return copy;
}

}  // namespace

HANDLE(IBoxGachaService, GetStatusAsync, int boxGachaId) {
  return CopyOf(BoxOf(call.Me(), *OpenBoxGacha(call, boxGachaId)));
}

HANDLE(IBoxGachaService, SetJackpotAsync, int boxGachaId, int selectedJackpotId) {
  const auto master = OpenBoxGacha(call, boxGachaId);
  const Account me = call.Me();
  const auto& box = BoxOf(me, *master);
  // Chosen once for each box, from the jackpot table, and only a prize that the player can still receive.
  Require(box->SelectedJackpotId <= 0, ApiStatusCode::ConditionNotSatisfied);
  const auto jackpot = BoxGachaTableMaster::GetOrDefault(selectedJackpotId);
  Require(jackpot != nullptr && jackpot->IsJackpot(boxGachaId));
  box->SelectedJackpotId = jackpot->Id;
  box->LeftRewards.Set(jackpot->Id, 1);
}

HANDLE(IBoxGachaService, DrawAsync, int boxGachaId, int drawCount) {
  const auto master = OpenBoxGacha(call, boxGachaId);
  const Account me = call.Me();
  const auto& box = BoxOf(me, *master);
  Require(box->SelectedJackpotId > 0, ApiStatusCode::ConditionNotSatisfied);
  Require(drawCount >= 1 && box->CanDraw(drawCount), ApiStatusCode::ValueNotEnough);
  SpendStock(me, master->StockPrimaryKey, master->StockAmount * drawCount);

  // Without putting back: each prize is as likely as the number of it left.
  const auto answer = New<BoxGachaResponse>();
  for (int n = 0; n < drawCount; ++n) {
    const int left = box->LeftRewards.Values().Sum();
    int roll = static_cast<int>(DrawChance().NextBits() % static_cast<std::uint64_t>(left));
    for (const auto& [id, count] : box->LeftRewards) {
      if ((roll -= count) >= 0) continue;
      box->LeftRewards.Set(id, count - 1);
      answer->GotRewardIds.Add(id);
      const auto prize = BoxGachaTableMaster::Get(id);
      Grant(me, prize->Category, prize->RewardId, prize->Amount);
      break;
    }
  }
  answer->Inventory = me.Changes();
  return answer;
}

HANDLE(IBoxGachaService, ShiftNextBoxAsync, int boxGachaId) {
  const auto master = OpenBoxGacha(call, boxGachaId);
  Ref<BoxGachaStatus>& box = BoxOf(call.Me(), *master);
  const int tables = master->TableIds.Count();
  Require((box->StepNumber < tables && box->GotJackpot()) || (box->StepNumber >= tables && box->IsEmpty()),
          ApiStatusCode::ConditionNotSatisfied);
  box = FreshBox(*master, box->StepNumber + 1);
  return CopyOf(box);
}

CONTROL_COMMAND(ResetBoxGacha, "box-reset [jackpot-drawn] (every box gacha back to its first box; with jackpot-drawn, "
                               "its first jackpot chosen and already drawn)") {
  if (arguments.Any() && arguments[0] != "jackpot-drawn") throw ArgumentError("The only word is jackpot-drawn.");
  auto& boxes = call.LastSignedIn().Get<BoxGachaRecord>()->Boxes;
  for (auto& [id, box] : boxes) {
    const auto master = BoxGachaMaster::GetOrDefault(id);
    if (master == nullptr || master->TableIds.IsEmpty()) continue;
    box = FreshBox(*master, 1);
    if (arguments.IsEmpty()) continue;
    const auto jackpot = BoxGachaTableMaster::GetList().First(
        [&](const Ref<BoxGachaTableMaster>& row) { return row->IsJackpot(id); });
    box->SelectedJackpotId = jackpot->Id;
    box->LeftRewards.Set(jackpot->Id, 0);
  }
  return ToString(boxes.Count());
}

}  // namespace DevServer
