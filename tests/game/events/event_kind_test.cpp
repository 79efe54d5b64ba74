#include "game/app/event_kind.h"
#include "engine/scene/resources.h"
#include "game/events/event_panels.h"
#include "game/events/growth/event_growth_module.h"
#include "game/events/rave/lounge/event_rave_info_view.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/slot_masters.h"
#include "shared/services/event_bingo_service.h"
#include "shared/services/event_growth_service.h"
#include "shared/services/event_medley_service.h"
#include "shared/services/event_poker_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/event_slot_service.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class EventKinds : public MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    SetUpSaveData();
  }
  TestDevice _device;
};

/// What the rest of the game used to ask of each type by its own test, now answered by the type's kind.
struct Answers {
  EventType Type;
  /// The class of record that its results take, by a record made of it; none for none.
  std::function<Ref<EventDataBase>()> Record;
  bool KeepsTopModuleAllTerm;
  bool RecommendsByOwnBonus;
  bool NamesItsBonus;
  bool ShowsOwnDeckBonus;
  bool ExplainsDeckBonus;
  bool ShowsParameterBonusOnDeck;
  bool CountsRoomBattles;
  bool RanksByAudience;
  bool RanksByHighScore;
  bool ShowsResultOfEveryLive;
};

template <class Record>
std::function<Ref<EventDataBase>()> Made() {
  return [] { return Ref<EventDataBase>(New<Record>()); };
}

