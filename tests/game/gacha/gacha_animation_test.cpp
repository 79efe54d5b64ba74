/*
 * Checks the rules behind the gacha's draw animation, its result screen and its roulettes, mostly
 * through static functions called without a scene. The fixture fills small master tables and its
 * helpers build a draw in the form of a response, so a case goes from card ids through
 * GachaDrawData to animation models, pages or counts. Tests that need other rows fill a table
 * again, which replaces the fixture's rows for the remainder of that test. Where a function draws
 * at random, it is given a seeded source.
 */
#include "engine/serialization/json.h"
#include "game/gacha/animation/card_get_animator.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/gacha/animation/gacha_animation_presenter.h"
#include "game/gacha/animation/gacha_stage_pieces.h"
#include "game/gacha/animation/preview_gacha_animation.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/result/audition_result_popups.h"
#include "game/gacha/result/gacha_result_carousel.h"
#include "game/gacha/result/gacha_result_footers.h"
#include "game/gacha/result/gacha_result_info_panel.h"
#include "game/gacha/result/gacha_result_presenter.h"
#include "game/gacha/result/gacha_roulettes.h"
#include "game/masters/cards/rarity_master.h"
#include "game/masters/items/campaign_master.h"
#include "game/masters/items/stock_master.h"
#include "pumice/config.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class GachaAnimation : public MasterTest {
 protected:
  GachaAnimation() {
    // A default configuration goes in first, so that a setting left by another test cannot carry
    // over.
    Config::SetInstance(Config());
    Fill<UnitMaster>("Id Name", R"([1, "Dawn"])");
    Fill<CharacterMaster>("Id FullName FullNameEnglish Unit IdHistories",
                          R"([11, "小野アキ", "Aki Ono", 1, [11]], [12, "歌ベル", "Bel Uta", 1, [12]])");
    // The shells paid for a card already owned are looked up here by its rarity.
    Fill<RarityMaster>("Id SealAmount", "[1, 1], [2, 5], [3, 50], [4, 250], [6, 250], [7, 250]");
    // Ids say rarity: 1xx is a 1 ... 7xx an anniversary card.
    Fill<CardMaster>("Id CardName Character Rarity",
                     R"([101, "a", 11, 1], [201, "b", 11, 2], [301, "c", 11, 3], [302, "c2", 12, 3],
                        [401, "d", 11, 4], [402, "d2", 12, 4], [601, "e", 11, 6], [701, "f", 12, 7])");
    Fill<StockMaster>("Id ConsumeAmount", "[1, 0], [851, 10]");
    Fill<GachaMaster>("Id Type PickUpCards", "[1, 0, [402]], [2, 2, []]");
    // Draw 10 takes 300 of stock 1, draw 20 belongs to gacha 2 and has a limit of 10, and draw 30
    // takes stock 851, the one with a ConsumeAmount above 0.
    Fill<GachaDrawMaster>("Id Gacha Stock StockAmount DrawLimit", "[10, 1, 1, 300, 0], [20, 2, 1, 0, 10], [30, 1, 851, 1, 0]");
  }

  static Ref<GachaCard> Drawn(int cardId, GachaCardStatus status = GachaCardStatus::NewCard) {
    const auto card = New<GachaCard>();
    card->CardId = cardId;
    card->Status = status;
    return card;
  }
  // An audition's cards go in beside the drawn ones, one list per candidate; a plain draw leaves
  // that empty. The draw's row is looked up right here, so its table has to be filled before the
  // call.
  static Ref<GachaDrawData> DrawOf(int drawId, Array<Ref<GachaCard>> cards, Array<Array<Ref<GachaCard>>> audition = {}) {
    const auto response = New<GachaResponse>();
    response->DrawCards = std::move(cards);
    response->AuditionCards = std::move(audition);
    return New<GachaDrawData>(response, GachaDrawMaster::Get(drawId), Array<int>());
  }
  static Array<int> CardIds(const Array<Ref<GachaAnimationModel>>& models) {
    return models.Select([](const Ref<GachaAnimationModel>& model) { return model->Card->Id; });
  }
};

