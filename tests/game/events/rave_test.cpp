/*
 * Checks the rules behind the rave event's screens: which shift, tier, furniture, text or score
 * each one shows. Almost no view is built: a test fills just the master rows it needs, calls a
 * static function or makes a small model, and compares plain values. Shifts also depend on the
 * clock, which SetNow moves, and club tiers on the tier rows of one club. The last test covers
 * state that static helpers keep between calls, so it signs two players in one after the other and
 * clears the player at the end.
 */
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/events/rave/deck/rave_deck_card_select.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/events/rave/music_select/rave_music_hint.h"
#include "game/events/rave/playback/rave_result_views.h"
#include "game/events/rave/playback/rave_stage.h"
#include "game/events/rave/playback/rave_start_cutin.h"
#include "game/events/rave/playback/rave_total_result.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/music/music_master.h"
#include "shared/services/event_rave_service.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class Rave : public MasterTest {};

TEST_F(Rave, AClubIsFurnishedWithOneSeriesOfItemsAfterTheBasicOneAndOnRoundThem) {
  // Three series; spot 13 has only the basic item, spot 23 none.
  Fill<ClubItemDetailMaster>("Id Level", "[1, 1], [1, 5]");
  Fill<ClubItemSpotMaster>("Id", "[11], [12], [13], [23]");
  // The rows of spot 12 are out of order on purpose: club 1 is expected to get 1202, the second by
  // id, not 1201, the second as listed.
  Fill<ClubItemMaster>("Id Spot DetailId", "[1101, 11, 1], [1102, 11, 1], [1103, 11, 1], [1203, 12, 1], "
                                           "[1201, 12, 1], [1202, 12, 1], [1301, 13, 1]");
  struct Case {
    int ClubId;
    Map<int, int> Items;
  };
  // The lowest id of a spot is its basic item, so clubs take turns with the rest. Spot 11 has 1102
  // and 1103 left: club 1 gets the first, club 2 the second, and club 3 is back at the first. A
  // spot with nothing but the basic item keeps it for each club, and club 0 is furnished like club
  // 1.
  const Case cases[] = {{1, {{11, 1102}, {12, 1202}, {13, 1301}}},
                        {2, {{11, 1103}, {12, 1203}, {13, 1301}}},
                        {3, {{11, 1102}, {12, 1202}, {13, 1301}}},
                        {0, {{11, 1102}, {12, 1202}, {13, 1301}}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.ClubId);
    const auto club = RaveBackgroundModule::FurnitureOf(each.ClubId);
    // Comparing the whole map, not spot by spot, also shows that spot 23, which has no items, gets
    // no entry.
    Map<int, int> items;
    for (const auto& [spot, item] : club->Items) items.Set(spot, item->Id);
    EXPECT_EQ(items, each.Items);
  }
}

TEST_F(Rave, TheShiftNowIsTheFirstInTermAndTheNextIsTheFollowingId) {
  // Shifts 1 and 2 meet at midnight of the 11th, and half a day lies open between 2 and 3, so the
  // cases can land on a shared border and in a gap. Shift 2 has club 0, which makes it a stand-by
  // shift.
  Fill<EventRaveShiftMaster>(
      "Id ClubId StartDate EndDate",
      R"([1, 1, "2030-01-10 00:00", "2030-01-11 00:00"], [2, 0, "2030-01-11 00:00", "2030-01-11 12:00"],
                                [3, 2, "2030-01-12 00:00", "2030-01-13 00:00"])");
  struct Case {
    const char* Now;
    int Current;
    int Next;
  };
  // Without a shift now there is no next one either: on the 9th shift 1 is still to come, yet both
  // are expected to be missing. The next is found from the current row, not from the clock.
  const Case cases[] = {
      {"2030-01-09 23:59", 0, 0},  // before the first
      {"2030-01-11 00:00", 1, 2},  // on the border both hold now, and the earlier row is the one
      {"2030-01-11 06:00", 2, 3},  // a stand-by shift looks ahead to the next club
      {"2030-01-11 18:00", 0, 0},  // a gap between terms
      {"2030-01-12 12:00", 3, 0},  // the last has no next
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Now);
    SetNow(each.Now);
    const auto now = EventRaveClubHelper::NowShiftMaster();
    const auto next = EventRaveClubHelper::NextShiftMaster();
    // No row has id 0, so 0 can stand for a null shift in the table of cases.
    EXPECT_EQ(now ? now->Id : 0, each.Current);
    EXPECT_EQ(next ? next->Id : 0, each.Next);
  }
}

