/*
 * Gives the trial service and hub their server side, working on the caller's account through the
 * same grant, spend and lookup helpers for each call.
 */
#include "tests/devserver/server_fixtures.h"

#include "devserver/challenges/championships.h"

namespace DevServer {

HANDLE(ITrialService, BuyAsync, Ref<Reward> goods, int diamonds) {
  const Account me = call.Me();
  Grant(me, goods);
  // `diamonds` is the amount taken of stock 1; the fixture's `Buy` passes 0 by default.
  SpendStock(me, 1, diamonds);
  return me.Changes();
}

HANDLE(ITrialService, RivalsAsync) {
  return ComputerAccounts(call).Select([](const Account& rival) { return rival.User()->Profile; });
}

HANDLE(ITrialService, ChampionshipSongsAsync) { return ChampionshipSongs(call.Me()).ToArray(); }

ON_EVERY_ANSWER(CountMedleys) {
  call.Response->Notifications.Set(NotificationType::Quest, account.Get<Medleys>()->Setlists.Count());
}

HANDLE(ITrialHub, JoinAsync, std::int64_t userId) {
  const std::optional<Account> account = call.FindAccount(userId);
  // Must come before the dereference below, since an unknown `userId` leaves the optional empty.
  Require(account.has_value(), ApiStatusCode::PlayerDataNotFound);
  call.Client->Peer->Send(BROADCAST(ITrialReceiver, OnJoin, account->User()->Profile->Nickname));
}

}  // namespace DevServer
