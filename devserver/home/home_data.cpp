/*
 * Builds the home screen's answer from running events, teasers and music presents, then lets each
 * source registered through ON_HOME_DATA add its part.
 */
#include "devserver/home/home_data.h"

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/music/music_presents.h"
#include "game/masters/events/event_master.h"

namespace DevServer {
namespace {

/// Events that have a logo and a news item, but no row yet.
const Array<std::pair<int, NullableString>> Teasers = {{9001, "info:2"}, {9002, "info:3"}};

// Sources register while statics are initialized, in no fixed order between files, so the list is
// created on first use.
Array<HomeDataSource>& Sources() {
  static Array<HomeDataSource> sources;
  return sources;
}

}  // namespace

bool AddHomeDataSource(HomeDataSource source) {
  Sources().Add(source);
  return true;
}

HANDLE(IHomeService, GetHomeDataAsync, Array<std::int64_t> readInformationIds) {
  const Account me = call.Me();
  const auto data = New<HomeDataResponse>();
  for (const auto& event : EventMaster::GetList()) {
    if (event->StartDate <= call.Now() && call.Now() <= event->EndDate) data->Events.Add({event->Id, "scene:EventTop"});
  }
  data->Events.AddRange(Teasers);
  data->MusicPresents = ReceiveMusicPresents(me);
  for (const HomeDataSource source : Sources()) source(call, me, *data);
  // Has to follow the sources, since ListNews assigns this list.
  data->ForceShowInformation.RemoveAll([&](const auto& item) { return readInformationIds.Contains(item->Id); });
  // Taken last, so that it covers what the sources granted.
  data->Inventory = me.Changes();
  return data;
}

CONTROL_COMMAND(ShowcaseCard, "showcase CARD_ID") {
  const Account account = call.LastSignedIn();
  const int id = ParseInt(arguments[0]);
  GrantCard(account, id);
  // Puts a perfect card in place of the one just granted.
  account.User()->Profile->ProfileCard =
      account.User()->Cards().Set(id, Card::CreatePerfectCard(id, CardIllustType::MaxLimitBreak));
  return "";
}

}  // namespace DevServer
