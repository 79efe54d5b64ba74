/*
 * Checks the rules behind the birthday hall through static functions: the angles of the clock's
 * hands, the pairing of owned flowers with their stands, and the order of wishes and tower
 * climbers. No scene is built; the tests make bare profiles, pass them in and compare the lists or
 * angles that come back.
 */
#include <gtest/gtest.h>

#include "game/town_map/birthday_hall/birthday_flower_popups.h"
#include "game/town_map/birthday_hall/birthday_hall_presenter.h"
#include "game/town_map/birthday_hall/birthday_tower_clear_popup.h"

namespace Game {
namespace {

using Shared::BirthdayTowerUserInfo;
using Shared::PrivateBirthdayFlowerProfile;
using Shared::PublicBirthdayFlowerProfile;

Ref<UserProfile> ProfileOf(std::int64_t id) {
  const auto profile = New<UserProfile>();
  profile->Id = id;
  return profile;
}

TEST(BirthdayHall, TheClocksHandsTurnClockwiseFromTwelve) {
  struct Case {
    int Hour, Minute, Second;
    float SecondHand, MinuteHand, LongHand;
  };
  // Seconds don't carry over into the other hands: at 12:00:59 the minute and long hands both stay
  // at 0.
  for (const Case& sample : {Case{0, 0, 0, 0, 0, 0}, Case{15, 30, 45, -270, -180, -105}, Case{12, 0, 59, -354, 0, 0},
                             Case{23, 59, 30, -180, -354, -359.5f}}) {
    // A second or minute turns its own hand by 6 degrees; the long hand goes 30 degrees an hour
    // and half a degree a minute, with the hours wrapping at 12. For 15:30:45 that is -(45 * 6) =
    // -270, -(30 * 6) = -180 and -(3 * 30 + 30 * 0.5) = -105.
    const auto angles = BirthdayHallClockHandler::AnglesAt(
        DateTime(2024, 4, 12, sample.Hour, sample.Minute, sample.Second));
    EXPECT_FLOAT_EQ(angles.Second, sample.SecondHand) << sample.Hour << ":" << sample.Minute;
    EXPECT_FLOAT_EQ(angles.Minute, sample.MinuteHand) << sample.Hour << ":" << sample.Minute;
    EXPECT_FLOAT_EQ(angles.Long, sample.LongHand) << sample.Hour << ":" << sample.Minute;
  }
}

TEST(BirthdayHall, OnlyOwnedFlowersWithAStandAreShownInTheServersOrder) {
  const auto owned = [](int id) {
    const auto flower = New<PrivateBirthdayFlowerProfile>();
    flower->Id = id;
    return flower;
  };
  using Stand = MapBirthdayHallObjectHolder::FlowerData;
  const Array<Stand> stands{Stand{.Id = 2}, Stand{.Id = 3}, Stand{.Id = 4}};
  const auto shown = BirthdayHallPresenter::StandsOfOwnedFlowers({owned(4), owned(9), owned(2)}, stands);
  ASSERT_EQ(shown.Count(), 2);  // 9 has no stand here, and nobody owns 3
  // The result follows the owned flowers' order 4, 9, 2 and not the stands' 2, 3, 4.
  EXPECT_EQ(shown[0].first->Id, 4);
  EXPECT_EQ(shown[0].second.Id, 4);
  EXPECT_EQ(shown[1].second.Id, 2);
  EXPECT_TRUE(BirthdayHallPresenter::StandsOfOwnedFlowers({}, stands).IsEmpty());
}

TEST(BirthdayHall, ThePlayerComesFirstThenFriendsEachGroupInTheServersOrder) {
  const auto entry = [](std::int64_t id, bool isFriend) {
    const auto profile = New<PublicBirthdayFlowerProfile>();
    profile->Profile = ProfileOf(id);
    profile->IsFriend = isFriend;
    return profile;
  };
  // Wishes and climbers both keep the id under Profile, so one generic lambda reads either list.
  const auto ids = [](const auto& entries) { return entries.Select([](const auto& each) { return each->Profile->Id; }); };
  const auto wishes = Array{entry(1, false), entry(2, true), entry(3, false), entry(4, true), entry(7, false)};
  // Entry 7 is no friend and stands last, yet it moves to the front and isn't repeated; friends 2
  // and 4 follow, then 1 and 3.
  EXPECT_EQ(ids(BirthdayHallPublicFlowerPopup::Ordered(wishes, 7)), (Array<std::int64_t>{7, 2, 4, 1, 3}));
  // No entry belongs to 99, so nothing is pulled forward and 7 stays last among those who aren't
  // friends.
  EXPECT_EQ(ids(BirthdayHallPublicFlowerPopup::Ordered(wishes, 99)), (Array<std::int64_t>{2, 4, 1, 3, 7}));

  const auto climber = [](std::int64_t id) {
    const auto user = New<BirthdayTowerUserInfo>();
    user->Profile = ProfileOf(id);
    return user;
  };
  const auto climbers = Array{climber(5), climber(6), climber(7), climber(8)};
  EXPECT_EQ(ids(BirthdayHallTowerClearPopup::Ordered(climbers, 7)), (Array<std::int64_t>{7, 5, 6, 8}));
}

}  // namespace
}  // namespace Game
