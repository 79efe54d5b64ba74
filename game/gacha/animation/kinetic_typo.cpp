/*
 * Plays a text in by rewriting its glyph quads frame by frame. PlayAsync copies the laid-out
 * quads, gives each character a record with a start time and an offset, then advances the records
 * until the last has run out. The subclasses decide the start state and how a record's time
 * becomes a place and an alpha; timing, order and writing back stay in the base. The records
 * outlast the play, so ChangeTextColors can still reach them, and the next play fills them anew.
 */
#include "game/gacha/animation/kinetic_typo.h"

#include <cmath>

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/core/random.h"

namespace Game::KineticTypo {

REGISTER(KineticTypoAnimationBase, _text, _positionCurve, _colorCurve, _randomizeOrder, _randomizeState);
REGISTER(SimpleShowAnimation, _startPosition);
REGISTER(MultipleLineShowAnimation, _multipleLine, _animationType);
REGISTER(FromRandomAnimation);
REGISTER(ShowAndHideAnimation, _startPosition, _endPosition);

namespace {

// Rounds to the nearest step: 0.5 gives 127.5 and so 128, where AlphaOf gives 127 for the same
// input. Clamping first keeps the cast within a byte.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255)); }

/// Truncated, not rounded.
uint8_t AlphaOf(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255); }

// Steps from lead byte to lead byte. A four-byte sequence counts as two units, the surrogate pair
// it takes in UTF-16, so "a" and an emoji give 3. The text has to be valid UTF-8, since the bytes
// after a lead are skipped unread.
int Utf16Length(const std::string& text) {
  int units = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units += bytes == 4 ? 2 : 1;
    i += bytes;
  }
  return units;
}

}  // namespace

void AnimationData::Reset(float duration, const GlyphQuad& quad, bool isWhiteSpace) {
  _duration = duration;
  CurrentTime = 0;
  IsWhiteSpace = isWhiteSpace;
  // Leaves before the quad is read, so a record reused for white space keeps its earlier colours,
  // while its time and duration are fresh.
  if (isWhiteSpace) return;
  SrcVertices = CurrentVertices = quad.Positions;
  SrcColors = CurrentColors = quad.Colors;
  _hasColors = true;
}

void AnimationData::ChangeRGB(Color32 color) {
  if (!_hasColors) return;
  // Both sets change together, and the per-frame updates replace alpha alone, so the new colour
  // holds until the next Reset.
  for (auto* colors : {&SrcColors, &CurrentColors}) {
    for (auto& corner : *colors) corner = {color.r, color.g, color.b, corner.a};
  }
}

std::string AnimationData::ToString() const {
  // The first corner speaks for the whole character; the others may differ in colour.
  const Color32 first = CurrentColors[0];
  return Format(
      "{{StartPositionOffset: ({0}, {1}, {2}), TimeOffset: {3:#,0.0}, CurrentColor: ({4}, {5}, {6}, {7}), "
      "CurrentTime: {8}}}",
      StartPositionOffset.x, StartPositionOffset.y, StartPositionOffset.z, TimeOffset, first.r, first.g, first.b,
      first.a, CurrentTime);
}

void KineticTypoAnimationBase::SetTotalDuration(float seconds) {
  const int units = Utf16Length(_text->GetText());
  // One character needs DefaultDuration at speed 1, so that is taken off before the rest is shared
  // out: 3 seconds over 10 units give an interval of 0.25. An empty text keeps the old interval,
  // which avoids a division by zero.
  if (units > 0) _intervalText = (seconds - DefaultDuration) / static_cast<float>(units);
}

void KineticTypoAnimationBase::ChangeTextColors(Color color) {
  const Color32 bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (auto& data : _animationDataList) data.ChangeRGB(bytes);
}

Array<int> KineticTypoAnimationBase::LineOfCharacters() const {
  // A quad that starts further down than the line's first begins a new line; white space stays on its line.
  Array<int> lines;
  int line = 0;
  std::optional<float> lineTop;
  for (const auto& quad : _laidOut) {
    if (quad.IsVisible) {
      const float top = quad.Positions[1].y;
      if (lineTop && top < *lineTop - 1) ++line;
      if (!lineTop || top < *lineTop - 1) lineTop = top;
    }
    lines.Add(line);
  }
  return lines;
}

