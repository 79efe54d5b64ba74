/*
 * Runs one scene of the result chain through a fixed course. Loading passes the shared data in,
 * the frame is prepared, and the derived scene initializes itself. Once opened, it presents its
 * content, then shows its buttons and finally the next button.
 */
#include "game/live_result/frame/live_result_presenter_base.h"

#include "game/live/live_result_data.h"
#include "game/live/live_room.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(LiveResultPresenterBase, _commonModule, _holder);

Task<> LiveResultPresenterBase::LoadAsync(const Type& presenter, const Ref<LiveResultData>& data) {
  return SceneManager::LoadSceneAsync(
      presenter, [data](Ref<ModuleBase> scene) { return scene.As<LiveResultPresenterBase>()->InitializeAsync(data); });
}

Task<> LiveResultPresenterBase::InitializeAsync(Ref<LiveResultData> data) {
  _data = data;
  // The data and the frame come first, because the derived scene uses both in
  // InitializeInternalAsync.
  _commonModule->SetData(*data);
  return InitializeInternalAsync();
}

Task<> LiveResultPresenterBase::FinishOpenAsync() {
  // Settled waits for the end without rethrowing, so a failed presentation can't leave the player
  // without a button.
  const auto presentation = co_await PresentAsync().Settled();
  // The scene may have gone during the wait, and its members with it.
  if (IsDestroyed()) co_return;
  presentation.Forget();

  co_await Base::FinishOpenAsync();
  // Comes before ShowNextAsync so that a scene ending the chain can replace the action or hide the
  // button before it takes taps.
  ShowButtons();
  co_await _commonModule->ShowNextAsync();
}

Task<> LiveResultPresenterBase::ShowConvertedRewardsPopupAsync() const {
  return ConvertedRewardsPopup::ShowAsync(_data->LiveResult->Inventory);
}

bool LiveResultPresenterBase::IsInRoom() const { return _holder->IsInRoom(); }

const Type& LiveResultPresenterBase::ModuleTypeFor(const RefBase& slot, const Type& declared) const {
  // Recognizes the room's slot by its address, and leaves other slots to the base.
  return &slot == &_holder ? LiveRoomModule::Kind() : Base::ModuleTypeFor(slot, declared);
}

}  // namespace Game
