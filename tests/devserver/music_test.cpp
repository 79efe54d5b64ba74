/*
 * Plays a player against the handlers that sell, give and tag songs, and checks each answer's
 * status together with what it left behind. Both tests set up tables and stocks, hand
 * ExpectRefused a reading of the state with a list of refusals, then make the calls that succeed
 * and refuse again from the new state. Order matters, since the accepted purchases, gifts and
 * edits are what the later refusals rest on.
 */
#include "game/masters/common/common_value_master.h"
#include "game/masters/music/music_master.h"
#include "shared/services/music_service.h"
#include "shared/services/music_tag_service.h"
#include "tests/devserver/server_fixtures.h"

namespace DevServer {
namespace {

TEST_F(HandlerTest, ASongIsBoughtOrGivenOnlyWhereItIsSoldAndOnlyToAPlayerWhoHasItNotNorIsGettingIt) {
  // The handlers read the same table rows as this test, so changing a row in place changes what
  // they sell or give.
  MusicMaster::Get(5)->IsHidden = true;
  MusicMaster::Get(6)->Category = MusicCategory::Collabo;  // bought with pearls, never given
  const std::int64_t me = _phone->User()->Profile->Id;
  const auto friendPhone = New<Phone>();
  friendPhone->SignUp();
  const std::int64_t friendId = friendPhone->User()->Profile->Id;
  const auto control = [](const std::string& command) { return SendControlCommand(Config::SourcePath(), command); };
  const auto medals = [&](int count) { control(Format("as {0} stock 701 {1}", me, count)); };
  const auto music = _phone->Open<IMusicService>();
  const auto gift = [&](std::int64_t to, int song, int stamp) {
    const auto request = New<MusicPresentRequest>();
    request->TargetUserId = to;
    request->MusicId = song;
    request->StampId = stamp;
    return StatusOf(music.PresentMusicAsync(request));
  };
  // A refused gift spends no medal, as every gift does.
  const auto state = [&] {
    return std::pair(_phone->User()->Stocks().GetValueOrDefault(701), _phone->User()->Musics());
  };
  using enum ApiStatusCode;
  const auto expectRefused = [&](const std::vector<Refusal>& refusals) { ExpectRefused(state, refusals); };
  // Both players must lack these songs, or a purchase or gift would meet the refusal for a song
  // already owned instead.
  for (const std::int64_t player : {me, friendId})
    for (const int song : {3, 4, 7}) control(Format("as {0} song-unown {1}", player, song));
  // Enough that the refusals in the first list come from their own rules and not from a short
  // stock.
  medals(30);
  control(Format("as {0} present-song 4", me));  // waiting in the box, not yet received

  expectRefused({
      {"a song that is not sold", [&] { return StatusOf(music.PurchaseMusicAsync(2)); }, BadRequest},
      {"a hidden song", [&] { return StatusOf(music.PurchaseMusicAsync(5)); }, BadRequest},
      {"a song that no table has", [&] { return StatusOf(music.PurchaseMusicAsync(99)); }, BadRequest},
      {"a song waiting as a present", [&] { return StatusOf(music.PurchaseMusicAsync(4)); }, PresentAlreadyExists},
      {"a gift to oneself", [&] { return gift(me, 3, 0); }, BadRequest},
      {"a gift to nobody", [&] { return gift(987654, 3, 0); }, BadRequest},
      {"a gift of a song that is never given", [&] { return gift(friendId, 6, 0); }, BadRequest},
      {"a gift with a rare stamp the giver lacks", [&] { return gift(friendId, 3, 3); }, BadRequest},
  });
  EXPECT_EQ(StatusOf(music.PurchaseMusicAsync(3)), RpcStatus::Ok);
  EXPECT_EQ(gift(friendId, 7, 1), RpcStatus::Ok);
  // 30 less the purchase and the gift leaves 10; the eight refusals before them took nothing.
  EXPECT_EQ(_phone->User()->Stocks().GetValueOrDefault(701), 10);
  expectRefused({
      {"a song bought again", [&] { return StatusOf(music.PurchaseMusicAsync(3)); }, LimitExceed},
      {"a second gift of a song on its way", [&] { return gift(friendId, 7, 0); }, PresentAlreadyExists},
  });
  // Receiving moves song 7 from the friend's box to the friend's songs, so the same gift now meets
  // LimitExceed instead of PresentAlreadyExists.
  control(Format("as {0} receive-songs", friendId));
  expectRefused({{"a gift of a song the friend has", [&] { return gift(friendId, 7, 0); }, LimitExceed}});
  // The two songs tried next are still missing where they would go, 7 from the player and 3 from
  // the friend, so only the stock of 9 stands in the way.
  medals(9);
  expectRefused({
      {"a song without its price", [&] { return StatusOf(music.PurchaseMusicAsync(7)); }, StockNotEnough},
      {"a gift without its price", [&] { return gift(friendId, 3, 0); }, StockNotEnough},
  });
}

TEST_F(HandlerTest, ASongsSharedTagsTakeAFewEditsADayFromAPlayerOfTheLevelWithinTheirCountAndNoneTwice) {
  const auto tags = [&] { return _phone->Open<IMusicTagService>(); };
  const auto edit = [&](int song, const char* from, const char* to) {
    return StatusOf(tags().EditTagAsync(song, from, to));
  };
  const auto tagsOf3 = [&] { return ResultOf(tags().GetTagsAsync(3)); };
  const auto first = tagsOf3();
  ASSERT_EQ(first.Count(), 3);  // the crowd's
  using enum ApiStatusCode;
  const auto expectRefused = [&](const std::vector<Refusal>& refusals) { ExpectRefused(tagsOf3, refusals); };
  const Ref<CommonValueMaster> level = CommonValueMaster::Get(CommonValueType::MusicTagNeedLevel);
  expectRefused({
      {"below the level it needs",
       [&] {
         level->Value = 2;
         // The status is kept so that the level can go back to 1 before the lambda returns; left
         // at 2, it would refuse the later edits too.
         const int status = edit(3, "", "新しい");
         level->Value = 1;
         return status;
       },
       BadRequest},
      {"a song that no table has", [&] { return edit(99, "", "新しい"); }, BadRequest},
      {"a tag that the song has", [&] { return edit(3, "", first[0].c_str()); }, MusicTagDuplicated},
      {"a rewrite of a tag that is not there", [&] { return edit(3, "ない", "新しい"); }, MusicTagNotFound},
  });
  EXPECT_EQ(edit(3, "", "四つ目"), RpcStatus::Ok);
  expectRefused({{"a fifth tag of four", [&] { return edit(3, "", "五つ目"); }, MusicTagNotFound}});
  // The refused edits counted none of the day's five.
  const char* names[] = {"四つ目", "一", "二", "三", "四"};
  // The added tag was the day's first edit, and these four rewrites, each starting from the name
  // the last one gave, bring it to five.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(edit(3, names[i - 1], names[i]), RpcStatus::Ok) << i;
  expectRefused({{"a sixth edit in a day", [&] { return edit(3, "四", "五"); }, DailyLimitExceed}});
  // A rewrite keeps the tag's place, so the fourth tag is still last, under the name from the
  // fifth edit.
  EXPECT_EQ(tagsOf3().Last(), "四");
}

}  // namespace
}  // namespace DevServer
