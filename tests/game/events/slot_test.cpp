#include "engine/core/random.h"
#include "game/events/slot/event_slot_machine_presenter.h"
#include "game/events/slot/event_slot_module.h"
#include "game/events/slot/live_result_event_slot_module.h"
#include "game/events/slot/slot_auto.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/events/slot/slot_bonus_time.h"
#include "game/events/slot/slot_reels.h"
#include "game/events/slot/slot_reward_list_popup.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "shared/services/event_slot_service.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

class Slot : public MasterTest {
 protected:
  void SetUp() override {
    MasterTest::SetUp();
    SetUpSaveData();
    Fill<CommonValueMaster>("Id Value", R"(["EventSlotExtendableBonusTimeSeconds", 3600])");
    Fill<EventMaster>("Id Type StartDate ReceptionCloseDate EndDate",
                      R"([3, "Slot", "2030-01-01", "2030-01-05", "2030-01-06"],
                         [4, "Slot", "2030-01-08", "2030-01-20", "2030-01-21"])");
  }
  /// Each test's records on a phone of its own.
  TestDevice _device;

  static Ref<SlotBonusTime> EndingAt(std::string_view time) {
    const auto bonus = New<SlotBonusTime>();
    bonus->EndDate = At(time);
    return bonus;
  }
};

TEST_F(Slot, AMissNeverStopsOnThreeAlikeAndTheDrawEndsWithASingleIcon) {
  RandomSource random(7);
  for (int i = 0; i < 200; ++i) {
    const auto withCard = SlotReelView::ChooseStopIcons(3, -1, 2, 4, random);
    EXPECT_EQ(withCard[0], 2);
    EXPECT_EQ(withCard[1], 2);
    EXPECT_NE(withCard[2], 2);
    const auto plain = SlotReelView::ChooseStopIcons(3, -1, -1, 2, random);
    EXPECT_FALSE(plain[0] == plain[1] && plain[1] == plain[2]);
  }
  // With one icon the third cannot differ; the draw gives up instead of trying for ever.
  EXPECT_EQ(SlotReelView::ChooseStopIcons(3, -1, 0, 1, random), (std::array<int, 3>{0, 0, 0}));
  // A win stops on its own icon thrice.
  EXPECT_EQ(SlotReelView::ChooseStopIcons(1, 3, -1, 4, random), (std::array<int, 3>{3, 3, 3}));
}

TEST_F(Slot, TheChanceTimeStartsWhenItsCountGrowsAndEndsAtNothingLeft) {
  using Change = SlotChanceTimeView::Change;
  const std::pair<std::pair<int, int>, Change> changes[] = {{{0, 5}, Change::Started},
                                                            {{5, 3}, Change::None},
                                                            {{3, 0}, Change::Ended},
                                                            {{0, 0}, Change::None},
                                                            {{5, 15}, Change::Started}};
  for (const auto& [counts, change] : changes)
    EXPECT_EQ(SlotChanceTimeView::ChangeOf(counts.first, counts.second), change) << counts.first << counts.second;
}

TEST_F(Slot, TheLargestBetFollowsTheChanceCountAndAutoPlayAtItNeedsAWholeTen) {
  const std::pair<int, int> maxima[] = {{0, 10}, {1, 1}, {7, 7}, {9, 9}, {10, 10}, {25, 10}};
  for (const auto& [count, max] : maxima) EXPECT_EQ(EventSlotMachineView::MaxMultiplierOf(count), max) << count;
  EXPECT_TRUE(EventSlotMachineView::CanStartAuto(false, 20));
  EXPECT_TRUE(EventSlotMachineView::CanStartAuto(false, 0));
  EXPECT_FALSE(EventSlotMachineView::CanStartAuto(false, 15));
  EXPECT_TRUE(EventSlotMachineView::CanStartAuto(true, 15));
}

TEST_F(Slot, TheRunsTotalsGoByResultAndByStock) {
  Fill<SlotRewardMaster>("Id Stock Amount NormalRate ChanceTimeRate EffectId CardId",
                         R"([1, 7, 5, 20, 0, 1, 41], [2, 8, 3, 50, 0, 2, 0], [3, 8, 1, 50, 0, 2, 0],
                            [4, 7, 2, 10, 0, 3, 0], [5, 7, 9, 0, 40, 1, 41], [6, 9, 1, 1, 0, 3, 0])");
  Array<Ref<SlotRewardMaster>> run;
  for (const int id : {1, 2, 2, 4, 4, 4, 4, 3, 3, 3, 3, 3}) run.Add(SlotRewardMaster::Get(id));
  EXPECT_EQ(SlotAutoView::CountByEffect(run, 3), (Array<int>{0, 1, 7, 4}));
  // Twelve spins at ×10: stock 7 of five and four twos, stock 8 of two threes and five ones.
  EXPECT_EQ(SlotAutoResultPopup::WonByStock(run, 10), (Map<int, int>{{7, 130}, {8, 110}}));
  EXPECT_EQ(SlotAutoResultPopup::ExtraRows(5), 0);
  EXPECT_EQ(SlotAutoResultPopup::ExtraRows(6), 1);

  // The list leaves out what only the chance time draws, and orders by weight, then by id.
  const auto ids = [](int effect) {
    return SlotRewardListPopup::RewardsOf(effect).Select([](const Ref<SlotRewardMaster>& row) { return row->Id; });
  };
  EXPECT_EQ(ids(1), (Array<int>{1}));
  EXPECT_EQ(ids(2), (Array<int>{2, 3}));
  EXPECT_EQ(ids(3), (Array<int>{6, 4}));
  // The figures show each card once.
  EXPECT_EQ(SlotCommonView::FigureCardIds(), (Array<int>{41}));
}

