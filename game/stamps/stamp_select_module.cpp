#include "game/stamps/stamp_select_module.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "game/app/sound/sound_player.h"
#include "game/stamps/stamp_carousel.h"
#include "pumice/popup/popup.h"
#include "pumice/popup/popup_animation.h"
#include "pumice/popup/popup_observer.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

/// Between the open window and the buttons of the popup below it, and between the window and the screen's top.
constexpr float HostButtonsGap = 24;
constexpr float ScreenTopGap = 24;

/// Bottom and top of a rectangle, in the space of another.
std::pair<float, float> SpanIn(const Transform& space, const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  const float bottom = space.InverseTransformPoint(corners[0]).y;
  const float top = space.InverseTransformPoint(corners[1]).y;
  return {std::min(bottom, top), std::max(bottom, top)};
}

}  // namespace

REGISTER(StampSelectView, _stampTab, _carousel);
REGISTER(StampSelectWindow, _selectView);
REGISTER(StampSelectModule, _window, _comment, _commentInvite, _commentAttached);

void StampSelectView::Initialize(int pageCellCount) {
  _model = New<StampSelectModel>(pageCellCount);
  _stampTab->OnSelectChanged(_model->SelectedCategory().Value()).Subscribe(this, [this](StampTabCategory category) {
    _model->SetStampCategory(category);
    _model->SaveCategory();
  });
  _model->SelectedCategory().Subscribe(this, [this] { ShowPages(); });
  OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) {
    _model->AddHistory(stamp->Id);
    if (_model->SelectedCategory().Value() == StampTabCategory::History) ShowPages();
  });
}

Observable<Ref<StampMaster>> StampSelectView::OnSelected() const { return _carousel->OnSetData(); }

void StampSelectView::ShowPages() { _carousel->SetData(_model->GetStampsChunked()); }

void StampSelectWindow::Initialize() {
  _selectView->Initialize();
  AddSE(OnPushOpenButton()).Subscribe(this, [this] { Toggle(); });
  OnSelected().Subscribe(this, [this] { Close(); });
}

Task<Ref<StampSelectModule>> StampSelectModule::LoadAsync(bool autoUnload) {
  return SceneManager::LoadModuleAsync<StampSelectModule>(nullptr, autoUnload);
}

void StampSelectModule::Initialize(bool isDisplayComment, const Ref<Component>& host) {
  _window->Initialize();
  _comment->SetActive(isDisplayComment);
  if (!isDisplayComment) return;
  _commentInvite->SetActive(true);
  _commentAttached->SetActive(false);
  OnSelected().Subscribe(this, [this] {
    _commentInvite->SetActive(false);
    _commentAttached->SetActive(true);
  });
  const auto canvas = GetComponent<Canvas>();
  canvas->SetSortingOrder(Resources::Constant<int>("abovePopupOrder"));
  // A popup over its host, such as the message about the host's request, hides it until that popup closes, and takes
  // the touches. Once the host has closed or gone, the picker serves nothing: it stays hidden and counts no more, so
  // that one left behind neither takes touches nor hides under popups that are not over it.
  const Weak<Component> served = host;
  const bool hasHost = host != nullptr;
  if (hasHost) {
    _host = host;
    _commentY = _comment->GetRectTransform()->AnchoredPosition().y;
  }
  const auto isServed = [served](const Ref<Component>& popup) {
    const auto owner = served.Lock();
    return owner && owner->GetGameObject()->IsChildOf(*popup->GetGameObject());
  };
  const auto isHostGone = [this, served, hasHost] { return _isHostGone || (hasHost && !served.Lock()); };
  PopupObserver::Instance().OnShowPopup.Subscribe(this,
                                                  [this, canvas, isServed, isHostGone](const Ref<Component>& popup) {
                                                    if (isHostGone()) {
                                                      canvas->SetEnabled(false);
                                                      return;
                                                    }
                                                    if (isServed(popup)) return;
                                                    ++_popupsAbove;
                                                    canvas->SetEnabled(false);
                                                  });
  PopupObserver::Instance().OnHidePopup.Subscribe(this,
                                                  [this, canvas, isServed, isHostGone](const Ref<Component>& popup) {
                                                    if (isServed(popup)) _isHostGone = true;
                                                    if (isHostGone()) {
                                                      canvas->SetEnabled(false);
                                                      return;
                                                    }
                                                    if (_popupsAbove > 0 && --_popupsAbove == 0)
                                                      canvas->SetEnabled(true);
                                                  });
}

void StampSelectModule::LateUpdate() {
  // Every frame, since the screen may change its shape under the popup.
  if (_host.Lock() && !_isHostGone) KeepClearOfHostButtons();
}

void StampSelectModule::KeepClearOfHostButtons() {
  const auto popup = _host.Lock()->GetComponentInParent<Pumice::Popup>();
  if (!popup) return;
  const auto& space = *GetRectTransform();
  const auto frame = _window->GetRectTransform();
  const float raised = frame->AnchoredPosition().y;
  const auto [bottom, top] = SpanIn(space, *_window->WindowRect());
  const float buttonsTop = SpanIn(space, *popup->BottomButtonContainer()).second;
  const float wanted = std::max(0.0f, buttonsTop + HostButtonsGap - (bottom - raised));
  const float room = std::max(0.0f, space.GetRect().YMax() - ScreenTopGap - (top - raised));
  const float lift = std::min(wanted, room);
  frame->SetAnchoredPosition({frame->AnchoredPosition().x, lift});
  const auto comment = _comment->GetRectTransform();
  comment->SetAnchoredPosition({comment->AnchoredPosition().x, _commentY + lift});

  // The shade lies over the popup down to its buttons, and takes the touches of what the window leaves of its content.
  const auto& host = *popup->PopupAnimation()->GetRectTransform();
  const auto corners = host.WorldCorners();
  const Vector2 low = frame->InverseTransformPoint(corners[0]).XY();
  const Vector2 high = frame->InverseTransformPoint(corners[2]).XY();
  const float shadeBottom = buttonsTop + HostButtonsGap / 2 - lift;
  const auto shade = _window->ShadeRect();
  shade->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  shade->SetSizeDelta({high.x - low.x, std::max(0.0f, high.y - shadeBottom)});
  shade->SetAnchoredPosition({(low.x + high.x) / 2, (high.y + shadeBottom) / 2});
  // Rounded at the top as the popup is.
  if (const auto ground = host.GetComponent<Image>(); ground && shade->GetComponent<Image>()) {
    const Vector4 radii = ground->Radii();
    shade->GetComponent<Image>()->SetRadii({radii.x, radii.y, 0, 0});
  }
}

}  // namespace Game
