/*
 * Plays the script command that puts a picture on one of three layers and animates it there. The
 * command cuts its text into name, transition, layer and seconds once, then hands the resolved
 * values to the manager, which picks the layer by number. The layer first loads the picture and
 * returns to its plain state, then runs a fade, slide or zoom chosen by the range the transition's
 * number falls in. Each transition leaves a cancel function in the layer, which the next
 * transition or a cancelled command runs to bring the tween to its end.
 */
#include "pumice/adv/adv_transparent_layer.h"

#include <memory>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/fitters.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

using Transition = TransparentLayerTransitionType;

// Start and end of a zoom; scales cover x and y only, as `ZoomAsync` keeps z at 1.
struct Zoom {
  Vector2 FromScale;
  float FromAlpha;
  Vector2 ToScale;
  float ToAlpha;
};

// Most zooms keep the picture opaque and change only its scale. ZoomIn2 grows from 1 to 2 while
// fading out, so it ends invisible, and ZoomOut2 runs the same way backwards. Types outside the
// zooms give a zoom that changes nothing.
Zoom ZoomOf(Transition type) {
  switch (type) {
    case Transition::ZoomIn: return {{0, 0}, 1, {1, 1}, 1};
    case Transition::ZoomOut: return {{1, 1}, 1, {0, 0}, 1};
    case Transition::ZoomIn2: return {{1, 1}, 1, {2, 2}, 0};
    case Transition::ZoomOut2: return {{2, 2}, 0, {1, 1}, 1};
    case Transition::ZoomInX: return {{0, 1}, 1, {1, 1}, 1};
    case Transition::ZoomOutX: return {{1, 1}, 1, {0, 1}, 1};
    case Transition::ZoomInY: return {{1, 0}, 1, {1, 1}, 1};
    case Transition::ZoomOutY: return {{1, 1}, 1, {1, 0}, 1};
    default: return {{1, 1}, 1, {1, 1}, 1};
  }
}

}  // namespace

const Array<Vector3>& ADVTransparentLayer::SlidePositionData() {
  // The order must match the SlideIn and SlideOut enumerators (left, right, up, down), because
  // `SlideAsync` uses the distance from the first of them as the index.
  static const Array<Vector3> positions{
      {-SlideMoveHorizontal, 0, 0}, {SlideMoveHorizontal, 0, 0}, {0, SlideMoveVertical, 0}, {0, -SlideMoveVertical, 0}};
  return positions;
}

Task<bool> ADVTransparentLayer::UpdateSprite(std::string imgPath) {
  if (!_layerImage->GetSprite() || _loadedImgPath != imgPath) {
    const auto sprite = co_await ADVAssetLoader::LoadAsync<Sprite>(imgPath);
    if (!sprite) co_return false;
    // Kept only after a successful load, so a path that failed is tried again on the next call.
    _loadedImgPath = imgPath;
    _layerImage->SetSprite(sprite);
    // The cast comes before the division to keep the fraction: 1920 by 1080 gives about 1.78.
    if (_fitter && sprite->Texture)
      _fitter->SetAspect(static_cast<float>(sprite->Texture->Width()) / sprite->Texture->Height());
  }
  // Reset even when the sprite is kept, since an earlier transition may have left it transparent,
  // scaled to nothing or moved off its place.
  _layerImage->SetColor(Color::White);
  _layerImage->GetRectTransform()->SetLocalScale(1);
  _layerImage->GetRectTransform()->SetLocalPosition({0, 0, 0});
  _layerImage->SetEnabled(true);
  co_return true;
}

void ADVTransparentLayer::InstallCancel(std::function<void()> cancel) {
  // The field is emptied before the call, so a cancel function runs at most once, even if it leads
  // back here.
  if (const auto previous = std::exchange(_cancelAction, nullptr)) previous();
  _cancelAction = std::move(cancel);
}

void ADVTransparentLayer::DoCancelCommand() {
  if (const auto cancel = std::exchange(_cancelAction, nullptr)) cancel();
}