TEST_F(Slot, TheCountdownShowsWholeHoursAndItsLookTellsTheWindow) {
  EXPECT_EQ(EventSlotBonusTimeView::FormatTimeLeft(TimeSpan::FromSeconds(5 * 60 + 7)), "00:05:07");
  // Extensions may run past a day.
  EXPECT_EQ(EventSlotBonusTimeView::FormatTimeLeft(TimeSpan::FromSeconds(26 * 3600 + 61)), "26:01:01");
  EXPECT_EQ(EventSlotBonusTimeView::FormatTimeLeft(TimeSpan::FromSeconds(-3)), "00:00:00");
  const DateTime now = At("2030-01-10 12:00");
  EXPECT_EQ(EventSlotBonusTimeView::LookOf(now.AddSeconds(300), now, 3600), 1);
  EXPECT_EQ(EventSlotBonusTimeView::LookOf(now.AddSeconds(-600), now, 3600), 0);
  EXPECT_EQ(EventSlotBonusTimeView::LookOf(now.AddSeconds(-7200), now, 3600), 1);
}

TEST_F(Slot, TheExtensionIsOfferedOnceForEachEndInsideItsWindow) {
  SetNow("2030-01-03 12:00");
  const auto event = EventMaster::Get(3);
  const auto save = SlotAutoSaveData::Load();
  // A new record has no bonus time to extend.
  EXPECT_FALSE(save->CanOfferExtension(event));
  save->SetBonusTime(EndingAt("2030-01-03 12:05"));
  EXPECT_FALSE(save->CanOfferExtension(event));
  SetNow("2030-01-03 12:15");
  EXPECT_TRUE(save->CanOfferExtension(event));
  save->IsShowingBonusTimeExtendPopup(true);
  EXPECT_FALSE(save->CanOfferExtension(event));
  save->IsShowingBonusTimeExtendPopup(false);
  save->SaveExtensionOffered();
  EXPECT_FALSE(SlotAutoSaveData::Load()->CanOfferExtension(event));
  // A new end asks again; the window of an hour closes it.
  save->SetBonusTime(EndingAt("2030-01-03 12:10"));
  EXPECT_TRUE(save->CanOfferExtension(event));
  SetNow("2030-01-03 13:10");
  EXPECT_FALSE(save->CanOfferExtension(event));
}

TEST_F(Slot, NotToSeeTheStartNoticeHoldsForTheEventItWasChosenInByHandToo) {
  SetNow("2030-01-03 12:00");
  const auto save = SlotAutoSaveData::Load();
  // No auto run has set the record's event: the choice keeps its own.
  save->SaveSkipBonusTimeStartNoticeTips(true, 3);
  EXPECT_TRUE(SlotAutoSaveData::Load()->IsSkipBonusTimeStartNoticeTips(EventMaster::Get(3)));
  // Another event reads it as not made, and forgets it.
  SetNow("2030-01-09 12:00");
  EXPECT_FALSE(save->IsSkipBonusTimeStartNoticeTips(EventMaster::Get(4)));
  EXPECT_FALSE(save->IsSkipBonusTimeStartNoticeTips(EventMaster::Get(3)));
}

TEST_F(Slot, TheMedalsOfALiveRiseByTheCardBonusThenByTheBoost) {
  using Steps = LiveResultEventSlotPointView::Steps;
  const auto steps = [](int medals, int card, int boost, bool quest) {
    const Steps s = LiveResultEventSlotPointView::StepsOf(medals, card, boost, quest);
    return std::array<int, 3>{s.Base, s.WithCards, s.WithBoost};
  };
  EXPECT_EQ(steps(100, 30, 2, false), (std::array<int, 3>{100, 130, 260}));
  EXPECT_EQ(steps(100, 0, 1, false), (std::array<int, 3>{100, 100, 100}));
  // A quest live has no card bonus, but its boost still counts.
  EXPECT_EQ(steps(100, 30, 3, true), (std::array<int, 3>{100, 100, 300}));
  EXPECT_EQ(steps(37, 15, 1, false), (std::array<int, 3>{37, 42, 42}));
}

}  // namespace
}  // namespace Game
