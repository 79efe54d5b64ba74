/*
 * Takes one player through buying a sound pack and filling presets with its sounds. The test loads
 * its own packs, sales and sounds and hands out the coins, then alternates requests that must be
 * refused with requests that must succeed. The purchase of pack 2 sits between the two lists of
 * refusals, so the first runs without the pack and the second with it. Each list goes to
 * ExpectRefused together with a snapshot of the player's state.
 */
#include "game/masters/live/live_se_master.h"
#include "shared/services/live_se_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, ASoundPackIsBoughtOnceWhileOnSaleAndAPresetHoldsOnlySoundsOfPacksOwnedInSlotsThatTakeThem) {
  // Pack 2 is on sale for 100 coins; pack 3's sale has ended; pack 4 is never sold.
  LiveSEPackMaster::Table().LoadJson(R"([{"Id": 2, "StartDate": "2000-01-01", "EndDate": "2999-01-01"},
    {"Id": 3, "StartDate": "2000-01-01", "EndDate": "2999-01-01"},
    {"Id": 4, "StartDate": "2000-01-01", "EndDate": "2999-01-01"}])");
  // A pack's sale has a term apart from the pack's own: pack 3 runs to 2999 above but was sold
  // only until 2002, and pack 4 has no row here.
  LiveSEPackPurchaseMaster::Table().LoadJson(R"([
    {"Id": 2, "StartDate": "2000-01-01", "EndDate": "2999-01-01", "RequiredStockId": 4, "RequiredAmount": 100},
    {"Id": 3, "StartDate": "2001-01-01", "EndDate": "2002-01-01", "RequiredStockId": 4, "RequiredAmount": 100}])");
  // Sounds 21 and 22 share pack 2 but differ in category, so a wrong slot can be tried with the
  // pack owned.
  LiveSEMaster::Table().LoadJson(R"([{"Id": 21, "LiveSEPackMasterPrimaryKey": 2, "Category": "Tap1"},
    {"Id": 22, "LiveSEPackMasterPrimaryKey": 2, "Category": "LongLoop"},
    {"Id": 31, "LiveSEPackMasterPrimaryKey": 3, "Category": "Tap1"}])");
  // 150 pays for one pack at 100 and leaves the 50 checked at the end.
  SendControlCommand(Config::SourcePath(), "stock 4 150");
  const auto sounds = [&] { return _phone->Open<ILiveSEService>(); };
  const auto preset = [&](int id, Map<LiveSECategory, int> slots) {
    const auto edited = New<LiveSE>();
    edited->PresetId = id;
    edited->Name = "マイ";
    edited->LiveSEIds = std::move(slots);
    return StatusOf(sounds().SetPresetAsync(edited));
  };
  // What a refused request might have changed: the coins, the packs owned and the slots of the
  // presets.
  const auto state = [&] {
    const Ref<UserResponse> user = _phone->User();
    const auto presets = ResultOf(sounds().GetInfoAsync())->LiveSEs;
    return std::tuple(user->Stocks().GetValueOrDefault(4), user->OwnedLiveSEPacks(),
                      presets.Select([](const Ref<LiveSE>& each) { return each->LiveSEIds; }));
  };
  using enum ApiStatusCode;
  const auto expectRefused = [&](const std::vector<Refusal>& refusals) { ExpectRefused(state, refusals); };
  expectRefused({
      {"a pack whose sale has ended", [&] { return StatusOf(sounds().BuyAsync(3)); }, BadRequest},
      {"a pack that is never sold", [&] { return StatusOf(sounds().BuyAsync(4)); }, BadRequest},
      {"a sound of a pack not owned", [&] { return preset(1, {{LiveSECategory::Tap1, 21}}); }, BadRequest},
  });
  ResultOf(sounds().BuyAsync(2));
  // With pack 2 owned, sounds 21 and 22 can no longer fail for want of their pack, so the slot or
  // the preset's number must be the reason. Numbers run from 1 to MaxDeckCount, and both
  // neighbours of that range are tried.
  expectRefused({
      {"a pack bought again", [&] { return StatusOf(sounds().BuyAsync(2)); }, BadRequest},
      {"a loop in a tap's slot", [&] { return preset(1, {{LiveSECategory::Tap1, 22}}); }, BadRequest},
      {"a tap in the loop's slot", [&] { return preset(1, {{LiveSECategory::LongLoop, 21}}); }, BadRequest},
      {"a sound in no slot", [&] { return preset(1, {{LiveSECategory::None, 21}}); }, BadRequest},
      {"a sound that no table has", [&] { return preset(1, {{LiveSECategory::Tap1, 99}}); }, BadRequest},
      {"a preset past the last", [&] { return preset(LiveSE::MaxDeckCount + 1, {{LiveSECategory::Tap1, 21}}); },
       BadRequest},
      {"a preset before the first", [&] { return preset(0, {{LiveSECategory::Tap1, 21}}); }, BadRequest},
  });
  EXPECT_EQ(preset(LiveSE::MaxDeckCount, {{LiveSECategory::Tap1, 21}, {LiveSECategory::LongLoop, 22}}), RpcStatus::Ok);
  const auto [coins, packs, slots] = state();
  EXPECT_EQ(coins, 50);
  EXPECT_TRUE(packs.Contains(2));
  EXPECT_EQ(slots.Last().Count(), 2);
}

}  // namespace
}  // namespace DevServer
