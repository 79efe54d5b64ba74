/*
 * Moves, fades, scales, shakes and jumps the objects on the stage, and lets scripts reach them by
 * name. The manager's operations look the name up through `Get` and pass the work to the object,
 * whose tasks end with their tweens. Hiding destroys the object, so the manager also drops the
 * name afterwards. Positions may be given as names, which are resolved through the position table,
 * so that table must be loaded first.
 */
#include "pumice/adv/adv_view_object.h"

#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/rect_transform.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {

void ADVViewObjectBase::Awake() {
  // Only references that were left unset are filled in; the body falls back to the object's own
  // transform.
  if (!_rectTransform) _rectTransform = GetRectTransform();
  if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
  if (!_body) _body = Ref<RectTransform>(GetRectTransform());
}

RectTransform* ADVViewObjectBase::Body() const { return _body ? _body.Get() : GetRectTransform(); }

void ADVViewObjectBase::SetAnchoredPosition(float x, float y) { GetRectTransform()->SetAnchoredPosition({x, y}); }

void ADVViewObjectBase::Show() { SetActive(true); }

void ADVViewObjectBase::Hide() {
  // Listeners are told first, while the object still exists.
  OnHide.OnNext();
  DestroyObject();
}

Task<> ADVViewObjectBase::MoveAsync(float from, float to, int ease, float duration) {
  SetActive(true);
  RectTransform* rect = GetRectTransform();
  // An object standing at 300 with `from` 0 and `to` 500 moves from 300 to 500, and `OnMoved`
  // reports that pair. The y position is kept.
  const float start = from == 0 ? rect->AnchoredPosition().x : from;
  rect->SetAnchoredPosition({start, rect->AnchoredPosition().y});
  auto move = Tween::AnchoredMoveX(Ref<Object>(rect), to, duration);
  if (ease != 0) move = move.SetEase(static_cast<Ease>(ease));
  co_await move;
  // Sent only once the tween has ended, with the start actually used rather than the `from` passed
  // in.
  OnMoved.OnNext({start, to});
}

Task<> ADVViewObjectBase::FadeAsync(FadeType type, float duration) {
  if (!_canvasGroup) co_return;
  // Any type but FadeIn fades out, None included. The alpha jumps to the start value first,
  // whatever it was before.
  const bool in = type == FadeType::FadeIn;
  _canvasGroup->SetAlpha(in ? 0 : 1);
  co_await Tween::Fade(_canvasGroup, in ? 1 : 0, duration);
}

Task<> ADVViewObjectBase::ChangeScaleToBodyAsync(float scale, float duration, bool fix) {
  const Ref<Object> body(Body());
  // An inactive object with no duration gets its scale directly, without a tween, and keeps it
  // whatever `fix` says.
  if (!IsActiveInHierarchy() && duration == 0) {
    Body()->SetLocalScale(scale);
    co_return;
  }
  // The body returns to a scale of one, not to the scale it had before the call. With scale 1.2
  // and duration 1 it takes one second to reach 1.2, then 0.1 seconds to go back to 1.
  _bodyOriginScale = Vector3::One;
  co_await Tween::Scale(body, scale, duration).SetEase(Ease::OutExpo);
  if (fix) co_return;
  co_await Tween::Scale(body, _bodyOriginScale, 0.1f * duration);
  Body()->SetLocalScale(_bodyOriginScale);
}

Task<> ADVViewObjectBase::ShakeAsync(float power, float duration, bool) {
  if (duration <= 0) co_return;
  co_await Tween::ShakePosition(Ref<Object>(Body()), power, duration, {.Vibrato = 10, .Randomness = 90});
}

Task<> ADVViewObjectBase::JumpAsync(float power, int count, float duration) {
  Transform* transform = GetTransform();
  // The target is the object's own position, so it lands where it took off.
  co_await Tween::Jump(Ref<Object>(transform), transform->Position(), power, count, duration);
}

void ADVViewObjectManager::Initialize(ADVFunctionProvider& provider) {
  for (const auto& plain : provider.GetComponentsInChildren<ADVViewObjectPlain>()) Add(plain->ObjectName(), plain);
}