Task<> ADVTransparentLayer::FadeAsync(float duration, float from, float to) {
  // The weak reference keeps this stored function from holding the image alive.
  InstallCancel([image = Weak<Image>(_layerImage)] {
    if (const auto target = image.Lock()) Tween::CompleteAll(target);
  });
  _layerImage->SetColor(Color::White.WithAlpha(from));
  if (_fadeCanceller) _fadeCanceller->Cancel();
  _fadeCanceller.emplace();
  co_await Tween::Fade(_layerImage, to, duration).KillOn(_fadeCanceller->Token());
}

Task<> ADVTransparentLayer::SlideAsync(float duration, Transition type) {
  const int value = static_cast<int>(type);
  const bool slidesIn =
      value >= static_cast<int>(Transition::SlideInLeft) && value <= static_cast<int>(Transition::SlideInDown);
  const bool slidesOut =
      value >= static_cast<int>(Transition::SlideOutLeft) && value <= static_cast<int>(Transition::SlideOutDown);
  // The offset within its group picks the direction. SlideInRight is 4, so 4 - 3 = 1 gives x 2600
  // as the start and zero as the end; SlideOutUp is 9, so 9 - 7 = 2 gives zero as the start and y
  // 2000 as the end. Other types give -1, and both ends stay at zero.
  const int direction = slidesIn    ? value - static_cast<int>(Transition::SlideInLeft)
                        : slidesOut ? value - static_cast<int>(Transition::SlideOutLeft)
                                    : -1;
  const Vector3 away = direction >= 0 ? SlidePositionData()[direction] : Vector3();
  const Vector3 from = slidesIn ? away : Vector3();
  const Vector3 to = slidesOut ? away : Vector3();
  RectTransform* rect = _layerImage->GetRectTransform();
  InstallCancel([transform = Weak<RectTransform>(rect)] {
    if (const auto target = transform.Lock()) Tween::CompleteAll(target);
  });
  rect->SetLocalPosition(from);
  co_await Tween::LocalMove(Ref<Object>(rect), to, duration);
}

Task<> ADVTransparentLayer::ZoomAsync(float duration, Transition type) {
  const Zoom zoom = ZoomOf(type);
  RectTransform* rect = _layerImage->GetRectTransform();
  // Shared because the cancel function is installed before the sequence exists; it finds the
  // optional empty until the sequence is built below.
  const auto running = std::make_shared<std::optional<TweenSequence>>();
  InstallCancel([running, transform = Weak<RectTransform>(rect)] {
    if (*running) {
      (*running)->Complete();
      (*running)->Kill();
    }
    if (const auto target = transform.Lock()) Tween::CompleteAll(target);
  });
  _layerImage->SetColor(Color::White.WithAlpha(zoom.FromAlpha));
  rect->SetLocalScale(Vector3(zoom.FromScale.x, zoom.FromScale.y, 1));
  // Scale and fade are joined to run side by side, so the zoom takes one duration rather than two.
  running->emplace(Tween::Sequence(this)
                       .Append(Tween::Scale(Ref<Object>(rect), Vector3(zoom.ToScale.x, zoom.ToScale.y, 1), duration))
                       .Join(Tween::Fade(_layerImage, zoom.ToAlpha, duration)));
  co_await **running;
}