TEST_F(Rave, TheTierPopupCountsToTheNextTierUpToResidentAndAClubWithoutRowsIsARookie) {
  // A TopUserBorder of 0 marks a tier that asks for no rank. Resident and Challenger share the
  // audience of 500, and only the border of 100 sets them apart.
  Fill<EventRaveClubTierMaster>("Id ClubId Type AudienceCount TopUserBorder",
                                R"([1, 3, "Rookie", 0, 0], [2, 3, "Newcomer", 50, 0], [3, 3, "Guest", 100, 0],
                                   [4, 3, "Resident", 500, 0], [5, 3, "Challenger", 500, 100])");
  struct Case {
    int ClubId;
    RAVEClubTierType Tier;
    int Audience;
    std::optional<int> ToNext;
  };
  // The count is the next row's AudienceCount less the club's own: 500 - 120 = 380 for the Guest.
  // A Resident gets none although Challenger follows, because more audience alone cannot reach a
  // tier that also needs a rank.
  const Case cases[] = {
      {3, RAVEClubTierType::Guest, 120, 380},
      {3, RAVEClubTierType::Rookie, -1, 50},  // the next club's unknown audience counts as none
      {3, RAVEClubTierType::Resident, 600, std::nullopt},
      {9, RAVEClubTierType::Rookie, 10, std::nullopt},  // no row to reach: the count is hidden, not made up
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Audience);
    RaveMapClubData data;
    data.ClubId = each.ClubId;
    data.TierType = each.Tier;
    data.AudienceCount = each.Audience;
    EXPECT_EQ(EventRaveTierCheckPopup::AudienceToNextTier(data), each.ToNext);
  }
  // Even a large audience and first place give no more than Rookie when the club has no tier rows.
  EXPECT_EQ(EventRaveClubHelper::TierOf(9, 1000, 1), RAVEClubTierType::Rookie);
  // The top tiers ask for a rank as well: 5,000 without one is a Resident.
  EXPECT_EQ(EventRaveClubHelper::TierOf(3, 5000, std::numeric_limits<int>::max()), RAVEClubTierType::Resident);
  // Rank 100 equals the border, so the border itself is still inside.
  EXPECT_EQ(EventRaveClubHelper::TierOf(3, 5000, 100), RAVEClubTierType::Challenger);
}

TEST_F(Rave, AShiftsHintNamesItsSongsGroupByGroupSkippingUnknownOnesAndReadsItsHours) {
  Fill<MusicMaster>("Id Name", R"([1, "Night Drive"], [2, "はじめのいっぽ"], [3, "Soda Orbit"])");
  // Groups in the hint's order, each group's songs in theirs; an id without a row is left out, not left blank.
  EXPECT_EQ(RaveMusicHintCell::HintedNames({{2, {3, 99, 1}}, {1, {2}}}),
            (Array<std::string>{"Soda Orbit", "Night Drive", "はじめのいっぽ"}));
  // An empty group and a group whose one id is unknown both add nothing, so the list can come out
  // empty although groups were given.
  EXPECT_TRUE(RaveMusicHintCell::HintedNames({{1, {}}, {2, {99}}}).IsEmpty());

  Fill<EventRaveShiftMaster>("Id ClubId StartDate EndDate", R"([1, 1, "2030-01-10 20:00", "2030-01-10 21:30"],
                                                             [2, 1, "2030-01-11 09:05", "2030-01-11 10:00"])");
  EXPECT_EQ(EventRaveClubHelper::OpenTimeText(*EventRaveShiftMaster::Get(1)), "20:00〜21:30");
  // The hour drops its leading zero while the minutes keep theirs.
  EXPECT_EQ(EventRaveClubHelper::OpenTimeText(*EventRaveShiftMaster::Get(2)), "9:05〜10:00");
}

TEST_F(Rave, RecordingBonusesAreGroupedByTheirValueTheLargestFirst) {
  Fill<EventRaveRecordingBonusMaster>("Id EffectValue", "[1, 500], [2, 1000], [3, 250]");
  // Cards reach their value through BonusId: rows 1 and 3 both point at bonus 1, so cards 11 and
  // 13 share the group of 500 and stay in row order.
  Fill<EventRaveRecordingBonusCardMaster>("Id BonusId Card", "[1, 1, 11], [2, 2, 12], [3, 1, 13], [4, 3, 14]");
  EXPECT_EQ(EventRaveRecordingBonusCheckPopup::Groups(EventRaveRecordingBonusCardMaster::GetList()),
            (Array<std::pair<int, Array<int>>>{{1000, {12}}, {500, {11, 13}}, {250, {14}}}));
  EXPECT_TRUE(EventRaveRecordingBonusCheckPopup::Groups({}).IsEmpty());
  // Values are hundredths of a percent, written without trailing zeros: 250 is 2.5 and 1000 is 10.
  EXPECT_EQ(Array<int>({500, 250, 125, 1000}).Select(PercentText), (Array<std::string>{"5", "2.5", "1.25", "10"}));
}

