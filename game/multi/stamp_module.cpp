/*
 * Shows the stamps of the room's members at their seats and sends the player's own from a picker.
 * InitializeAsync may be called again to renew the display areas, but it loads the picker and
 * subscribes only once. Received stamps go to Show, which finds the sender's seat and places a
 * pooled image there, while picked ones must pass TakeAllowance before SendAsync.
 */
#include "game/multi/stamp_module.h"

#include <chrono>

#include "engine/core/random.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/profile/stamp_master.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/stamps/stamp_select_module.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(StampModule, _stampViewBase);

namespace {

constexpr int PoolSize = 8;
/// The room takes a burst of five stamps from a member and one a second after that; the picker keeps a little under it.
constexpr double MostAllowance = 5;
constexpr double AllowancePerSecond = 0.9;

}  // namespace

Task<> StampModule::InitializeAsync(Ref<MultiConnectionHolderModule> holder, Array<Ref<Component>> areas) {
  _displayAreas = areas.Select([](const Ref<Component>& area) {
    return area ? Ref<RectTransform>(area->GetRectTransform()) : Ref<RectTransform>();
  });
  _holder = holder;
  if (_isStarted) co_return;
  // Set before the wait below, so a second call during the load does not load another picker.
  _isStarted = true;
  _stampViewBase->SetActive(false);

  const auto picker = co_await StampSelectModule::LoadAsync(false);
  // The module may have closed during the load. CloseAsync could not unload the picker then, as
  // _stampSelect was still unset, so it is let go here.
  if (_isClose || IsDestroyed()) {
    SceneManager::UnloadModuleAsync(picker).Forget();
    co_return;
  }
  _stampSelect = picker;
  _pool = RingBuffer<RawImage>(_stampViewBase, PoolSize);
  holder->Receiver()->OnReceiveStampAsObservable().Subscribe(
      this, [this](const std::pair<std::int64_t, int>& stamp) { Show(stamp.first, stamp.second); });
  _stampSelect->Initialize(false);
  _stampSelect->OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) {
    const auto holder = _holder.Lock();
    if (holder && holder->Client() && TakeAllowance()) SendAsync(holder->Client(), stamp->Id).Forget();
  });
}

bool StampModule::TakeAllowance() {
  // The room counts on its own clock, which the game's time may run ahead of.
  const auto now = std::chrono::steady_clock::now();
  // Time since the last count refills the allowance up to the cap. From 0.5, two seconds add 1.8
  // and make 2.3, and a stamp leaves 1.3; after ten seconds it would stop at 5.
  _allowance = std::min(MostAllowance, _allowance + std::chrono::duration<double>(now - _allowanceCountedAt).count() *
                                                        AllowancePerSecond);
  _allowanceCountedAt = now;
  if (_allowance < 1) return false;
  _allowance -= 1;
  return true;
}

Task<> StampModule::SendAsync(IMultiLiveHub client, int stampId) {
  const auto sent = co_await client.SendStampAsync(stampId).Settled();
  // A stamp that the room's rate still refused is not shown, which is all that it means.
  if (const auto* refusal = sent.FailureAs<RpcException>(); refusal && refusal->Is(ApiStatusCode::LimitExceed)) {
    co_return;
  }
  sent.Result();
}

void StampModule::Show(std::int64_t userId, int stampId) {
  const auto holder = _holder.Lock();
  const auto stamp = StampMaster::GetOrDefault(stampId);
  if (!holder || !stamp) return;
  const int seat = holder->GetUserIndex(userId);
  // A sender without a seat, or a seat without a display area, shows nothing and plays no sound.
  if (seat < 0 || seat >= _displayAreas.Count() || !_displayAreas[seat]) return;

  const RectTransform& area = *_displayAreas[seat];
  const Rect rect = area.GetRect();
  const Ref<RawImage> view = _pool.Get();
  view->GetTransform()->SetPosition(area.Position());
  const Vector3 place = view->GetTransform()->LocalPosition();
  // The offset is added in local coordinates to the area's position: at local x 200, a rect from
  // -50 to 50 puts the stamp between 150 and 250.
  view->GetTransform()->SetLocalPosition(
      {place.x + Random::Range(rect.XMin(), rect.XMax()), place.y + Random::Range(rect.YMin(), rect.YMax()), place.z});
  BindAsync(stamp->GetTextureAsync(), view).Forget();
  view->SetActive(true);
  SoundPlayer::PlayStamp(stamp);
}

Task<> StampModule::CloseAsync() {
  _isClose = true;
  std::vector<Task<>> closing = {Base::CloseAsync()};
  if (_stampSelect) closing.push_back(SceneManager::UnloadModuleAsync(_stampSelect));
  co_await WhenAll(std::move(closing));
}

}  // namespace Game