TEST_F(GachaAnimation, AModelKnowsItsCardItsNameAndWhatItLoads) {
  const auto model = New<GachaAnimationModel>(402, true, false);
  EXPECT_EQ(model->RarityId, 4);
  // The name comes from FullNameEnglish, "Bel Uta", in capitals and with the space turned into a
  // line break.
  EXPECT_EQ(model->CharacterName, "BEL\nUTA");
  EXPECT_EQ(model->AcbName(), "voice/ondemand/gacha/gacha_000000402");
  // A 4 shows its silhouette, its card picture and its voice; no anniversary pictures.
  const auto paths = model->GetDownloadPaths();
  ASSERT_EQ(paths.Count(), 3);
  EXPECT_EQ(paths[0], "ondemand/character/gacha_silhouette_012.png");
  // The card leads to character 12, whose id is padded to three digits in picture paths, while the
  // voice file uses the card id padded to nine. The start of this path is left open, so just its
  // end is compared.
  EXPECT_TRUE(paths[2].ends_with("/voice/ondemand/gacha/gacha_000000402.acb"));
  EXPECT_EQ(model->AnnivCharaPath(1), "ondemand/gacha/anniv/chara/anniv_chara_012_1.png");
  EXPECT_EQ(model->AnnivColorPath(), "ondemand/gacha/anniv/color/anniv_color_012.json");
}

TEST_F(GachaAnimation, NewAndPickupFollowTheStatusTheGachaAndEarlierAuditions) {
  const auto normal = GachaAnimationPresenter::MakeModels(
      *DrawOf(10, {Drawn(402), Drawn(401, GachaCardStatus::AddDuplicate), Drawn(301, GachaCardStatus::DuplicateNone)}),
      *std::make_unique<RandomSource>(1));
  EXPECT_EQ(normal.Select([](const auto& model) { return model->IsNew(); }), (Array<bool>{true, false, false}));
  // Pickup depends on the gacha's own list, which names 402 alone; the status has no part in it.
  EXPECT_EQ(normal.Select([](const auto& model) { return model->IsPickup(); }), (Array<bool>{true, false, false}));

  // In an audition a card that an earlier candidate held is no longer new; one only in the last result is.
  const auto audition = GachaAnimationPresenter::MakeModels(
      *DrawOf(20, {Drawn(301), Drawn(402)}, {{Drawn(301)}, {Drawn(201)}, {Drawn(301), Drawn(402)}}),
      *std::make_unique<RandomSource>(1));
  // Both cards arrive with the status for new, but the first candidate already held 301. The last
  // candidate is the present draw itself and has to stay out of that search, or 402 would count as
  // held too.
  EXPECT_EQ(audition.Select([](const auto& model) { return model->IsNew(); }), (Array<bool>{false, true}));
}