TEST_F(Rave, TheFlyersDJNameScalesWithItsWidthBetweenTwoEndsClampedOrNot) {
  using Setting = RaveStartCutinFlyerView::ScaleSetting;
  // Each end pairs a scale with the width it belongs to. Between them the scale is linear: 600 is
  // halfway from 400 to 800, so 0.5 + 0.5 × 0.5 = 0.75.
  const Setting clamped{.Min = {0.5f, 400}, .Max = {1.0f, 800}, .ClampMin = true, .ClampMax = true};
  const Setting open{.Min = {0.5f, 400}, .Max = {1.0f, 800}, .ClampMin = false, .ClampMax = false};
  struct Case {
    float Width;
    float Clamped;
    float Open;
  };
  // Following the line past its ends would give 0.375 at 300 and 1.5 at 1200. Both settings are
  // expected to hold at 0.5 and 1.0 instead, so the clamp flags change nothing for these widths.
  const Case cases[] = {
      {300, 0.5f, 0.5f},    // below the least: the least scale either way, limited to the range
      {400, 0.5f, 0.5f},    // at the least target
      {600, 0.75f, 0.75f},  // halfway
      {800, 1.0f, 1.0f},    // at the most
      {1200, 1.0f, 1.0f},   // beyond it
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Width);
    EXPECT_FLOAT_EQ(clamped.CalcScale(each.Width), each.Clamped);
    EXPECT_FLOAT_EQ(open.CalcScale(each.Width), each.Open);
  }
}

TEST_F(Rave, AFlyerDatesItsShiftWithTheMonthsShortEnglishNameAndNamesItsDJAndClub) {
  Fill<EventRaveClubMaster>("Id Name", R"([3, "ネオンパルス"])");
  const RaveStartCutinFlyerModel model({}, {}, "ミオリ", EventRaveClubMaster::Get(3),
                                       DateTime::Parse("2027-03-05 15:00"), Color::White, Color::Black,
                                       /*isLeft=*/true);
  EXPECT_EQ(model.YearText, "2027");
  EXPECT_EQ(model.MonthText, "Mar");
  // The day has no leading zero.
  EXPECT_EQ(model.DayText, "5");
  // The gap after DJ is a full-width space, so an ordinary one would not match.
  EXPECT_EQ(model.PlayerName, "DJ　ミオリ");
  EXPECT_EQ(model.ClubName, "@Club ネオンパルス");
}

TEST_F(Rave, ASongsResultTellsEachMembersMatchedTrendsLeavingOutThoseWithoutARow) {
  Fill<EventRaveMemberTrendMaster>("Id Category TrendValue EffectValue", "[5, 1, 2, 300], [6, 3, 1, 200]");
  EventRavePlayTurn turn;
  // 999 has no row. Slot 2 mixes nothing unknown in, slot 3 holds only the unknown id, and slot 1
  // is left out altogether.
  turn.MemberTrendIds = {{0, {5, 999}}, {2, {5, 6}}, {3, {999}}};
  const auto used = RaveResultMember::UsedTrendsOf(turn);
  const auto idsOf = [&](int slot) {
    // Returns -1 for a slot without an entry, since an empty list already means an entry whose ids
    // were all unknown. Slots 1 and 3 differ in just this.
    const auto* rows = used.Find(slot);
    return rows ? rows->Select([](const auto& row) { return row->Id; }) : Array<int>{-1};
  };
  EXPECT_EQ(idsOf(0), (Array<int>{5}));
  EXPECT_EQ(idsOf(1), (Array<int>{-1}));  // a slot that matched nothing has no entry
  EXPECT_EQ(idsOf(2), (Array<int>{5, 6}));
  EXPECT_EQ(idsOf(3), (Array<int>{}));
}

