/*
 * Helpers that drive texts, rows of toggles and scroll views. The text animations are tasks that
 * step a value over time, while the toggle helpers treat a row as one choice, known by the index
 * of the toggle that is on. Subscriptions and tweens are bound to a UI object, and their callbacks
 * hold that object by raw pointer.
 */
#include "game/app/extensions/ui_extensions.h"

#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/sound/sound_player.h"
#include "pumice/helpers/task_helper.h"

namespace Game {

// Zero counts as positive here, so with `addPlus` it reads "+0"; a negative number brings its own
// sign.
void SetInt(const Ref<Text>& text, int64_t number, bool addPlus) {
  text->SetText((addPlus && number >= 0 ? "+" : "") + std::to_string(number));
}

void SetCoinAmountWithIcon(const Ref<Text>& text, int64_t amount) { text->SetText(Format("<sprite=0>{0:N0}", amount)); }

Task<> PlaySimpleShowWithIntervalTimeAsync(Ref<Text> text, float interval, std::optional<int> count,
                                           CancellationToken token) {
  const int total = count.value_or(text->CharacterCount());
  text->SetMaxVisibleCharacters(0);
  while (text->MaxVisibleCharacters() < total) {
    // The wait comes first, so the first character appears after one interval and the whole takes
    // `total` intervals.
    co_await Delay(interval, token);
    text->SetMaxVisibleCharacters(text->MaxVisibleCharacters() + 1);
  }
}

Task<> PlaySimpleShowWithTotalTimeAsync(Ref<Text> text, float seconds, std::optional<int> count,
                                        CancellationToken token) {
  const int total = count.value_or(text->CharacterCount());
  // Nothing to reveal: returning here avoids a division by zero and leaves the text's visible
  // count as it was. Otherwise 2 seconds for 10 characters give an interval of 0.2.
  if (total <= 0) return {};
  return PlaySimpleShowWithIntervalTimeAsync(text, seconds / static_cast<float>(total), total, token);
}

Task<> PlayRaiseDurationTimeAsync(Ref<Text> text, int64_t target, CountUp options) {
  const Playback sound =
      options.Duration > 0 && options.HasSound ? SoundPlayer::Play(OutgameSE::ValueChange) : Playback();
  // The lambda may capture by reference because this coroutine's frame lives until the awaited
  // interval ends.
  co_await SetIntervalAsync(options.Duration, [&](float progress) {
    // From 100 to 200, a progress of 0.5 shows 150 at scale 1.2. The product is taken in double,
    // since a float would lose digits of large amounts.
    const auto shown = options.Start + static_cast<int64_t>(static_cast<double>(target - options.Start) * progress);
    // The end is set to exactly 1, as the sine of a rounded Pi is not quite zero.
    text->GetTransform()->SetLocalScale(progress < 1 ? 1 + 0.2f * std::sin(Pi * progress) : 1);
    text->SetText(options.Prefix + ToString(shown, Format("D{0}", options.MinDigits)) + options.Postfix);
  });
  sound.Stop();
}

Observable<int> OnSelectChanged(const Toggles& toggles, bool hasSound) {
  // Each toggle reports only when it goes on, and its report is turned into its index; the toggle
  // going off stays silent.
  const auto selections = Merge(Range(0, toggles.Count()).Select([&](int index) {
    return toggles[index]->OnValueChanged().Where(std::identity()).Select([index] { return index; });
  }));
  if (hasSound && toggles.Any()) {
    // The first selection is the present state when a toggle is already on, so it is skipped and
    // wiring the row makes no sound.
    selections.Skip(1).Subscribe(toggles.First(), [first = toggles.First().Get()] {
      if (first->IsActiveInHierarchy()) SoundPlayer::Play(OutgameSE::Select);
    });
  }
  return selections;
}

// Needs at least one toggle, as the subscription is bound to the first. Contents are matched by
// position: selecting 1 of three shows the second and hides the others.
void SetTabContent(const Toggles& toggles, const Array<Ref<GameObject>>& contents) {
  OnSelectChanged(toggles).Subscribe(toggles.First(), [contents](int selected) {
    for (int index = 0; const auto& content : contents) content->SetActive(index++ == selected);
  });
}

void ResetToggles(const Toggles& toggles, int index) {
  // The chosen toggle goes off with the rest, so it passes through a change even if it was on
  // before. `index` must lie within the row.
  for (const auto& toggle : toggles) toggle->SetIsOn(false);
  toggles[index]->SetIsOn(true);
}

void ResetTogglesWithoutNotify(const Toggles& toggles, int index) {
  for (const auto& toggle : toggles) toggle->SetIsOnWithoutNotify(false);
  toggles[index]->SetIsOnWithoutNotify(true);
}

int GetOnIndex(const Toggles& toggles) {
  // Destroyed toggles are passed over but keep their place, so the index still fits the array.
  return toggles.FindIndex([](const Ref<Toggle>& toggle) { return IsAlive(toggle) && toggle->IsOn(); });
}

Toggles CloneToggles(const Ref<Toggle>& original, const Array<std::string>& texts, int currentIndex) {
  const auto copies = texts.Select([&](const std::string& text) {
    const auto copy = InstantiateBeside(original);
    copy->GetComponentInChildren<Text>(true)->SetText(text);
    return copy;
  });
  original->GetGameObject()->DestroyImmediately();
  // The chosen copy goes on before the others go off, so the row is not left without a selection
  // in between. An index outside the row, such as -1, leaves all of them off.
  if (copies.HasIndex(currentIndex)) copies[currentIndex]->SetIsOn(true);
  for (int index = 0; const auto& copy : copies) copy->SetIsOn(index++ == currentIndex);
  return copies;
}

void SetActiveFromParent(const ObjectRef& object, bool isActive) { object->Parent()->SetActive(isActive); }

void VerticallyScrollTo(const Ref<ScrollRect>& scroll, const ObjectRef& target, float seconds,
                        ScrollRectFocusType focus, Ease ease) {
  // Sizes and corners are read below, so pending layout changes have to be applied first.
  Layout::Flush();
  const auto content = scroll->Content();
  const float viewHeight = scroll->Viewport()->Height();
  const float travel = content->Height() - viewHeight;
  // The content fits in the view: there is nothing to scroll, and `travel` could not serve as a
  // divisor.
  if (travel <= 0) return;

  const RectTransform* item = target->GetRectTransform();
  const float itemTop = content->GetRect().YMax() - content->InverseTransformPoint(item->WorldCorners()[1]).y;
  // Relies on the order of the enum: Top gives 0, Center 0.5 and Bottom 1.
  const float share = static_cast<float>(ToInt(focus)) / 2;
  // Position 1 is the top and 0 the bottom. With content 1000 high, a view of 400 and an item of
  // 100 whose top lies at 500, Center gives 1 - (500 - 150) / 600, about 0.42. Clamping keeps
  // items near either end from scrolling past it.
  const float position = Clamp01(1 - (itemTop + share * (item->Height() - viewHeight)) / travel);
  Tween::Value(scroll, scroll->VerticalNormalizedPosition(), position, seconds, [view = scroll.Get()](float value) {
    view->SetVerticalNormalizedPosition(value);
  }).SetEase(ease);
}

void SwapScreenResolution(const Ref<CanvasScaler>& scaler) {
  const auto [width, height] = CanvasScaler::StandardResolution;
  // Any orientation value other than Portrait gets the landscape size.
  const bool isPortrait = Screen::Orientation() == ScreenOrientation::Portrait;
  scaler->SetReferenceResolution(isPortrait ? Vector2{height, width} : Vector2{width, height});
}

}  // namespace Game
