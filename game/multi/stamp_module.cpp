#include "game/multi/stamp_module.h"

#include "engine/core/random.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/profile/stamp_master.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/stamps/stamp_select_module.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(StampModule, _stampViewBase);

namespace {

constexpr int PoolSize = 8;

}  // namespace

Task<> StampModule::InitializeAsync(Ref<MultiConnectionHolderModule> holder, Array<Ref<Component>> areas) {
  _displayAreas = areas.Select([](const Ref<Component>& area) {
    return area ? Ref<RectTransform>(area->GetRectTransform()) : Ref<RectTransform>();
  });
  _holder = holder;
  if (_isStarted) co_return;
  _isStarted = true;
  _stampViewBase->SetActive(false);

  const auto picker = co_await StampSelectModule::LoadAsync(false);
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
    if (const auto holder = _holder.Lock(); holder && holder->Client()) {
      holder->Client().SendStampAsync(stamp->Id).Forget();
    }
  });
}

void StampModule::Show(std::int64_t userId, int stampId) {
  const auto holder = _holder.Lock();
  const auto stamp = StampMaster::GetOrDefault(stampId);
  if (!holder || !stamp) return;
  const int seat = holder->GetUserIndex(userId);
  if (seat < 0 || seat >= _displayAreas.Count() || !_displayAreas[seat]) return;

  const RectTransform& area = *_displayAreas[seat];
  const Rect rect = area.GetRect();
  const Ref<RawImage> view = _pool.Get();
  view->GetTransform()->SetPosition(area.Position());
  const Vector3 place = view->GetTransform()->LocalPosition();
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