TEST_F(EventKinds, EachTypeHasOneKindThatAnswersForItAndARecordChoosesItsResultsKind) {
  const Answers table[] = {
      {EventType::None, nullptr, false, false, false, false, true, true, false, false, false, true},
      {EventType::Bingo, Made<EventBingoData>(), false, false, false, false, true, true, true, false, false, true},
      {EventType::Medley, nullptr, false, false, false, false, true, true, false, false, false, true},
      {EventType::Poker, Made<EventPokerData>(), false, false, false, false, true, true, false, false, false, true},
      {EventType::Raid, Made<EventRaidData>(), false, true, false, true, true, true, false, false, false, true},
      {EventType::Slot, Made<EventSlotData>(), true, false, false, false, true, true, false, false, false, true},
      {EventType::Growth, nullptr, true, false, false, false, false, true, false, false, true, true},
      {EventType::Rave, Made<EventRaveData>(), false, true, true, false, true, false, false, true, false, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(DisplayName(row.Type));
    const EventKind& kind = EventKind::Of(row.Type);
    EXPECT_EQ(kind.Type(), row.Type) << "registered under another type";
    EXPECT_EQ(kind.KeepsTopModuleAllTerm(), row.KeepsTopModuleAllTerm);
    EXPECT_EQ(kind.RecommendsByOwnBonus(), row.RecommendsByOwnBonus);
    EXPECT_EQ(kind.RecommendBonusName().has_value(), row.NamesItsBonus);
    EXPECT_EQ(kind.ShowsOwnDeckBonus(), row.ShowsOwnDeckBonus);
    EXPECT_EQ(kind.ExplainsDeckBonus(), row.ExplainsDeckBonus);
    EXPECT_EQ(kind.ShowsParameterBonusOnDeck(), row.ShowsParameterBonusOnDeck);
    EXPECT_EQ(kind.CountsRoomBattles(), row.CountsRoomBattles);
    EXPECT_EQ(kind.RanksByAudience(), row.RanksByAudience);
    EXPECT_EQ(kind.RanksByHighScore(), row.RanksByHighScore);
    EXPECT_EQ(kind.ShowsResultOfEveryLive(), row.ShowsResultOfEveryLive);
    EXPECT_EQ(kind.ResultRecord() != nullptr, row.Record != nullptr);
    if (row.Record) EXPECT_EQ(EventKind::OfRecord(*row.Record()).Type(), row.Type);
  }
  // A record of a type without a result of its own, or of the base class, has the plain kind's results.
  EXPECT_EQ(EventKind::OfRecord(*New<EventGrowthData>()).Type(), EventType::None);
  EXPECT_EQ(EventKind::OfRecord(*New<EventMedleyData>()).Type(), EventType::None);
  EXPECT_EQ(EventKind::OfRecord(*New<EventDataBase>()).Type(), EventType::None);
  EXPECT_EQ(&EventKind::Of(Ref<EventMaster>()), &EventKind::Of(EventType::None));
  // Each type's panel on its top is a template of the information panel, of the type's own class where it has one.
  for (const EventType type : EnumValues<EventType>()) {
    const auto panel = Resources::TryLoad<EventInfoView>(EventKind::Of(type).TopInfoPanel());
    ASSERT_TRUE(panel) << DisplayName(type);
    EXPECT_EQ(panel.As<EventGrowthInfoView>() != nullptr, type == EventType::Growth) << DisplayName(type);
    EXPECT_EQ(panel.As<EventRaveInfoView>() != nullptr, type == EventType::Rave) << DisplayName(type);
  }
  // A second kind for a type is a fault of the build, not a choice made by the order of start-up.
  EXPECT_THROW(EventKind::Register(std::make_unique<EventKind>(EventType::Slot)), std::logic_error);
  EXPECT_EQ(EventKind::Of(EventType::Slot).ResultRecord(), &typeid(EventSlotData));
}

TEST_F(EventKinds, ALiveIsInTheBonusTimeThatTheSlotRemembersUntilItsEnd) {
  SetNow("2030-01-03 12:00");
  const EventKind& slotKind = EventKind::Of(EventType::Slot);
  EXPECT_FALSE(slotKind.IsBonusTimeAt(At("2030-01-03 12:00"))) << "a new record has none";
  const auto bonus = New<SlotBonusTime>();
  bonus->EndDate = At("2030-01-03 12:30");
  SlotAutoSaveData::Load()->SetBonusTime(bonus);
  EXPECT_TRUE(slotKind.IsBonusTimeAt(At("2030-01-03 12:29")));
  EXPECT_FALSE(slotKind.IsBonusTimeAt(At("2030-01-03 12:30")));
  EXPECT_FALSE(EventKind::OfRecord(*New<EventRaveData>()).IsBonusTimeAt(At("2030-01-03 12:29")))
      << "no other kind has a bonus time";
  // A live is prepared as its start information is made, and played in the bonus time that ran then.
  EXPECT_TRUE(slotKind.IsBonusTimeAt(New<LiveStartInfo>(New<SoloLiveMode>())->PreparedAt));
  SetNow("2030-01-03 12:30");
  EXPECT_FALSE(slotKind.IsBonusTimeAt(New<LiveStartInfo>(New<SoloLiveMode>())->PreparedAt));
  // Only the slot's record raises a result's points by a bonus time, by the rate of the step that the extensions
  // have reached, which the results count up in percent beside its label.
  EXPECT_FALSE(EventKind::OfRecord(*New<EventRaveData>()).BonusTimePointBonus(3).has_value());
  Fill<SlotBonusTimeMaster>("EventPrimaryKey ExtendCount PointRate", R"([3, 0, 1500], [3, 1, 1800])");
  const EventKind& slot = EventKind::OfRecord(*New<EventSlotData>());
  for (const auto& [extensions, percent, rate] : {std::tuple(0, 50, 1500), {1, 80, 1800}}) {
    bonus->ExtendCount = extensions;
    SlotAutoSaveData::Load()->SetBonusTime(bonus);
    const auto line = slot.BonusTimePointBonus(3);
    ASSERT_TRUE(line) << extensions;
    EXPECT_EQ(line->Label, "ボーナスタイム");
    EXPECT_EQ(line->Percent, percent) << extensions;
    EXPECT_EQ(line->Rate, rate) << extensions;
  }
}

TEST_F(EventKinds, ADecksOtherBonusIsTheKindsWhoseRowFavoursACard) {
  Fill<ParameterBonusMaster>("Id TargetId Value", R"([1, 0, 20], [2, 0, 0])");
  Fill<RaidBossMaster>("Aggregation EventId CharacterMatchParameterBonus CardMatchParameterBonuses",
                       R"([1, 7, 1, []], [2, 7, 2, []], [3, 7, 2, [1]])");
  Fill<EventMedleySetlistMaster>("Aggregation CharacterMatchParameterBonus CardMatchParameterBonuses",
                                 R"([21, 1, []], [22, 2, []])");
  const auto ownerOf = [](const IParameterBonusMaster& row) {
    const EventKind* owner = EventKind::OwnerOfDeckBonus(row);
    return owner ? owner->Name() : std::string("-");
  };
  EXPECT_EQ(ownerOf(*RaidBossMaster::Get(1)), "レイド") << "by the character";
  EXPECT_EQ(ownerOf(*RaidBossMaster::Get(2)), "-") << "a boss that favours nobody";
  EXPECT_EQ(ownerOf(*RaidBossMaster::Get(3)), "レイド") << "by a card";
  EXPECT_EQ(ownerOf(*EventMedleySetlistMaster::Get(21)), "メドレー");
  EXPECT_EQ(ownerOf(*EventMedleySetlistMaster::Get(22)), "-");
}

}  // namespace
}  // namespace Game
