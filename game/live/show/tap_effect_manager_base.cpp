/*
 * Loads one numbered set of effects, maps note types to their data and plays instances from one
 * ring per original effect. InitializeAsync has to finish before anything is played, because it
 * fills the configuration and the map that the lookups read. From there PlayJudgement finds the
 * original, and PlayEffect gets an instance, places it and switches it on. An instance that is
 * switched off counts as free, so ending an effect needs no call back to the pool.
 */
#include "game/live/show/tap_effect_manager_base.h"

#include "game/app/settings/option.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"

namespace Game {

namespace {

constexpr int PoolSize = 8;

}  // namespace

REGISTER(TapEffectManagerBase);

Task<> TapEffectManagerBase::InitializeAsync(std::optional<int> effectType, bool preload) {
  // Types count from 0 and bundle names from 1, so type 0 loads "tap_effect_01".
  const std::string name =
      Format("tap_effect_{0:00}", effectType.value_or(Option::Current()->TapEffectTypeClamped()) + 1);
  const auto set = co_await AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(name);
  // Thrown before any field changes, so a failed load leaves the previous set in use.
  if (!set) throw IoError(Format("No bundle holds {0}", name));
  _set = set;
  _config = set->GetComponent<TapEffectConfig>();
  // The values point into the configuration's own list, so entries of an earlier set must not
  // remain.
  _dataDic.Clear();
  for (const auto& data : _config->DataList) {
    for (const NoteType type : data.TargetTypes) _dataDic.Set(type, &data);
  }
  if (!preload) co_return;

  for (const auto& original : _config->GetComponentsInChildren<TapEffect>(true)) {
    for (int slot = 0; slot < PoolSize; ++slot) PoolOf(original).Get()->SetActive(false);
    PoolOf(original).Get()->WarmUp();
  }
}

void TapEffectManagerBase::Clear() {
  for (const auto& effect : GetComponentsInChildren<TapEffect>(true)) effect->DestroyObject();
  _buffers.Clear();
}

void TapEffectManagerBase::PlayJudgement(NoteType type, Evaluation evaluation, Vector3 position) {
  const auto* data = DataOf(type);
  // The evaluation is the index, and the list may be shorter: with three effects, an evaluation of
  // 3 or more plays nothing.
  if (!data || ToInt(evaluation) >= data->TapEffects.Count()) return;
  if (const auto& original = data->TapEffects[ToInt(evaluation)]) PlayEffect(original, position)->SetColor(data->Color);
}

Ref<TapEffect> TapEffectManagerBase::PlayEffect(const Ref<TapEffect>& original, Vector3 position) {
  const auto effect = GetEffect(original);
  effect->GetTransform()->SetLocalPosition(position);
  effect->SetActive(true);
  return effect;
}

Ref<TapEffect> TapEffectManagerBase::GetEffect(const Ref<TapEffect>& original) {
  auto& pool = PoolOf(original);
  // A long hold can outlast a whole turn of the ring.
  auto effect = pool.Get();
  // If all eight are busy, the ninth Get comes round to the first one again, and that one is cut
  // short.
  for (int tried = 0; tried < PoolSize && effect->IsActiveSelf(); ++tried) effect = pool.Get();
  // A busy instance has to go off first, or switching it on in PlayEffect would change nothing.
  effect->SetActive(false);
  return effect;
}

RingBuffer<TapEffect>& TapEffectManagerBase::PoolOf(const Ref<TapEffect>& original) {
  if (!_buffers.ContainsKey(original)) _buffers.Add(original, RingBuffer<TapEffect>(original, PoolSize, this, false));
  return *_buffers.Find(original);
}

}  // namespace Game