void KineticTypoAnimationBase::MoveAndFade(AnimationData& data) const {
  if (data.IsWhiteSpace) return;
  const float p = _positionCurve.Evaluate(data.CurrentTime);
  // Added to SrcVertices and not to the last frame's result, so nothing builds up. A curve value
  // of 0 leaves the full offset, 0.75 a quarter of it, 1 none.
  const Vector3 offset = data.StartPositionOffset * (1 - p);
  const uint8_t alpha = AlphaOf(_colorCurve.IsEmpty() ? 1 : _colorCurve.Evaluate(data.CurrentTime));
  for (int corner = 0; corner < AnimationData::VertexCountPerChar; ++corner) {
    data.CurrentVertices[corner] = data.SrcVertices[corner] + offset;
    data.CurrentColors[corner].a = alpha;
  }
}

void KineticTypoAnimationBase::Write(int characterIndex, const AnimationData& data, std::span<GlyphQuad> quads) const {
  if (data.IsWhiteSpace) return;
  quads[characterIndex].Positions = data.CurrentVertices;
  quads[characterIndex].Colors = data.CurrentColors;
}

Task<> KineticTypoAnimationBase::PlayAsync(CancellationToken token) {
  _text->ResetQuads();
  auto quads = _text->EditQuads();
  _laidOut = {};
  // Copied before any quad is moved or hidden. The frame loop overwrites IsVisible in the live
  // quads, so these copies are what still tells which characters are drawn.
  for (const auto& quad : quads) _laidOut.Add(quad);
  const int n = _laidOut.Count();
  const float start = Time::Now();
  float now = start;
  // The straight line stays in the component for later plays, and it makes sure that there is a
  // last key to read the duration from.
  if (_positionCurve.IsEmpty()) {
    _positionCurve.AddKey(0, 0);
    _positionCurve.AddKey(1, 1);
  }
  const float duration = _positionCurve.Keys().back().Time;

  _orderedIndex = Range(0, n);
  if (_randomizeOrder && n > 0) {
    // The same order at every play of a text of this length, and the game's own chance left as it was.
    const RandomSource saved = Random::Source();
    Random::Source() = RandomSource(static_cast<std::uint64_t>(_randomizeState));
    // Swapping pairs keeps the list a permutation, so each starting slot is still used exactly
    // once.
    for (int k = 0; k < 3 * n; ++k) {
      const int i = Random::Range(0, n);
      const int j = Random::Range(0, n);
      std::swap(_orderedIndex[i], _orderedIndex[j]);
    }
    Random::Source() = saved;
  }

  // Start states are set in character order from 0, which MultipleLineShowAnimation relies on.
  // Records are reused and the surplus is dropped afterwards: a leftover would no longer be
  // advanced and could keep the play from ending.
  for (int c = 0; c < n; ++c) {
    if (c >= _animationDataList.Count()) _animationDataList.Add({});
    auto& data = _animationDataList[c];
    data.Reset(duration, _laidOut[c], !_laidOut[c].IsVisible);
    SetStartState(c, _orderedIndex[c], data);
    UpdateAnimData(data);
    Write(c, data, quads);
  }
  while (_animationDataList.Count() > n) _animationDataList.RemoveAt(_animationDataList.Count() - 1);

  // The first pass does not wait, so characters that have not started are hidden in the very frame
  // the play begins.
  for (bool isFirst = true;; isFirst = false) {
    if (!isFirst) co_await NextFrame();
    now += Time::DeltaTime();
    quads = _text->EditQuads();
    for (int c = 0; c < n; ++c) {
      token.ThrowIfCancellationRequested();
      auto& data = _animationDataList[c];
      // The factor 2 makes half a second at speed 1 equal to 1 on the curve, in line with
      // DefaultDuration. A character with a TimeOffset of 0.1 is at 0.5 after 0.35 seconds.
      const float t = _speed * (now - start - data.TimeOffset) * 2;
      data.CurrentTime = t;
      quads[c].IsVisible = t > 0 && _laidOut[c].IsVisible;
      if (t > 0) {
        UpdateAnimData(data);
        Write(c, data, quads);
      }
    }
    // Needed for an empty text too, where the loop above makes no check. Such a text ends in this
    // first pass, as All holds for no records.
    token.ThrowIfCancellationRequested();
    if (_animationDataList.All([](const AnimationData& data) { return data.IsCompleted(); })) break;
  }
}

