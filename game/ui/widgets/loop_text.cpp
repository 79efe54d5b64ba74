#include "game/ui/widgets/loop_text.h"

#include "engine/text/text.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {
namespace {

/// Between a text of several lines and its copy.
constexpr float CopyGap = 50;

}  // namespace

REGISTER(LoopText, _loopLabel, _speed);

void LoopText::SetText(std::string text) {
  Stop();
  _source = std::move(text);
  Prepare();
}

void LoopText::Play(int loopCount) {
  if (_wantedLoops) return;
  _wantedLoops = loopCount < 0 ? Tween::Forever : loopCount;
  if (Overflows()) Prepare();
  Scroll();
}

Task<> LoopText::PlayAsync(int loopCount) {
  if (_wantedLoops) co_return;
  Layout::Flush();
  Play(loopCount);
  co_await _tweener;
}

void LoopText::Stop() {
  _wantedLoops.reset();
  std::exchange(_tweener, {}).Kill();
  if (_lap > 0) Prepare();
}

// The label lies in a window that reaches past the box by as much as the label's rest keeps clear of the window, and
// past its right but while it scrolls.
std::pair<Vector2, Vector2> LoopText::RestingOffsets() const {
  const RectTransform* window = _loopLabel->GetGameObject()->ParentOrNull()->GetRectTransform();
  return {-window->OffsetMin(), -window->OffsetMax()};
}

void LoopText::Refit() {
  if (Overflows() == _isOverflowing) return;
  _tweener.Kill();
  Prepare();
  Scroll();
}

bool LoopText::Overflows() const { return _sourceWidth > GetRectTransform()->Width(); }

void LoopText::Prepare() {
  for (const auto& copy : Array(_loopLabel->GetGameObject()->Children())) copy->DestroyImmediately();
  _loopLabel->SetText(_source);
  _loopLabel->SetOverflow(TextOverflow::Visible);
  _sourceWidth = _loopLabel->PreferredWidth();
  _lap = 0;
  _isOverflowing = Overflows();
  // A line that runs on rests cut short by an ellipsis, and scrolls whole, fading out at both sides of the box.
  const bool scrolls = _isOverflowing && _wantedLoops;
  if (_isOverflowing && !scrolls) _loopLabel->SetOverflow(TextOverflow::Ellipsis);
  RectTransform* window = _loopLabel->GetGameObject()->ParentOrNull()->GetRectTransform();
  window->SetOffsets(window->OffsetMin(), {scrolls ? 0 : -window->OffsetMin().x, window->OffsetMax().y});

  RectTransform* label = _loopLabel->GetRectTransform();
  const auto [restMin, restMax] = RestingOffsets();
  label->SetAnchors({0, 0}, {scrolls ? 0.0f : 1.0f, 1});
  label->SetOffsets(restMin, {scrolls ? restMin.x : restMax.x, restMax.y});
  if (!scrolls) return;

  if (_source.find_first_of("\r\n") == std::string::npos) {
    _loopLabel->SetText(GameText::LoopTextOverflow.Format(_source));
    label->SetWidth(_loopLabel->PreferredWidth());
    _lap = label->Width() / 2;
  } else {
    label->SetWidth(_sourceWidth);
    _lap = _sourceWidth + CopyGap;
    Instantiate(_loopLabel, _loopLabel)->GetRectTransform()->SetAnchoredPosition({_lap, 0});
  }
}

void LoopText::Scroll() {
  if (!_wantedLoops || _lap <= 0) return;
  _tweener = Tween::AnchoredMoveX(_loopLabel, RestingOffsets().first.x - _lap, _lap / _speed)
                 .SetEase(Ease::Linear)
                 .SetLoops(*_wantedLoops);
}

}  // namespace Game
