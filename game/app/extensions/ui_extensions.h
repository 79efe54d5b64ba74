#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

// Buttons that lead somewhere, views and objects; the texts, toggles and popups have headers of their own beside this
// one. The wiring lasts as long as the event does.

/// `SetLoadScene<CardTopPresenter>(AddSE(_cardButton->OnClick()));`
template <class Presenter, class Initializer = std::nullptr_t>
void SetLoadScene(const Observable<>& event, Initializer initializer = nullptr) {
  event.Subscribe([initializer] { return SceneManager::LoadSceneAsync<Presenter>(initializer); }).Detach();
}

/// Switches the object one level up.
void SetActiveFromParent(const ObjectRef& object, bool isActive);

ENUM(ScrollRectFocusType, int, Top, Center, Bottom);
/// Glides until a child of the content lies at the top, in the middle or at the bottom of the view.
void VerticallyScrollTo(const Ref<ScrollRect>& scroll, const ObjectRef& target, float seconds,
                        ScrollRectFocusType focus = ScrollRectFocusType::Center, Ease ease = Ease::Linear);
/// Gives the scaler the standard resolution of the present orientation.
void SwapScreenResolution(const Ref<CanvasScaler>& scaler);

}  // namespace Game
