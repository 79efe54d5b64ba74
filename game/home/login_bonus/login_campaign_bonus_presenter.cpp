/*
 * Shows login campaigns as stamp cards, one after another. The menu's way in asks the server for
 * the progress, deals with a refusal or an empty answer, loads the presenter as a module, runs it
 * and unloads it again. InitializeAsync must come before ShowAsync, since it makes the Skip that
 * ShowAsync rearms and hands to the view. For each card the view draws the picture and the stamps,
 * the reward list follows unless the cards are only being looked at, and a tap leads on.
 */
#include "game/home/login_bonus/login_campaign_bonus_presenter.h"

#include "engine/input/input.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/network/return_to_title.h"
#include "game/home/home_presenter.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/profile/login_bonus_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/home_service.h"

namespace Game {

namespace {

constexpr char PictureFolder[] = "ondemand/loginBonus/";
constexpr float PromptFadeTime = 0.4f;

// Takes the first two entries as x and y and leaves z at 0, so the array must hold at least two.
Vector3 ToPosition(const Array<int>& pair) { return {static_cast<float>(pair[0]), static_cast<float>(pair[1]), 0}; }

// The half second lets an end just short of the minute read as the full one: 23:59:59.800 becomes
// 00:00 of the next day, while 23:59:59.000 still reads 23:59.
std::string ToPeriodText(DateTime time) { return time.AddSeconds(0.5).ToString("MM/dd HH:mm"); }

}  // namespace

REGISTER(LoginCampaignBonusView, _background, _foreground, _period, _getStampBase);
REGISTER(LoginCampaignBonusPresenter, _view, _skipButton, _tapToNextCanvasGroup);
const Route route = Route::ToScene<LoginCampaignBonusPresenter>("scene:LoginCampaignBonus");
// The menu's entry.
const Route menuRoute(Routes::LoginCampaigns, &LoginCampaignBonusPresenter::ShowLoginCampaignAsync);

Task<> LoginCampaignBonusView::ShowBackgroundAsync(Ref<LoginBonusMaster> bonus) {
  std::string background = bonus->BackgroundImage;
  // A campaign that names no picture falls back to one by its id, padded to four digits: id 12
  // gives loginBonus_0012.jpg.
  if (background.empty()) background = Format("loginBonus_{0:0000}.jpg", bonus->Id);
  co_await BindAsync(PictureFolder + background, _background);

  const std::string foreground = bonus->ForegroundImage;
  _foreground->SetActive(!foreground.empty());
  if (!foreground.empty())
    co_await BindAsync(PictureFolder + foreground, _foreground, {}, /*isTransparentLoading=*/true);

  _period->SetActive(bonus->DatePositions.Any());
  if (bonus->DatePositions.IsEmpty()) co_return;
  _period->GetTransform()->SetLocalPosition(ToPosition(bonus->DatePositions));
  _period->SetText(GameText::DateTimeFromXToY.Format(ToPeriodText(bonus->StartDate), ToPeriodText(bonus->EndDate)));
}

Task<> LoginCampaignBonusView::UpdateAsync(Ref<LoginBonusMaster> bonus, Array<Ref<LoginBonusItemMaster>> reached,
                                           Skip skip, bool isSkipAnimation) {
  co_await ShowBackgroundAsync(bonus);
  // Clears the stamps of the card before. Whatever sits under this object goes with them, so
  // nothing that must outlast a card may be placed there.
  GetGameObject()->DestroyChildren();
  Ref<Animation> stamp;
  for (const auto& day : reached) {
    stamp = Instantiate(_getStampBase, this);
    stamp->GetTransform()->SetLocalPosition(ToPosition(day->GetPositions()));
  }
  // The stamps are all in place by now and only the last one plays; with no day reached, `stamp`
  // is still null and there is nothing to wait for.
  if (stamp && !isSkipAnimation) co_await skip.Step(stamp->PlayAsync("Await"));
}

Task<> LoginCampaignBonusPresenter::ShowLoginCampaignAsync() {
  const auto answer =
      co_await ApiClient::Create<IHomeService>().GetLoginBonusProgressAsync.Handling(ApiStatusCode::DateHasChanged)();
  const Popup notice(GameText::LoginCampaign);
  if (answer.IsRefused()) {
    co_await notice.ShowOkPopupAsync(GameText::DateHasChanged, GameText::Close);
    SceneManager::LoadSceneAsync<HomePresenter>().Forget();
    co_return;
  }
  // An answer that comes while another screen is on its way, as when a failure's explanation led to the title,
  // opens nothing: the screen on its way would keep the campaigns, with nothing left to close them.
  if (SceneManager::IsLoading() || IsReturningToTitle()) co_return;
  // A campaign that the master data does not know, as only a damaged answer names, is passed over.
  Map<int, int> progress;
  for (const auto& [id, lastDay] : *answer) {
    if (LoginBonusMaster::GetOrDefault(id)) progress.Set(id, lastDay);
  }
  // Covers both an answer without campaigns and one whose ids were all passed over; after this,
  // begin() has an entry to read.
  if (progress.IsEmpty()) co_return co_await notice.ShowOkPopupAsync(GameText::NoLoginCampaigns, GameText::Close);

  const auto module = co_await SceneManager::LoadModuleAsync<LoginCampaignBonusPresenter>(
      [first = progress.begin()->Key](auto screen) { return screen->InitializeAsync(first); });
  co_await module->ShowAsync(progress, /*isShowOnly=*/true);
  co_await SceneManager::UnloadModuleAsync(module);
}

Task<> LoginCampaignBonusPresenter::InitializeAsync(int loginBonusId) {
  // Over the home's loading the title is still the current scene, and would otherwise take the back key to ask about
  // quitting.
  _skip = Skip(_skipButton);
  return _view->ShowBackgroundAsync(LoginBonusMaster::Get(loginBonusId));
}

Task<> LoginCampaignBonusPresenter::ShowAsync(Map<int, int> progress, bool isShowOnly) {
  for (const auto& [id, lastDay] : progress) {
    const Ref<LoginBonusMaster> bonus = LoginBonusMaster::Get(id);
    // A lastDay of 3 keeps the items with Sequence 1, 2 and 3. The last of them gives the rewards
    // below, which relies on the items coming in day order.
    const auto reached =
        bonus->GetItems(bonus->GetEventId()).Where([&](const auto& day) { return day->Sequence <= lastDay; });
    _skip.Rearm();
    co_await _view->UpdateAsync(bonus, reached, _skip, isShowOnly);
    if (!isShowOnly) {
      const auto rewards = reached.Last()->Rewards().Select([](const auto& reward) { return reward->ToReward(); });
      co_await RewardListPopup::ShowAsync(GameText::ReceiveComplete, GameText::ReceivedPresents, rewards);
    }
    co_await WaitForTapAsync();
  }
}

Task<> LoginCampaignBonusPresenter::WaitForTapAsync() {
  co_await Tween::Fade(_tapToNextCanvasGroup, 1, PromptFadeTime);
  // The wait starts after the fade, so a tap made while the prompt is still appearing does not
  // count.
  co_await AndroidBackKey::NextPressAsync(WaitUntil(&Input::PrimaryUp));
  _tapToNextCanvasGroup->SetAlpha(0);
}

}  // namespace Game