void ADVViewObjectManager::Add(const std::string& name, Ref<ADVViewObjectBase> object) {
  _viewObjectDictionary.Set(name, std::move(object));
}

Ref<ADVViewObjectBase> ADVViewObjectManager::Get(const std::string& name) const {
  if (name.empty()) return nullptr;
  const auto object = _viewObjectDictionary.GetValueOrDefault(name);
  // An object destroyed by other means can still be in the map; it is treated like a name that was
  // never registered.
  return IsAlive(object) ? object : nullptr;
}

float ADVViewObjectManager::GetPositionXToTable(const std::string& position) {
  if (position.empty()) {
    ADVDebugLog::LogWarning("位置がnull");
    return 0;
  }
  // Numbers win over the table: "120" gives 120 even if the table has an entry of that name.
  if (const auto number = TryParseFloat(position)) return *number;
  if (const auto* place = ADVTable::Position.Find(position)) return place->x;
  return 0;
}

Task<> ADVViewObjectManager::ShowAsync(std::string name, std::string position, bool fadeIn) {
  const auto object = Get(name);
  if (!object) co_return;
  object->Show();
  // An empty or unknown position leaves the object where it stands. The move has no duration and
  // is awaited before the fade starts.
  if (const auto* place = position.empty() ? nullptr : ADVTable::Position.Find(position)) {
    co_await object->MoveAsync(place->x);
  }
  if (fadeIn) co_await object->FadeAsync(FadeType::FadeIn, FadeDuration * ADVPlayParams::Instance().ViewSpeed());
}

Task<> ADVViewObjectManager::MoveAsync(std::string name, float from, float to, int ease, float duration) {
  const auto object = Get(name);
  if (!object) return {};
  return object->MoveAsync(from, to, ease, duration);
}

Task<> ADVViewObjectManager::MoveAsync(std::string name, std::string position, int ease, float duration) {
  const auto object = Get(name);
  const auto* place = position.empty() ? nullptr : ADVTable::Position.Find(position);
  if (!object || !place) return {};
  // The 0 makes the object start from its current x.
  return object->MoveAsync(0, place->x, ease, duration);
}

Task<> ADVViewObjectManager::FadeAsync(std::string name, FadeType type, float duration) {
  const auto object = Get(name);
  if (!object) return {};
  return object->FadeAsync(type, duration);
}

Task<> ADVViewObjectManager::JumpAsync(std::string name, float power, int count, float duration) {
  const auto object = Get(name);
  if (!object) return {};
  return object->JumpAsync(power, count, duration);
}

Task<> ADVViewObjectManager::ChangeScaleToBodyAsync(std::string name, float scale, float duration, bool fix) {
  const auto object = Get(name);
  if (!object) return {};
  return object->ChangeScaleToBodyAsync(scale, duration, fix);
}

Task<> ADVViewObjectManager::ShakeAsync(std::string name, float power, float duration, bool loop) {
  const auto object = Get(name);
  if (!object) return {};
  return object->ShakeAsync(power, duration, loop);
}

Task<> ADVViewObjectManager::HideAsync(std::string name, bool fadeOut) {
  // The float argument selects the overload below. At a view speed of 0.5 the fade takes 0.15
  // seconds; 0 skips it.
  return HideAsync(std::move(name), fadeOut ? FadeDuration * ADVPlayParams::Instance().ViewSpeed() : 0.f);
}

Task<> ADVViewObjectManager::HideAsync(std::string name, float fadeDuration) {
  if (fadeDuration > 0) co_await FadeAsync(name, FadeType::FadeOut, fadeDuration);
  // Looked up again, because the object may have been destroyed or replaced during the fade.
  if (const auto object = Get(name)) object->Hide();
  Remove(name);
}

REGISTER(ADVViewObjectBase, _rectTransform, _body, _canvasGroup);
REGISTER(ADVViewObjectPlain, _objectName);

}  // namespace Pumice::ADV