TEST_F(GachaAnimation, RankUpRowsAndFirstLooks) {
  const GachaAnimationPresenter::RankUpConfig config{.Configs = {{.RankUpCount = 1, .Probability = 0.3f}, {.RankUpCount = 2, .Probability = 0.2f}}};
  // The chances are laid end to end: below 0.3 gives the first row, from there to 0.5 the second,
  // and the rest no rank-up. The upper end is exclusive, so 0.5 itself already gives 0.
  for (const auto& [value, count] : {std::pair{0.1f, 1}, {0.35f, 2}, {0.5f, 0}, {0.7f, 0}}) {
    EXPECT_EQ(config.RankUpCountAt(value), count) << value;
  }
  RandomSource random(7);
  // A configuration without rows is valid and means no rank-up, whatever the random value.
  EXPECT_EQ(GachaAnimationPresenter::RankUpConfig{}.DecideRankUpCount(random), 0);

  struct Case {
    int rarity, steps, first;
  };
  // Rarities above 4 start from 4 before the steps are taken off: 7 with one step gives 4 - 1 = 3,
  // and 6 with none gives 4. The result is not held at a lowest rarity, as 4 - 5 = -1 shows, so
  // the caller has to keep the steps in range.
  for (const auto& [rarity, steps, first] : {Case{7, 1, 3}, {6, 0, 4}, {3, 2, 1}, {4, 5, -1}, {2, 0, 2}}) {
    EXPECT_EQ(GachaAnimationUtility::CalculateInitialRarityId(rarity, steps), first) << rarity << " " << steps;
  }
  // Every rarity a draw can return has a row of chances, each adding up to no more than one.
  const auto& table = GachaAnimationPresenter::RankUpConfigs();
  // The table is indexed by rarity id, so it needs more rows than the highest id; a stop here also
  // keeps the loop below from passing on a table that is too short.
  ASSERT_GT(table.Count(), GachaAnimationConstValues::AnniversaryRarityId);
  for (const auto& rarity : table) {
    float sum = 0;
    for (const auto& row : rarity.Configs) sum += row.Probability;
    // With a sum above one, the end of the last row could not be reached by a random value between
    // 0 and 1.
    EXPECT_LE(sum, 1.0f);
  }
}

TEST_F(GachaAnimation, AShutDownBringsTheLowestHighCardFirstAndASkipStopsOnlyAtNewCards) {
  struct Case {
    Array<Ref<GachaCard>> drawn;
    Array<int> order;
  };
  // The chosen card changes places with the first one and the others keep theirs: 402 goes to the
  // front and 101 takes its old third place. 402 and 401 are of the same rarity, and the earlier
  // one wins. High starts at 4, so a 3 in front of a 2 stays as drawn.
  for (const auto& [drawn, order] : {
           Case{{Drawn(101), Drawn(701), Drawn(402), Drawn(401), Drawn(601)}, {402, 701, 101, 401, 601}},
           Case{{Drawn(401), Drawn(301), Drawn(701)}, {401, 301, 701}},  // the lowest already stands first
           Case{{Drawn(301), Drawn(201)}, {301, 201}}}) {                 // nothing high: nothing moves
    auto models = GachaAnimationPresenter::MakeModels(*DrawOf(10, drawn), *std::make_unique<RandomSource>(3));
    GachaAnimationPresenter::MoveShutdownCardFirst(models);
    EXPECT_EQ(CardIds(models), order);
  }

  const auto passed = [](int cardId, bool isNew, bool isSkipRequested) {
    return GachaAnimationPresenter::IsPassedOver(GachaAnimationModel(cardId, isNew, false), isSkipRequested);
  };
  EXPECT_FALSE(passed(101, false, false));  // nothing is passed over without a skip
  EXPECT_TRUE(passed(401, false, true));    // a duplicate, however high
  EXPECT_TRUE(passed(201, true, true));     // a new card below a 3
  EXPECT_FALSE(passed(301, true, true));    // a new 3 stops the skip
  EXPECT_FALSE(passed(701, true, true));
}

TEST_F(GachaAnimation, TheRevealsNameSizeAndItsSound) {
  EXPECT_FLOAT_EQ(GachaAnimationCardAnimation::NameFontSize(1475, 10), 88);
  // The size falls as the second argument grows, but is held between the two limits: 40 would go
  // below the smallest and 2 above the largest.
  EXPECT_FLOAT_EQ(GachaAnimationCardAnimation::NameFontSize(1475, 40), GachaAnimationCardAnimation::MinFontSize);
  EXPECT_FLOAT_EQ(GachaAnimationCardAnimation::NameFontSize(1475, 2), GachaAnimationCardAnimation::MaxFontSize);
  // No card-get sound below a 2 (the next cues are not card-get sounds); the high ones hear theirs at their intro's end.
  EXPECT_EQ(GachaAnimationCardAnimation::CardGetSound(1), std::nullopt);
  EXPECT_EQ(GachaAnimationCardAnimation::CardGetSound(2), OutgameSE::GachaCardGet2);
  EXPECT_EQ(GachaAnimationCardAnimation::CardGetSound(3), OutgameSE::GachaCardGet3);
  EXPECT_EQ(GachaAnimationCardAnimation::CardGetSound(4), std::nullopt);
}

