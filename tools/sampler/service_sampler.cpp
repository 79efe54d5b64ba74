/*
 * Gives each flow or service a button of its own and writes what came of it into a report text.
 * Start makes the buttons through Offer, then fills the limit break icon and the mission
 * selectors. The flows that wait for an outcome are coroutines that clear the report first and
 * write it at the end, so an old outcome is not taken for a new one. Most of them need a signed-in
 * player or a reachable server when tapped. Notifications and shares are read back from the
 * Outbox.
 */
#include "engine/device/notifications.h"
#include "engine/device/outbox.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/missions/mission_detail_popup.h"
#include "game/missions/mission_selectors.h"
#include "game/missions/popups/use_item_select_popup.h"
#include "game/shop/music/music_present_info_popups.h"
#include "game/ui/card/limit_break_icon.h"
#include "game/ui/movie/movie_player.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/popup/web_view_popup.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

// The song whose movie PlayVideoAsync plays; the present popups show it as well.
constexpr int VideoSongId = 2;
// The song that ShowSongAsync opens for buying and giving.
constexpr int CoverSongId = 10;

/// Starts the flows and services that any screen may call.
class ServiceSampler : public Component {
  COMPONENT(ServiceSampler, Component);

  void Start() override {
    // The profile is read inside the lambda, at the tap and not in Start. The player's own id
    // makes it a purchase for oneself, and the next button passes another player's id to make it a
    // gift.
    Offer("購入する", [this] { return ShowSongAsync(Player::Profile().Id()); });
    // The server's own players sign up just before the first real one.
    Offer("贈る", [this] { return ShowSongAsync(Player::Profile().Id() - 1); });
    Offer("届いた曲", [] { return ShowPopupAsync<MusicPresentInfoPopup>(VideoSongId, Player::Data()->Profile, 1); });
    // A null profile means that no player sent the song, unlike the button above, where the
    // player's own profile is the sender.
    Offer("運営の曲", [] { return ShowPopupAsync<MusicPresentInfoPopup>(VideoSongId, nullptr, 0); });
    Offer("たくさん", [] { return ShowPopupAsync<MusicsPresentInfoPopup>(Array<int>{2, 3, 4, 9, 12}); });
    Offer("ビデオ", [this] { return PlayVideoAsync(); });
    Offer("通信", [] { return ApiClient::Create<ISystemService>().PingAsync(); });
    // Neither call is awaited, so the second starts while the first may still be under way.
    Offer("同時に通信", [] {
      auto service = ApiClient::Create<ISystemService>();
      service.PingAsync().Forget();
      service.SendActionLogAsync({}, 0).Forget();
    });
    Offer("ミッション詳細", [] { return ShowPopupAsync<MissionDetailPopup>(MissionDetailMaster::Get(2), 1, nullptr); });
    Offer("シェア", [this] { return ShareAsync(); });
    Offer("ページ", [this] { return ShowPageAsync(); });
    Offer("アイテム", [this] { return ChooseItemsAsync(); });
    Offer("プッシュ", [] {
      PushService::Receive({"新曲を配信しました", "「アーケード・スターライト」のミュージックビデオを公開中です！"});
      PushService::Receive({"フレンド申請", "申請が届いています。"});
    });
    // The count is read at each tap, so it follows what has been scheduled since.
    Offer("予約済み", [this] { _report->SetText(Format("scheduled {0}", Outbox::Read("notification").Count())); });

    _limitBreak->SetIcon(Card::CreateMinimumCard(11003, CardIllustType::Normal));
    // One banner for each group of the screen's own, which all fit beside the buttons.
    _banners->SetData(MissionGroupMaster::GetList()
                          .Where([](const auto& group) { return group->Category != MissionCategory::Tutorial; })
                          .Select([](const auto& group) { return MissionBanner(group, 1); }));
    // The selection follows SetData, because there is nothing to select before the banners exist.
    // The steps below keep the same order.
    _banners->Select(1);
    _steps->SetData(MissionPanelMaster::GetList());
    _steps->Select(0);
  }

  // The base button is only a template: each copy gets its caption and is switched on. What the
  // action returns goes to Subscribe, so a coroutine can be offered as easily as a plain function.
  template <class Action>
  void Offer(std::string caption, Action action) {
    const auto button = InstantiateBeside(_buttonBase);
    button->SetText(std::move(caption));
    button->SetActive(true);
    button->OnClick().Subscribe(this, action);
  }

  Task<> ShowSongAsync(int64_t shopOwnerId) {
    // The callback holds the text itself and not the sampler, as the popup calls it later. Buying
    // and giving share it, so both report the same word.
    const auto report = [text = _report] { text->SetText("settled"); };
    return ShowPopupAsync<MusicDetailPopup>(
        MusicMaster::Get(CoverSongId),
        MusicDetailOffers{.OnBuy = report, .BuyTargetUserId = shopOwnerId, .OnGift = report});
  }

  Task<> PlayVideoAsync() {
    _report->SetText("");
    co_await MoviePlayer::ShowAsync(MusicMaster::Get(VideoSongId));
    _report->SetText("watched");
  }

  /// The experience records towards a value, as an event screen offers its items; the choice is reported.
  Task<> ChooseItemsAsync() {
    _report->SetText("");
    UseItemSelectParam param;
    param.Category = StockCategory::Exp;
    param.CountText = "経験値";
    const auto chosen = co_await ShowPopupAsync<UseItemSelectPopUp>(param, 100, 2000);
    // An empty result means that the popup ended without a choice, and it must be handled before
    // the loop dereferences it.
    if (!chosen) {
      _report->SetText("chose nothing");
      co_return;
    }
    std::string report = "chose";
    // Each pair adds its id and count, so two of item 7 and one of item 8 read "chose 7x2 8x1".
    for (const auto& [id, count] : *chosen) report += Format(" {0}x{1}", id, count);
    _report->SetText(report);
  }

  /// The mission guide, until it calls back; the callback is reported.
  Task<> ShowPageAsync() {
    _report->SetText("");
    const NullableString url = co_await ApiClient::Create<ISystemService>().GetRedirectUrlAsync("mission-guide");
    const auto popup = co_await FullScreenPopupCreator::CreateAsync<WebViewPopup>();
    popup->SetTitle("ミッションのあそびかた");
    // Showing is not awaited; the flow waits on CloseTask instead, which completes with the
    // message from the page. The popup is hidden only after that message has been reported.
    popup->ShowAsync(url).Forget();
    const WebViewMessage message = co_await popup->CloseTask();
    // A message without a page argument is still reported, with the default in its place.
    _report->SetText(Format("callback {0} path={1} page={2}", message.RawMessage, message.Path,
                            message.Args.GetValueOrDefault("page")));
    co_await popup->HideAsync();
  }

  Task<> ShareAsync() {
    co_await SocialConnectorHelper::ShareWithScreenshotAsync(GameText::ShareProfile);
    // The entry is read after the share has been awaited, so the last one in the outbox is the one
    // just made.
    _report->SetText(Outbox::Read("share").Last()["text"]);
  }

  Ref<Text> _report;
  Ref<Button> _buttonBase;
  Ref<LimitBreakIcon> _limitBreak;
  Ref<MissionBannerSelector> _banners;
  Ref<MissionStepSelector> _steps;
};
REGISTER(ServiceSampler, _report, _buttonBase, _limitBreak, _banners, _steps);

}  // namespace
}  // namespace Game
