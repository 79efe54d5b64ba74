/*
 * Plays the login bonus screen: a character greets the player, the earned days are stamped, the
 * rewards appear one by one, and a tap ends it. InitializeAsync must finish before ShowAsync, as
 * it fills the view and loads the character that the greeting uses. One Skip object is passed
 * through both the stamps and the rewards. The view stays up after ShowAsync so that it can cover
 * the screen until its owner unloads it.
 */
#include "game/home/login_bonus/login_bonus_presenter.h"

#include "engine/render/canvas.h"
#include "game/app/android_back_key.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/home/login_bonus/login_bonus_cell.h"
#include "game/masters/items/mileage_master.h"
#include "game/scaffold/character/character_module.h"
#include "game/scaffold/mileage/mileage_views.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

constexpr float FirstStampInterval = 1;
constexpr float StampInterval = 0.4f;
constexpr float VoiceEndInterval = 0.4f;
constexpr float GetRewardInterval = 0.2f;
/// Between this screen and its buttons.
constexpr int CharacterOrder = 104;

}  // namespace

REGISTER(LoginBonusView, _background, _loginBonusCell, _mileageBonusCell, _mileageRankIcon, _mileageCharacterImage,
         _mileageOtherUI, _noMileageOtherUI, _rewardGetBackpanel, _rewardGetIconParent, _rewardGetIconBase,
         _nextButton);
REGISTER(LoginBonusPresenter, _view, _skipButton);
const Route route = Route::ToScene<LoginBonusPresenter>("scene:LoginBonus");

// Needs at least one bonus, as the first key names the background: id 1 loads loginBonus_0001.jpg.
Task<> LoginBonusView::InitializeAsync(Map<int, Ref<LoginBonus>> bonuses) {
  co_await BindAsync(Format("ondemand/loginBonus/loginBonus_{0:0000}.jpg", bonuses.begin()->Key), _background);

  // Stays Normal when there is no bonus other than a Common one, which selects the layout without
  // mileage further down.
  MileageRank rank = MileageRank::Normal;
  for (const auto& [id, progress] : bonuses) {
    const Ref<LoginBonusMaster> bonus = LoginBonusMaster::Get(id);
    const auto items = bonus->GetItems(0);
    const bool isDaily = bonus->Type == LoginBonusType::Common;
    (isDaily ? _loginBonusCell : _mileageBonusCell)->Initialize(items, progress);
    if (!isDaily) rank = ToMileageRank(bonus->Type);
    // Only bonuses earned by this login add an icon to the reward list.
    if (progress->IsGetNow()) {
      _rewardGetIcons.Add(Instantiate(_rewardGetIconBase, _rewardGetIconParent))
          ->SetData(RewardOfDay(items, progress->TodaySequence));
    }
  }
  _mileageOtherUI->SetActive(rank != MileageRank::Normal);
  _noMileageOtherUI->SetActive(rank == MileageRank::Normal);
  _mileageRankIcon->SetRank(rank);
  co_await BindAsync(Player::Profile().GetProfileDisplayCard()->LoadSDImageAsync(Card::SDPose::Normal, /*isDj=*/false),
                     _mileageCharacterImage);
}

Task<> LoginBonusView::UpdateAsync(Ref<CharacterModule> character, Skip skip) {
  character->GetComponentInChildren<Canvas>()->SetSortingOrder(CharacterOrder);
  // The outer wait yields another task, which stands for the greeting still under way, so the
  // stamps can run alongside it.
  const Task<> greeting = co_await character->ShowLoginBonusAsync();
  co_await skip.Step(StampAsync(greeting, skip.Token()));
  // After a skip both cells jump to their final stamps. A cell that earned nothing ignores the
  // call.
  if (!skip.IsPressed()) co_return;
  _loginBonusCell->Skip();
  _mileageBonusCell->Skip();
}

// With both cells to stamp, the stamps fall at 1.4 and 1.8, and from 2.2 on the greeting is
// awaited. A cell without a new stamp also saves its pause.
Task<> LoginBonusView::StampAsync(Task<> greeting, CancellationToken skip) {
  co_await Delay(FirstStampInterval, skip);
  for (const auto& cell : {_loginBonusCell, _mileageBonusCell}) {
    if (!cell->NeedAnimate()) continue;
    co_await Delay(StampInterval, skip);
    cell->PlayStamp();
  }
  co_await Delay(StampInterval, skip);
  co_await greeting;
  co_await Delay(VoiceEndInterval, skip);
}

// Unskipped, three rewards start at 0, 0.2 and 0.4, and the next button follows at 0.6. The button
// appears only then, so the player cannot leave before the list is complete, and the back key is
// tied to it at the same moment.
Task<> LoginBonusView::UpdateGetRewardAsync(Skip skip) {
  _rewardGetBackpanel->SetActive(true);
  for (const auto& icon : _rewardGetIcons) {
    icon->PlayAnimation();
    co_await skip.Step(Delay(GetRewardInterval));
  }
  _nextButton->SetActive(true);
  AndroidBackKey::RegisterClickCallback(_nextButton);
}

Task<> LoginBonusView::WaitForNextTapAsync() { return AddSE(_nextButton->OnClick()).FirstAsync(); }

void LoginBonusView::HideGetReward() {
  _rewardGetBackpanel->SetActive(false);
  _nextButton->SetActive(false);
}

Task<> LoginBonusPresenter::InitializeAsync(Map<int, Ref<LoginBonus>> bonuses) {
  co_await _view->InitializeAsync(bonuses);
  // The character is moved to the left as part of its loading, so it is already in place when the
  // screen is shown.
  _characterModule = co_await SceneManager::LoadModuleAsync<CharacterModule>(
      [](auto character) { return character->MoveAsync(Live2DUIPosition::Left); });
}

Task<> LoginBonusPresenter::ShowAsync() {
  // The title is still the current scene, and would otherwise take the back key to ask about quitting.
  const Skip skip(_skipButton);
  co_await _view->UpdateAsync(_characterModule, skip);
  co_await _view->UpdateGetRewardAsync(skip);
  co_await _view->WaitForNextTapAsync();
  _view->HideGetReward();
  // The character may already be gone by the time the player taps, and is then not unloaded again.
  if (!_characterModule->IsDestroyed()) co_await SceneManager::UnloadModuleAsync(_characterModule);
}

}  // namespace Game