Task<> ADVTransparentLayerManager::ShowImageAsync(std::string imgPath, ADVTransparentLayerType layer, float duration,
                                                  TransparentLayerTransitionType type) {
  const int index = static_cast<int>(layer);
  // The number comes from a settings table and may match no layer; the list is also empty until
  // `Awake` has run.
  if (!_layers.HasIndex(index)) co_return;
  const auto target = _layers[index];
  // Must come before the transition, which sets only the values it animates and relies on the
  // others being plain.
  if (!co_await target->UpdateSprite(imgPath)) {
    ADVDebugLog::LogError("指定された透過レイヤー画像を取得できませんでした => " + imgPath);
    co_return;
  }
  // The range checks need the slides (3 to 10) and the zooms (11 to 18) to stay consecutive in the
  // enum. None matches no branch, so the picture simply appears.
  const int value = static_cast<int>(type);
  if (type == Transition::FadeIn) {
    co_await target->FadeAsync(duration, 0, 1);
  } else if (type == Transition::FadeOut) {
    co_await target->FadeAsync(duration, 1, 0);
  } else if (value >= static_cast<int>(Transition::SlideInLeft) &&
             value <= static_cast<int>(Transition::SlideOutDown)) {
    co_await target->SlideAsync(duration, type);
  } else if (value >= static_cast<int>(Transition::ZoomIn) && value <= static_cast<int>(Transition::ZoomOutY)) {
    co_await target->ZoomAsync(duration, type);
  }
}

// Same order as the values of `ADVTransparentLayerType`, which index this list.
void ADVTransparentLayerManager::Awake() { _layers = {_frontEffectLayer, _frontCharacterLayer, _behindCharacterLayer}; }

void ADVTransparentLayerManager::DoCancelCommand() {
  for (const auto& layer : _layers) layer->DoCancelCommand();
}

void ADVCommandTransparentLayer::CommandSplit() const {
  // Either `GetResourcePath` or `DoCommandAsync` may come first, so both call this and only the
  // first call does the work. The tables must be loaded by then, because the numbers looked up
  // here are kept.
  if (std::exchange(_isCommandSplit, true)) return;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  const std::string_view separator = "、";
  for (auto at = _layerParams.find(separator); at != std::string::npos; at = _layerParams.find(separator, start)) {
    pieces.push_back(_layerParams.substr(start, at - start));
    // The separator takes several bytes, three in UTF-8: in "a、b" it is found at 1 and the next
    // piece starts at 4.
    start = at + separator.size();
  }
  pieces.push_back(_layerParams.substr(start));
  // There is always a first piece, since the rest after the last separator is added even when
  // empty.
  _layerName = pieces[0];
  // An unknown name gives 0, which is no transition here and the front effect layer below.
  if (pieces.size() > 1) _transitionType = ADVTable::TransparentLayerTransition.GetValueOrDefault(pieces[1], 0);
  if (pieces.size() > 2) _layerType = ADVTable::TransparentLayerType.GetValueOrDefault(pieces[2], 0);
  if (pieces.size() > 3) _durationString = pieces[3];
}

std::string ADVCommandTransparentLayer::GetResourcePath() const {
  CommandSplit();
  // A name that is not in the table is used as the file name itself.
  return Format("{0}/{1}.png", ADVFolderPath::TransparentLayerFolderPath,
                ADVTable::TransparentLayer.GetValueOrDefault(_layerName, _layerName));
}

Task<> ADVCommandTransparentLayer::DoCommandAsync() {
  ADVDebugLog::Log("透過レイヤー　コマンドを実行");
  CommandSplit();
  // A missing or unreadable duration counts as 0 seconds.
  const float seconds = _durationString ? TryParseFloat(*_durationString).value_or(0) : 0;
  const auto layers = Get<ADVTransparentLayerManager>();
  if (!layers) return {};
  return layers->ShowImageAsync(GetResourcePath(), static_cast<ADVTransparentLayerType>(_layerType),
                                seconds * ADVPlayParams::Instance().ViewSpeed(),
                                static_cast<TransparentLayerTransitionType>(_transitionType));
}

void ADVCommandTransparentLayer::DoCancelCommand() {
  if (const auto layers = Get<ADVTransparentLayerManager>()) layers->DoCancelCommand();
}

REGISTER(ADVTransparentLayer, _layerImage, _fitter);
REGISTER(ADVTransparentLayerManager, _frontEffectLayer, _frontCharacterLayer, _behindCharacterLayer);
ADV_REGISTER(ADVCommandTransparentLayer, "透過レイヤー");

}  // namespace Pumice::ADV