TEST_F(Rave, ASongsResultWritesItsValuesAndTheUnmeasurableMarkerAsUnknown) {
  struct Case {
    int Value;
    const char* Text;
  };
  const Case cases[] = {
      {0, "0pt"},                      // a score of 0 is still shown
      {-300, "-300pt"},                // penalties are negative
      {700000, "700000pt"},            // digits as the song select writes them
      {2147483647, "測定不能"},        // a side that cannot be measured
      {2147483646, "2147483646pt"},    // one below the marker is a number
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Value);
    EXPECT_EQ(RaveResultHelper::ToPoint(each.Value), each.Text);
  }
}

TEST_F(Rave, ASongsTrendGroupMarksAreLitForTheGroupsItIsOfEachOnce) {
  struct Case {
    Array<int> GroupIds;
    int Marks;
    Array<bool> Lit;
  };
  // Group ids count from 1 and marks from 0, so group 2 lights the second mark. Ids of 0 or below
  // must be skipped like those past the end, or they would index before the first mark.
  const Case cases[] = {
      {{2, 2, 5}, 5, {false, true, false, false, true}},  // a group named twice lights its mark once
      {{}, 2, {false, false}},
      {{1, 7}, 2, {true, false}},  // a group beyond the last mark has none
      {{0, -1, 3}, 3, {false, false, true}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Marks);
    EXPECT_EQ(RaveResultMusicView::MatchedTrendGroups(each.GroupIds, each.Marks), each.Lit);
  }
}

TEST_F(Rave, AnOpponentIsAPlayerOrAClubCharacterWhoseRowGivesNameAndAudienceAndOnlyARankedTierShowsAPlace) {
  Fill<EventRaveNPCMaster>("Id ClubId Name AudienceCount", R"([12, 3, "パルス・ユキ", 1600], [13, 3, "ノア", 2147483647])");
  // Guest and Dominator ask for the same audience, so above 1000 only the rank decides between
  // them.
  Fill<EventRaveClubTierMaster>("Id ClubId Type AudienceCount TopUserBorder",
                                R"([1, 3, "Rookie", 0, 0], [2, 3, "Guest", 1000, 0], [3, 3, "Dominator", 1000, 10])");
  struct Case {
    std::int64_t Id;
    int Audience;
    int TierRank;
    const char* Name;
    int NpcId;
    int ShownAudience;
    int Rank;
    RAVEClubTierType Tier;
    bool ShowsRank;
  };
  constexpr int Last = 2147483647;
  // A negative id means a club character and its positive value names the row: -12 is row 12. The
  // last case adds 2^32 to that value, and the row is still 12 because only the low 32 bits count.
  // A character's TierRank of 0 becomes the largest int, which is outside Dominator's border of 10
  // and so leaves a Guest, while 2 is inside it.
  const Case cases[] = {
      {501, 500, 3, "ミオ", 0, 500, 3, RAVEClubTierType::Rookie, false},      // a tier that counts no places
      {502, 5000, 3, "ミオ", 0, 5000, 3, RAVEClubTierType::Dominator, true},  // within the tier's border
      {503, 5000, 40, "ミオ", 0, 5000, 40, RAVEClubTierType::Guest, false},   // beyond it
      // A club character: the row's name and audience, whatever the target says, and never a place.
      {-12, 5, 0, "パルス・ユキ", 12, 1600, Last, RAVEClubTierType::Guest, false},
      {-12, 5, 2, "パルス・ユキ", 12, 1600, 2, RAVEClubTierType::Dominator, false},
      {-13, 5, 0, "ノア", 13, Last, Last, RAVEClubTierType::Guest, false},  // an audience beyond measure
      {-(std::int64_t{1} << 32) - 12, 5, 0, "パルス・ユキ", 12, 1600, Last, RAVEClubTierType::Guest, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Id);
    EventRavePlayTarget target;
    target.Id = each.Id;
    target.AudienceCount = each.Audience;
    target.TierRank = each.TierRank;
    target.Profile = New<UserProfile>();
    // The nickname is set for characters too, so their expected names can only come from the row.
    target.Profile->Nickname = "ミオ";
    const auto model = RaveOpponentModel::From(target, 17, 1, 3, nullptr);
    EXPECT_EQ(model->Name, each.Name);
    EXPECT_EQ(model->NpcId(), each.NpcId);
    EXPECT_EQ(model->AudienceCount, each.ShownAudience);
    EXPECT_EQ(model->Rank, each.Rank);
    EXPECT_EQ(model->Tier, each.Tier);
    EXPECT_EQ(model->ShowsRank(), each.ShowsRank);
  }
}