void SimpleShowAnimation::SetStartState(int characterIndex, int orderedIndex, AnimationData& data) {
  // Dividing by the speed shortens the gaps along with the motion: an interval of 0.025, index 4
  // and speed 2 give 0.05 seconds.
  data.TimeOffset = IntervalText() * static_cast<float>(orderedIndex) / Speed();
  data.StartPositionOffset = _startPosition;
}

void MultipleLineShowAnimation::SetStartState(int characterIndex, int orderedIndex, AnimationData& data) {
  SimpleShowAnimation::SetStartState(characterIndex, orderedIndex, data);
  if (!_multipleLine) return;
  // Worked out once per play, at the first character, from the quads PlayAsync has just stored.
  if (characterIndex == 0) _lines = LineOfCharacters();
  if (characterIndex >= _lines.Count()) throw InvalidOperationError("not found line index.");
  const int line = _lines[characterIndex];
  const int last = _lines.IsEmpty() ? 0 : _lines.Last();
  // The first line keeps the start set by the base class, even when it is also the last.
  if (line == 0) return;
  if (line != last) {
    data.StartPositionOffset = {};
    return;
  }
  // From a _startPosition of (10, 20, 0) the last line starts at (10, 20, 0), (10, -20, 0) or
  // (-10, -20, 0).
  switch (_animationType) {
    case AnimationType::Normal: data.StartPositionOffset = _startPosition; break;
    case AnimationType::MirrorY:
      data.StartPositionOffset = {_startPosition.x, -_startPosition.y, _startPosition.z};
      break;
    case AnimationType::Negative: data.StartPositionOffset = _startPosition * -1.0f; break;
    default: throw ArgumentError("_animationType");
  }
}

void FromRandomAnimation::SetStartState(int characterIndex, int orderedIndex, AnimationData& data) {
  data.TimeOffset = IntervalText() * static_cast<float>(characterIndex) / Speed();
  float x = 0;
  // Drawn again until the offset is at least 5 sideways and, below, 2 up or down, so no character
  // starts almost in place.
  do x = Random::Range(-10.0f, 10.0f);
  while (std::abs(x) < 5);
  float y = 0;
  do y = Random::Range(-10.0f, 10.0f);
  while (std::abs(y) < 2);
  data.StartPositionOffset = {x, y, 0};
}

void ShowAndHideAnimation::SetStartState(int characterIndex, int orderedIndex, AnimationData& data) {
  data.TimeOffset = IntervalText() * static_cast<float>(characterIndex) / Speed();
  data.StartPositionOffset = _startPosition;
  data.EndPositionOffset = _endPosition;
}

void ShowAndHideAnimation::UpdateAnimData(AnimationData& data) {
  if (data.IsWhiteSpace) return;
  const float t = data.CurrentTime;
  const float v = _positionCurve.Evaluate(t);
  // The halves are split by time but scaled by the curve, so they join without a jump only if the
  // curve is 0.5 at time 0.5. On the default line, 0.25 leaves half the start offset and 0.75
  // reaches half the end offset.
  const Vector3 offset = t < 0.5f ? data.StartPositionOffset * (1 - 2 * v) : data.EndPositionOffset * (2 * (v - 0.5f));
  for (int corner = 0; corner < AnimationData::VertexCountPerChar; ++corner) {
    data.CurrentVertices[corner] = data.SrcVertices[corner] + offset;
    data.CurrentColors[corner].a = 255;
  }
}

}  // namespace Game::KineticTypo
