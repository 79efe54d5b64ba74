// The likes list: the newest likes of each direction, and how many the player has been given in all.

#include "devserver/accounts/new_account.h"
#include "devserver/club/likes.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "game/masters/common/common_value_master.h"

namespace DevServer {

HANDLE(IHomeService, GetAllLikesAsync) {
  const Ref<ClubLikes> likes = call.Me().Get<ClubLikes>();
  const int taken = GetValue(CommonValueType::LikeEachTakeCount);
  const auto newest = [&](bool received) {
    return likes->Likes.Where([received](const Ref<Like>& like) { return like->Received == received; })
        .Reversed()
        .Take(taken);
  };
  const auto answer = New<LikeResponse>();
  answer->Likes = newest(true).Concat(newest(false));
  answer->LikeReceivedCount = likes->Likes.Count([](const Ref<Like>& like) { return like->Received; });
  const DateTime dayStart = call.Today().AddHours(GetValue(CommonValueType::GameLogicHours));
  answer->TodayLikedCount =
      likes->Likes.Count([&](const Ref<Like>& like) { return !like->Received && like->CreatedDateTime >= dayStart; });
  // Looking at the list is seeing them.
  likes->Unseen = 0;
  return answer;
}

CONTROL_COMMAND(LikesFrom, "likes-from COUNT (that many new players like the last one signed in, an hour apart)") {
  Require(arguments.Any());
  const Account me = call.LastSignedIn();
  const int count = std::stoi(arguments[0]);
  const Ref<ClubLikes> mine = me.Get<ClubLikes>();
  for (int index = 0; index < count; ++index) {
    const Account other = CreateAccount(call);
    other.User()->Profile->Nickname = Format("ファン{0:000}", index + 1);
    const auto like = New<Like>();
    like->TargetUser = PublicProfile(other);
    like->Received = true;
    like->CreatedDateTime = call.Now().AddHours(index - count);
    mine->Likes.Add(like);
    ++mine->Unseen;
  }
  return Format("{0} likes", mine->Likes.Count());
}

}  // namespace DevServer
