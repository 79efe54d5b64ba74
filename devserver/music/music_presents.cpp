/*
 * Sells songs for stock, lets one player pay for a song that another gets, and hands over the
 * gifts that wait. A gift is a record on the receiver's account: PresentMusicAsync charges the
 * sender and appends it without a time of receipt, and ReceiveMusicPresents later sets that time
 * and grants the song. Buying and giving both pass through SongFor, which must be asked about the
 * account that will own the song, not the one that pays.
 */
#include "devserver/music/music_presents.h"

#include "devserver/accounts/new_account.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/profile/profile_configs.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/profile/stamp_master.h"

namespace DevServer {
namespace {

constexpr char GiftMessage[] = "楽曲のギフトが届きました。";

/// The songs that have been sent to an account. Those without a time of receipt still wait.
struct MusicPresents : RefCounted {
  Array<Ref<MusicPresent>> Items;
  RECORD(MusicPresents, Items);

  // Received gifts count as well as waiting ones. After song-unown, a song that came as a gift is
  // therefore still refused until gift-undo removes its record.
  bool Holds(int musicId) const {
    return Items.Any([musicId](const auto& present) { return present->MusicId == musicId; });
  }
};
DEFINE_RECORD(MusicPresents);

void SendSong(const Account& receiver, int musicId, const Ref<UserProfile>& sender, int stampId) {
  auto& items = receiver.Get<MusicPresents>()->Items;
  const auto present = items.Add(New<MusicPresent>());
  // Counted after the present is added, so the first one in an empty list gets id 1.
  present->PresentId = items.Count();
  present->MusicId = musicId;
  present->SentUserProfile = sender;
  // A null sender means that the gift comes from the game, which has a message of its own.
  present->Message = sender ? GiftMessage : "いつも遊んでくれてありがとうございます。";
  present->StampId = stampId;
  present->PresentedDateTime = receiver.CurrentCall().Now();
}

/// Refuses a song that is not on sale, or that the account has or is about to get.
Ref<MusicMaster> SongFor(const Account& account, int musicId) {
  const auto music = MusicMaster::GetOrDefault(musicId);
  Require(music && music->IsValidTerm() && !music->IsHidden && MusicRules::CanPurchase(music->Category));
  // Ownership is tested before gifts, so a song that was received and is still owned answers
  // LimitExceed, and one that still waits answers PresentAlreadyExists.
  Require(!account.User()->Musics().Contains(musicId), ApiStatusCode::LimitExceed);
  Require(!account.Get<MusicPresents>()->Holds(musicId), ApiStatusCode::PresentAlreadyExists);
  return music;
}

// The purchase bonuses go to whoever gets the song. For a gift that is the receiver, at the time
// of receipt, and not the sender who paid.
void GrantSong(const Account& account, int musicId) {
  Grant(account, RewardCategory::Music, musicId);
  for (const auto& bonus : MusicMaster::Get(musicId)->PurchaseBonuses()) Grant(account, bonus->ToReward());
}

// The amount depends on the kind of stock alone, not on the song.
void SpendPrice(const Account& account, int stockId) {
  SpendStock(account, stockId, StockMaster::Get(stockId)->ConsumeAmount);
}

}  // namespace

Array<Ref<MusicPresent>> ReceiveMusicPresents(const Account& account) {
  const auto waiting =
      account.Get<MusicPresents>()->Items.Where([](const auto& item) { return !item->ReceivedDateTime; });
  for (const auto& present : waiting) {
    // These are references to the stored presents, so setting the time here is what marks them as
    // received. Without it the next call would grant the same songs again.
    present->ReceivedDateTime = account.CurrentCall().Now();
    GrantSong(account, present->MusicId);
  }
  return waiting;
}

HANDLE(IMusicService, PurchaseMusicAsync, int musicId) {
  const Account me = call.Me();
  // Checked before any stock is spent.
  const MusicCategory category = SongFor(me, musicId)->Category;
  const int ownStockId = MusicRules::GetPurchaseStockId(category);
  // In a category that can be given as a present, an account with 0 of its own stock pays with the
  // present stock instead, while one with 1 or more pays with its own. Other categories have no
  // such fallback.
  const bool usesPresentStock =
      MusicRules::CanPresent(category) && me.User()->Stocks().GetValueOrDefault(ownStockId) < 1;
  SpendPrice(me, usesPresentStock ? MusicRules::GetPresentStockId(category) : ownStockId);
  GrantSong(me, musicId);
  return me.Changes();
}

HANDLE(IMusicService, PresentMusicAsync, Ref<MusicPresentRequest> request) {
  const Account me = call.Me();
  const auto receiver = call.FindAccount(request->TargetUserId);
  Require(receiver && *receiver != me);
  const MusicCategory category = SongFor(*receiver, request->MusicId)->Category;
  Require(MusicRules::CanPresent(category));
  // Id 0 stands for no stamp. Any other must be a common one or one that the sender owns.
  if (request->StampId != 0) {
    const auto stamp = StampMaster::GetOrDefault(request->StampId);
    Require(stamp && (stamp->Category == StampCategory::Common || me.User()->Stamps().Contains(stamp->Id)));
  }
  // A gift is paid for with present stock alone; the sender's own purchase stock is never used in
  // its place.
  SpendPrice(me, MusicRules::GetPresentStockId(category));
  // The gift keeps the sender as the receiver may see them.
  SendSong(*receiver, request->MusicId, PublicProfile(me), request->StampId);
  return me.Changes()->Stocks;
}

// Lists received gifts only. One that still waits appears here after ReceiveMusicPresents has set
// its time.
HANDLE(IMusicService, GetMusicPresentInfoAsync) {
  return call.Me().Get<MusicPresents>()->Items.Where(
      [](const auto& item) { return item->ReceivedDateTime.has_value(); });
}

// With a stamp (0 for none) it is from another player, and otherwise from the game.
CONTROL_COMMAND(PresentSong, "present-song MUSIC [STAMP]") {
  const bool isFromPlayer = arguments.Count() > 1;
  // This does not go through SongFor, so it can send a song that the account already owns or holds
  // as a gift.
  SendSong(call.LastSignedIn(), MusicMaster::Get(ParseInt(arguments[0]))->Id,
           isFromPlayer ? ComputerAccounts(call).Last().User()->Profile : nullptr,
           isFromPlayer ? ParseInt(arguments[1]) : 0);
  return "sent";
}

CONTROL_COMMAND(UnownSong, "song-unown MUSIC (the last one signed in no longer owns the song, to buy it again)") {
  Require(arguments.Any());
  return call.LastSignedIn().User()->Musics().Remove(ParseInt(arguments[0])) ? "unowned" : "not owned";
}

CONTROL_COMMAND(TakeBackGift,
                "gift-undo NICKNAME MUSIC (that player's gift of the song, received or not, taken back)") {
  Require(arguments.Count() >= 2);
  const auto receiver = call.FindAccountByNickname(arguments[0]);
  Require(receiver.has_value());
  const int musicId = ParseInt(arguments[1]);
  const int taken =
      receiver->Get<MusicPresents>()->Items.RemoveAll([&](const auto& item) { return item->MusicId == musicId; });
  // The song goes only if a gift record went with it, so a song that was bought and never given
  // stays with the player.
  if (taken > 0) receiver->User()->Musics().Remove(musicId);
  return ToString(taken);
}

CONTROL_COMMAND(ReceiveSongs, "receive-songs") { return ToString(ReceiveMusicPresents(call.LastSignedIn()).Count()); }

}  // namespace DevServer