TEST_F(Rave, TheTotalSplitsTheAudienceIntoFourLinesThatAlwaysAddUpToIt) {
  struct Case {
    int AddCount;
    Array<int> Points;
  };
  // The first three lines take 20, 40 and 30 percent. Of 7 these are 1.4, 2.8 and 2.1, cut to 1, 2
  // and 2, which leaves 2 for the last. The largest int is there because multiplying it by a
  // percentage before dividing would overflow an int.
  const Case cases[] = {
      {1000, {200, 400, 300, 100}},
      {7, {1, 2, 2, 2}},  // each share is cut toward zero, and the last line takes what they leave
      {0, {0, 0, 0, 0}},
      {2147483647, {429496729, 858993458, 644245094, 214748366}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.AddCount);
    const auto lines = RaveAllResultPointView::PointLines(each.AddCount);
    EXPECT_EQ(lines.Select([](const auto& line) { return line->Point; }), each.Points);
    // The names are checked for each amount, so an audience of 0 must still give all four lines.
    EXPECT_EQ(lines.Select([](const auto& line) { return std::string(line->Name); }),
              (Array<std::string>{"基本評価", "RAVE勝敗評価", "マッチングボーナス", "RAVE判定評価"}));
  }
}

TEST_F(Rave, ASongsBanglesTellEachVoteInOrderInTheClubsDesign) {
  RaveUserScore player;
  player.MusicScore = 10;
  player.MemberScore = 20;
  player.PlayScore = 30;
  RaveUserScore opponent;
  opponent.MusicScore = 20;
  opponent.MemberScore = 20;
  opponent.PlayScore = 10;
  const RaveScore score(player, opponent);
  // The votes come as music, member, play, seen from the player's side: 10 against 20 loses, 20
  // against 20 draws and 30 against 10 wins.
  EXPECT_EQ(RaveAllResultBangleView::Results(score),
            (Array<BattleResult>{BattleResult::Lose, BattleResult::Draw, BattleResult::Win}));
  EXPECT_EQ(RaveAllResultBangleView::PathOf(BattleResult::Win, 3),
            "ondemand/event/rave_bangle_icon/rave_bangle_win_3.png");
  // A draw's picture is named normal, not draw, and the number at the end is the club's.
  EXPECT_EQ(RaveAllResultBangleView::PathOf(BattleResult::Draw, 1),
            "ondemand/event/rave_bangle_icon/rave_bangle_normal_1.png");
  EXPECT_EQ(RaveAllResultBangleView::PathOf(BattleResult::Lose, 6),
            "ondemand/event/rave_bangle_icon/rave_bangle_lose_6.png");
}

TEST_F(Rave, AnotherPlayerSigningInFindsNoneOfTheClubFlyersOrDeckOfTheOneBefore) {
  // Signs a player in with the least data the test needs. The doubled braces are how Format writes
  // a single one, and only {0} is replaced, by the id.
  const auto signIn = [](int id) {
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        Format(R"({{"Profile": {{"Id": {0}, "Level": {{"Value": 3}}}}, "Inventory": {{}}}})", id)));
  };
  const auto flyers = [](int count) {
    RecoveryBoostResult result;
    result.RemainBoostBonusCount = count;
    EventRaveClubHelper::UpdateFlyerBonusCount(result);
  };
  signIn(5);
  EventRaveClubHelper::SetSelectClubId(3);
  flyers(7);
  RaveDeckHelper::ShowUntilLoaded({11, 12, 13, 14});
  EXPECT_EQ(EventRaveClubHelper::SelectClubId(), 3);
  EXPECT_EQ(EventRaveClubHelper::RemainBoostBonusCount(), 7);
  EXPECT_EQ(RaveDeckHelper::CardIds(), (Array<int>{11, 12, 13, 14}));

  // Nothing but the sign-in happens in between, so the change of player itself has to drop what
  // the helpers kept.
  signIn(6);
  EXPECT_EQ(EventRaveClubHelper::SelectClubId(), 0);
  EXPECT_EQ(EventRaveClubHelper::RemainBoostBonusCount(), 0);
  EXPECT_TRUE(RaveDeckHelper::CardIds().IsEmpty());
  EXPECT_FALSE(RaveDeckHelper::IsLoaded());
  EXPECT_TRUE(EventRaveClubHelper::TargetData().IsEmpty());
  // The player is static state that outlives this test's locals. The checks above are EXPECTs,
  // which do not return early on failure, so this line is still reached.
  Player::SetData(nullptr);
}

}  // namespace
}  // namespace Game