TEST_F(GachaAnimation, AnAnniversaryColourFileFillsWhatItSaysAndLeavesTheRestWhite) {
  const auto colors = JsonSerializer::Deserialize<Ref<GachaAnimationCharacterColorData>>(
      R"({"mainColorCode": "#FF0000", "charaColorCode": "not a colour"})");
  EXPECT_EQ(colors->MainColor(), Color::Red);
  // A text that cannot be read as a colour and a key that is absent both fall back to white, so a
  // faulty file does not stop the animation.
  EXPECT_EQ(colors->CharaColor(), Color::White);
  EXPECT_EQ(colors->FlareColor(), Color::White);
  // The preview's stand-in colours travel as such a file would write them.
  EXPECT_EQ(PreviewAnniversaryGachaAnimation::ColorCode({1, 0, 0, 1}), "#FF0000FF");
  // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128, written 80, and 0.25 * 255 =
  // 63.75 becomes 64, written 40. Alpha is written even when it is 0.
  EXPECT_EQ(PreviewAnniversaryGachaAnimation::ColorCode({0.5f, 1, 0.25f, 0}), "#80FF4000");
}

TEST_F(GachaAnimation, TheResultCountsShellsPagesPrizesAndWhetherToDrawAgain) {
  // New cards pay nothing, so 401 adds no 250; the other three statuses pay the amount of their
  // card's rarity.
  EXPECT_EQ(GachaResultInfoPanel::SoundShellCount({Drawn(301, GachaCardStatus::DuplicateNone),
                                                   Drawn(402, GachaCardStatus::AddDuplicate), Drawn(401),
                                                   Drawn(201, GachaCardStatus::RoyalStock)}),
            50 + 250 + 5);

  struct Case {
    int limitCount, drawLimit;
    bool canDraw;
  };
  // A count of 0 passes even when the limit is 0; after that the count has to be below the limit,
  // so 3 against 0 is refused.
  for (const auto& [limitCount, drawLimit, canDraw] : {Case{0, 0, true}, {0, 10, true}, {10, 10, false}, {3, 0, false}}) {
    EXPECT_EQ(GachaResultFooterBaseView::CanDrawNext(limitCount, drawLimit), canDraw) << limitCount << " " << drawLimit;
  }
  EXPECT_EQ(GachaResultOneMoreButtonView::CostText(GachaDrawMaster::Get(10)), "300");
  // Stock 851 has a ConsumeAmount of 10, so the text is a range from the draw's amount up to it.
  // Stock 1 has 0 there and shows the plain amount.
  EXPECT_EQ(GachaResultOneMoreButtonView::CostText(GachaDrawMaster::Get(30)), "1〜10");

  // An audition's candidates are pages; only the newest plays its cards' appearance.
  const auto audition = DrawOf(20, {Drawn(301)}, {{Drawn(301)}, {Drawn(201)}, {Drawn(402)}});
  const auto pages = GachaResultPresenter::GetCarouselData(audition, [] {});
  ASSERT_EQ(pages.Count(), 3);
  EXPECT_EQ(pages.Select([](const auto& page) { return static_cast<bool>(page->OnShowCardAnimation); }),
            (Array<bool>{false, false, true}));
  // A draw without candidates still makes one page, and the callback may be null.
  EXPECT_EQ(GachaResultPresenter::GetCarouselData(DrawOf(10, {Drawn(301)}), nullptr).Count(), 1);

  // Mileage follows diamonds only, at the campaign's rate on the draw's date.
  Fill<StockMaster>("Id ConsumeAmount", "[1, 0], [2, 0], [851, 10]");
  Fill<CampaignMaster>("Category Rate StartDate EndDate", R"(["Mileage", 1.5, "2030-01-01", "2030-02-01"])");
  // 300 at the rate of 1.5 gives 450. Outside the campaign's dates the rate is 1, and draw 30 is
  // paid with stock 851, which earns nothing at any date.
  EXPECT_EQ(GachaResultPresenter::MileagePoints(*GachaDrawMaster::Get(10), DateTime::Parse("2030-01-10")), 450);
  EXPECT_EQ(GachaResultPresenter::MileagePoints(*GachaDrawMaster::Get(10), DateTime::Parse("2030-03-10")), 300);
  EXPECT_EQ(GachaResultPresenter::MileagePoints(*GachaDrawMaster::Get(30), DateTime::Parse("2030-01-10")), 0);

  const auto draw = DrawOf(10, {Drawn(301)});
  // An answer without a roulette id gives an empty list, so a caller can walk the result without a
  // check for an id of 0.
  EXPECT_EQ(GachaResultPresenter::NextRouletteIds(*draw), Array<int>());
  draw->Response->RouletteId = 12;
  EXPECT_EQ(GachaResultPresenter::NextRouletteIds(*draw), Array<int>{12});
}

TEST_F(GachaAnimation, AnAuditionDrawsItsCandidatesUpToTheLimitAndThenAdoptsOne) {
  struct Case {
    int candidates;
    bool isAdopting;
    std::string ok;
  };
  for (const auto& [candidates, isAdopting, ok] :
       {Case{1, false, "候補者募集!2/10回目"}, {9, false, "候補者募集!10/10回目"}, {10, true, "正式採用!"}}) {
    // The button names the draw that comes next, so 1 candidate reads as 2/10 and 9 as 10/10. At
    // 10 the limit is reached and the same button adopts instead.
    EXPECT_EQ(GachaResultFooterAuditionView::IsAdopting(candidates, 10), isAdopting) << candidates;
    EXPECT_EQ(GachaResultFooterAuditionView::OkButtonText(candidates, 10), ok);
  }

  // The list numbers the candidates by their place, and draws them all at once.
  const auto entries =
      AuditionGachaResultListPopUp::Entries({{Drawn(301)}, {Drawn(201), Drawn(101)}, {Drawn(402)}}, GachaDrawMaster::Get(20));
  EXPECT_EQ(entries.Select([](const auto& entry) { return entry->Sequence; }), (Array<int>{0, 1, 2}));
  EXPECT_EQ(entries[1]->DrawCards.Select([](const auto& card) { return card->CardId; }), (Array<int>{201, 101}));
  EXPECT_FALSE(entries.Any([](const auto& entry) { return static_cast<bool>(entry->OnShowCardAnimation); }));
}

TEST_F(GachaAnimation, AWheelTurnsThreeTimesAndStopsWithThePrizeUnderThePointer) {
  // In degrees a frame: up by half a degree to seven, down to 7% of what is left, never past it; a tick at each
  // 30 degrees passed and none at the start.
  for (const float rate : {0.0f, 0.75f}) {
    // The wheel turns towards negative degrees. The rate is the share of a turn added after three
    // full ones, so 0 ends at -1080 and 0.75 at -1350.
    RouletteBase::Spin spin(rate);
    int ticks = 0, frames = 0;
    float fastest = 0;
    for (bool turning = true; turning; ++frames) {
      bool ticked = false;
      // Step moves the wheel by one frame, reports a passed mark through its argument and returns
      // whether the wheel still turns. The last step is therefore counted and checked like the
      // others.
      turning = spin.Step(ticked);
      // For the rate 0 there are 1080 / 30 = 36 marks, and without the final one 35 ticks; for
      // 0.75 there are 1350 / 30 = 45 marks and 44 ticks.
      ticks += ticked;
      fastest = std::max(fastest, spin.Speed);
      ASSERT_GE(spin.Degree, spin.TargetDegree - 0.001f);
      // This bound ends the loop if the wheel creeps towards its target and never reports that it
      // has stopped.
      ASSERT_LT(frames, 2000);
    }
    EXPECT_NEAR(spin.Degree, -(3 + rate) * 360, 0.02f) << rate;
    // The mark it stops on is reached, not passed.
    EXPECT_EQ(ticks, static_cast<int>((3 + rate) * 360 / 30) - 1) << rate;
    EXPECT_FLOAT_EQ(fastest, 7);
  }

  // Segments as wide as their weights, from the first one's centre; an id off the wheel fails before the walk.
  EXPECT_FLOAT_EQ(RouletteBase::SegmentTargetRate({{1, 10}, {2, 30}, {3, 60}}, 3), 0.65f);
  // The centres lie at 5, 25 and 70 of 100, and the first is the zero mark: id 3 stands at (70 -
  // 5) / 100 = 0.65 and id 1 at 0.
  EXPECT_FLOAT_EQ(RouletteBase::SegmentTargetRate({{1, 10}, {2, 30}, {3, 60}}, 1), 0);
  EXPECT_THROW(RouletteBase::SegmentTargetRate({{1, 10}, {2, 30}}, 9), InvalidOperationError);

  Fill<GachaRouletteMaster>("Id Type", "[1, 1], [2, 2], [3, 3], [4, 3], [5, 1]");
  const auto targets = Array<int>{1, 2, 3, 4}.Select([](int id) { return GachaRouletteMaster::Get(id); });
  // Four equal segments, and row 4 is the last: 3 / 4. Row 3 has the same type, so a search by
  // type would stop at 0.5.
  EXPECT_FLOAT_EQ(GachaRoulettePanel::TargetRate(targets, GachaRouletteMaster::Get(4)), 0.75f);
  // Row 5 shares its type with row 1 but is not on the wheel, and that has to fail rather than
  // stop on row 1. An empty wheel fails the same way instead of dividing by its size.
  EXPECT_THROW(GachaRoulettePanel::TargetRate(targets, GachaRouletteMaster::Get(5)), InvalidOperationError);
  EXPECT_THROW(GachaRoulettePanel::TargetRate({}, GachaRouletteMaster::Get(1)), InvalidOperationError);

  // A random bonus is a big hit only when no other segment offers the same.
  Fill<RandomStockMaster>("Id OriginalStockId StockId Amount Rate",
                          "[1, 1001, 9901, 3000, 50], [2, 1001, 501, 3, 30], [3, 1001, 501, 3, 19], [4, 1001, 1, 2000, 1], "
                          "[5, 1002, 1, 1, 1]");
  const auto rows = GachaRandomBonusPanel::Rows(1001);
  EXPECT_EQ(rows.Count(), 4);
  // Row 4 is the one on this wheel that gives 2000 of stock 1, whereas rows 2 and 3 both give 3 of
  // stock 501. Row 5 belongs to another wheel and is not among the rows compared.
  EXPECT_TRUE(GachaRandomBonusPanel::IsBigHit(rows, *RandomStockMaster::Get(4)));
  EXPECT_FALSE(GachaRandomBonusPanel::IsBigHit(rows, *RandomStockMaster::Get(2)));
}

TEST_F(GachaAnimation, AnAnswerNamingAPrizeThatTheWheelLacksTurnsNoWheel) {
  // Each wheel is shown only for a prize it holds: a damaged answer can name another wheel's prize, or none known.
  Fill<RandomStockMaster>("Id OriginalStockId StockId Amount Rate",
                          "[1, 1001, 851, 3, 70], [2, 1001, 1, 2000, 30], [3, 1002, 851, 1, 1], [4, 1001, 77, 1, 1]");
  // The hit is a row id and must belong to the wheel asked for, so row 3 fits wheel 1002 but not
  // 1001. Row 4 is on wheel 1001 but gives stock 77, which has no row of its own, and is refused
  // too. Row 9 and wheel 0 do not exist.
  const struct {
    int wheel, hit;
    bool shown;
  } bonuses[] = {{1001, 2, true}, {1001, 3, false}, {1002, 3, true}, {1001, 4, false}, {1001, 9, false}, {0, 1, false}};
  for (const auto& bonus : bonuses)
    EXPECT_EQ(GachaRandomBonusPanel::HitOnWheel(bonus.wheel, bonus.hit) != nullptr, bonus.shown)
        << bonus.wheel << " " << bonus.hit;
  // The function hands back the row itself, from which the amount can be read.
  EXPECT_EQ(GachaRandomBonusPanel::HitOnWheel(1001, 2)->Amount, 2000);

  Fill<GachaRouletteMaster>("Id Type", "[1, 1], [2, 2], [3, 3]");
  const auto targets = Array<int>{1, 2}.Select([](int id) { return GachaRouletteMaster::Get(id); });
  EXPECT_TRUE(GachaRoulettePanel::Holds(targets, GachaRouletteMaster::Get(2)));
  EXPECT_FALSE(GachaRoulettePanel::Holds(targets, GachaRouletteMaster::Get(3)));
  // A prize id that finds no row arrives here as null and has to be refused, not read.
  EXPECT_FALSE(GachaRoulettePanel::Holds(targets, nullptr));

  Fill<FesGachaBuffLotteryMaster>("Id Rate Name", R"([1, 50, "a"], [2, 50, "b"], [3, 10, "c"])");
  Fill<FesGachaBuffTriggerMaster>("Id TargetGacha TriggerAmount Lotteries", "[1, 1, 0, [1, 2]], [2, 1, 30, [3]]");
  // The first argument is a trigger's id and the second a lottery's. Lottery 3 exists but belongs
  // to trigger 2, lottery 9 has no row, and trigger 5 does not exist; the three cases below give
  // null.
  EXPECT_EQ(GachaFixedEffectRoulettePanel::HitOnWheel(1, 2), FesGachaBuffLotteryMaster::Get(2));
  EXPECT_FALSE(GachaFixedEffectRoulettePanel::HitOnWheel(1, 3));
  EXPECT_FALSE(GachaFixedEffectRoulettePanel::HitOnWheel(1, 9));
  EXPECT_FALSE(GachaFixedEffectRoulettePanel::HitOnWheel(5, 1));
}

TEST_F(GachaAnimation, TheTopsWheelIsTheFirstStepNotUsedUpAndAFestivalListMarksTheNextRoulettes) {
  Fill<GachaDrawMaster>("Id Gacha Stock DrawLimit", "[201, 1, 1, 1], [202, 1, 1, 2], [203, 1, 1, 1]");
  const auto steps = Array<int>{201, 202, 203}.Select([](int id) { return GachaDrawMaster::Get(id); });
  struct Case {
    int prizes, step;
  };
  // The limits 1, 2 and 1 are used up in order: prize 0 falls to step 201, prizes 1 and 2 to 202
  // and prize 3 to 203. After four prizes no step is left and the result is null, written here as
  // 0.
  for (const auto& [prizes, step] : {Case{0, 201}, {1, 202}, {2, 202}, {3, 203}, {4, 0}}) {
    const auto next = GachaTopRouletteView::NextStep(steps, prizes);
    EXPECT_EQ(next ? next->Id : 0, step) << prizes;
  }

  Fill<FesGachaBuffTriggerMaster>("Id TargetGacha TriggerAmount", "[1, 1, 0], [2, 1, 30], [3, 1, 60]");
  Fill<FesGachaPointGainMaster>("Id TargetDraws GainAmount", "[1, 202, 10]");
  struct Marks {
    int gauge;
    Array<bool> current, nextSpecial;
    Array<int> remaining;
  };
  for (const auto& [gauge, current, nextSpecial, remaining] :
       {Marks{20, {false, true, false}, {false, true, false}, {-20, 10, 40}},
        Marks{35, {true, false, false}, {false, false, true}, {-35, -5, 25}}}) {
    // A gain of 10 decides the current entry: 20 + 10 reaches the trigger at 30, while 35 + 10 =
    // 45 falls short of 60 and leaves the entry at 0 current. The next special one is the first
    // trigger above the gauge. What remains is the trigger less the gauge, and goes negative once
    // passed: 30 - 35 = -5.
    const auto models = GachaFixedEffectRoulettePanel::Models(GachaMaster::Get(1), gauge);
    EXPECT_EQ(models.Select([](const auto& model) { return model->IsCurrent; }), current) << gauge;
    EXPECT_EQ(models.Select([](const auto& model) { return model->IsNextSpecial; }), nextSpecial) << gauge;
    EXPECT_EQ(models.Select([](const auto& model) { return model->remainingGaugeValue; }), remaining) << gauge;
  }
}

TEST_F(GachaAnimation, TheStagesSparksSpreadAlongTheirPathsAndItsBeamsWave) {
  struct Spread {
    float indexOffset;
    Array<float> factors;
  };
  // Five units stand a quarter apart, and the offset, in percent, shifts them round: at 50 unit 1
  // goes from 0.25 to 0.75 and unit 4 from 1 to 0.5. A negative offset wraps as well, so -25 puts
  // unit 0 at 0.75. At 0 and at 100 the last unit stays at 1 and does not fall back to 0, so the
  // path keeps its end.
  for (const auto& [offset, factors] : {Spread{0, {0, 0.25f, 0.5f, 0.75f, 1}}, Spread{100, {0, 0.25f, 0.5f, 0.75f, 1}},
                                        Spread{50, {0.5f, 0.75f, 0, 0.25f, 0.5f}}, Spread{-25, {0.75f, 0, 0.25f, 0.5f, 0.75f}}}) {
    for (int unit = 0; unit < 5; ++unit)
      EXPECT_NEAR(GachaBackground::IndexFactor(unit, 5, offset), factors[unit], 1e-5f) << offset << " " << unit;
  }
  // Halfway over three paths is the middle one; the very end stays on the last pair, which it never reads past.
  EXPECT_EQ(GachaBackground::MorphPosition(50, 0, 3), std::pair(1, 0.0f));
  // Three paths make two pairs, so a quarter of the way is 0.25 * 2 = 0.5, halfway through the
  // first pair.
  EXPECT_EQ(GachaBackground::MorphPosition(25, 0, 3), std::pair(0, 0.5f));
  // With two paths the one valid pair is 0; a position rounded up to 1 would make the caller read
  // a third path.
  const auto [pair, factor] = GachaBackground::MorphPosition(99.9999f, 0, 2);
  EXPECT_EQ(pair, 0);
  EXPECT_LE(factor, 1);

  // Without the wave every beam is whole; with it they run between half and whole along the fan.
  EXPECT_FLOAT_EQ(GachaBeamLights::Thickness(0.3f, false, 0, 20, 50, 10, 100, 0, 100), 100);
  for (float share = 0; share <= 1; share += 0.1f) {
    const float thickness = GachaBeamLights::Thickness(share, true, 0.7f, 20, 50, 10, 100, 0, 100);
    // The small allowance takes up rounding in the wave at its lowest point.
    EXPECT_GE(thickness, 50 - 1e-3f);
    EXPECT_LE(thickness, 100);
  }
  // A share is a place along the fan, so the two beams here stand half a fan apart. With these
  // arguments they reach different widths, 50 and 30, although the full thickness passed in is
  // 100.
  EXPECT_FLOAT_EQ(GachaBeamLights::Thickness(0.25f, true, 0, 1, 50, 1, 0, 30, 100), 50);
  EXPECT_FLOAT_EQ(GachaBeamLights::Thickness(0.75f, true, 0, 1, 50, 1, 0, 30, 100), 30);
}

}  // namespace
}  // namespace Game
