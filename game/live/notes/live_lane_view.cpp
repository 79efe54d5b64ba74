#include "game/live/notes/live_lane_view.h"

#include "engine/render/renderer.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"

namespace Game {
namespace {

/// The share of the visible length over which things fade in.
constexpr float FadeShare = 0.14f;
/// The lanes run on below the judge line, out of the tallest screen.
constexpr float NearEnd = -5.5f;
/// How far up the lanes things look half as large; it follows from the camera's distance and the lanes' tilt.
constexpr float HalvingDistance = 11.386f;
constexpr float ForeshorteningAtJudgeLine = 1.78f;

const OffsetPowEase ViewRateEase(2.5f, 0.1f);

float LaneLength() { return LiveConfig::Instance().Lanes()[LiveConfig::CenterLaneId].Position.To.y; }

float LengthAtViewRate(float viewRate) { return LaneLength() * ViewRateEase.Convert(viewRate); }

/// Fills a mesh with stripes along the lanes that fade out towards `end`.
class StripePainter {
 public:
  StripePainter(Mesh& mesh, float end) : _mesh(mesh), _end(end) { mesh.Begin(Shading::Picture); }

  /// Runs from one colour at its left side to another at its right.
  void Fill(float left, float right, Color leftColor, Color rightColor) {
    Add([=](float, float side) { return side < 0 ? left : right; }, leftColor, rightColor);
  }

  /// Soft at both sides. It widens with distance, so that it never gets thinner than a pixel.
  void Line(float x, float halfWidth, Color color) {
    const auto widthAt = [=](float y) { return halfWidth * (1 + std::max(y, 0.0f) / HalvingDistance * 0.6f); };
    for (const float outward : {-1.0f, 1.0f}) {
      Add([=](float y, float side) { return side < 0 ? x : x + outward * widthAt(y); }, color, color.WithAlpha(0));
    }
  }

 private:
  template <class XAt>
  void Add(XAt xAt, Color first, Color second) {
    const auto corner = [&](float y, float side) {
      const Color color = side < 0 ? first : second;
      return Vertex{.Position = {xAt(y, side), y, 0}, .Color = ToColor32(color.WithAlpha(y < _end ? color.a : 0))};
    };
    const float stops[] = {NearEnd, 0, _end * (1 - 3 * FadeShare), _end};
    for (int i = 0; i < 3; ++i) {
      _mesh.AddQuad(corner(stops[i], -1), corner(stops[i + 1], -1), corner(stops[i + 1], 1), corner(stops[i], 1));
    }
  }

  Mesh& _mesh;
  float _end;
};

}  // namespace

REGISTER(LiveLaneView, _lane, _laneCover, _main, _leftDeck, _rightDeck, _groundColor, _discGroundColor, _lineColor,
         _leftEdgeColor, _rightEdgeColor, _outerEdgeColor);

float LiveLaneView::VisibleLength() {
  // Every note asks in every frame.
  static float viewRate = -1;
  static float length = 0;
  const float wanted = Option::Current()->LaneViewRate;
  if (std::exchange(viewRate, wanted) != wanted) length = LengthAtViewRate(wanted);
  return length;
}

float LiveLaneView::OpaqueLength() { return VisibleLength() * (1 - FadeShare); }

float LiveLaneView::VisibilityAt(float y) { return InverseLerp(VisibleLength(), OpaqueLength(), y); }

float LiveLaneView::ForeshorteningAt(float y) { return ForeshorteningAtJudgeLine * (1 + y / HalvingDistance); }

void LiveLaneView::UpdateView(Ref<Option> option, bool isSimpleMode) {
  if (!option) option = Option::Current();
  const Look look{option->LaneAlpha, option->LaneLineAlpha, option->LaneViewRate, isSimpleMode || _look.IsSimpleMode};
  if (std::exchange(_look, look) != look) {
    DrawLanes();
    const float coverY = LengthAtViewRate(look.ViewRate);
    _laneCover->SetActive(look.ViewRate < 1);
    _laneCover->SetLocalPosition({0, coverY, 0});
  }

  const float scale = option->LaneScale();
  _main->SetLocalScale({scale, 1, 1});
  PlaceDisc(*_leftDeck, -1, scale);
  PlaceDisc(*_rightDeck, 1, scale);
  GetTransform()->SetLocalPosition({0, option->LanePosition(), 0});
}

void LiveLaneView::PlaceDisc(Transform& disc, float side, float laneScale) {
  // A disc keeps its size, stays beside the lanes and leans in towards them.
  disc.SetLocalScale({1.05f / laneScale, 1, 1});
  disc.SetLocalEulerAngles({0, side * 12 * laneScale, 0});
  disc.SetLocalPosition({side * (3.45f / laneScale + 5.45f), 0, 0});
}

void LiveLaneView::DrawLanes() {
  const Array<Lane>& lanes = LiveConfig::Instance().Lanes();
  const float width = lanes[LiveConfig::CenterLaneId + 1].Position.From.x;
  const float inner = 2.5f * width;
  const float outer = 3.5f * width;
  const auto ground = [&](Color color) { return color.WithAlpha(std::min(1.0f, color.a * _look.Alpha * 1.3f)); };
  const auto line = [&](Color color, float strength = 1) {
    return color.WithAlpha(color.a * _look.LineAlpha * strength);
  };

  StripePainter painter(_lane->Rebuild(), LaneLength() * 1.15f);
  painter.Fill(-inner, inner, ground(_groundColor), ground(_groundColor));
  for (const float side : {-1.0f, 1.0f}) {
    const Color outerGround = ground(_look.IsSimpleMode ? _groundColor : _discGroundColor);
    painter.Fill(side * inner, side * outer, ground(_groundColor), outerGround);
    for (const float x : {0.5f * width, 1.5f * width}) painter.Line(side * x, 0.024f, line(_lineColor));

    // The glowing edges enclose the lanes that take taps.
    const float edge = side * (_look.IsSimpleMode ? outer : inner);
    const Color edgeColor = side < 0 ? _leftEdgeColor : _rightEdgeColor;
    painter.Line(side * (_look.IsSimpleMode ? inner : outer), 0.03f,
                 line(_look.IsSimpleMode ? _lineColor : _outerEdgeColor));
    painter.Line(edge, 0.3f, line(edgeColor, 0.32f));
    painter.Line(edge, 0.05f, line(edgeColor));
    painter.Line(edge, 0.018f, line(Color::White, 0.8f));
  }
}

}  // namespace Game
