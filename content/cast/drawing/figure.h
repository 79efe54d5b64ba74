#pragma once

#include <string>
#include <vector>

#include "content/cast/drawing/palette.h"

namespace Content {

struct Studio;

/// Left and right as the viewer sees them. Paired layers are drawn for the right and mirrored for the left.
enum class Side { Left = -1, Right = 1 };

/// Where the joints of the tall build lie. The origin is the middle of the face and y runs down.
namespace Skeleton {
constexpr float NeckY = 120;
/// How far the head sits below where it is drawn.
constexpr float HeadDrop = 10;
constexpr float EyeX = 48;
constexpr float EyeY = 40;
constexpr float BrowY = -8;
constexpr float MouthY = 92;
constexpr float ShoulderX = 86;
constexpr float ShoulderY = 196;
constexpr float UpperArmLength = 170;
constexpr float ForearmLength = 152;
constexpr float HipX = 48;
constexpr float HipY = 490;
constexpr float LegLength = 580;
}  // namespace Skeleton

/// One character in one outfit, as SVG: whole in a pose, or layer by layer for a model.
class Figure {
 public:
  Figure(const Studio& studio, const std::string& character, const std::string& outfit);

  /// Makes the figure a silhouette of one colour, grown by a margin.
  void Flatten(const std::string& color, float margin);

  /// The whole figure. `pose`, `face` and `build` name entries of looks.json.
  std::string Draw(const std::string& pose, const std::string& face, const std::string& build) const;

  /// The gradients and clip paths that the layers refer to.
  std::string Definitions() const;
  /// What the figure's parts draw in the named layers, one after the other.
  std::string Layers(std::initializer_list<const char*> layers, Side side = Side::Right) const;
  /// One layer of a part that the figure does not wear, such as a mouth or a hand.
  std::string Extra(const std::string& part, const std::string& layer, Side side = Side::Right) const;
  /// The skin of the head, with the shadow of the fringe on it.
  std::string Face() const;
  /// "open" is the character's own eye; any other shape names a part.
  std::string Eye(const std::string& shape, Side side) const;
  std::string Torso() const { return Layers({"body", "top", "bottom", "belt", "outer", "neck"}); }
  std::string Legs(const std::string& pose, const std::string& build) const;

  const Palette& Colors() const { return _palette; }

 private:
  /// A part with the colours it is worn in.
  struct Worn {
    std::string Part;
    std::string Cloth;
    std::string Trim;
    bool IsFlipped = false;
  };

  void Wear(const std::string& list);
  std::string Layer(const std::string& layer, Side side, Palette palette) const;
  std::string Features(const nlohmann::json& face, const nlohmann::json& build) const;

  const Studio& _studio;
  Palette _palette;
  std::vector<Worn> _parts;
  float _margin = 0;
};

/// Wraps shapes in a transform.
std::string Transformed(const std::string& transform, const std::string& shapes);
std::string Shifted(float x, float y, const std::string& shapes);
/// Wraps parts in a transform and in the round pen that they are drawn for.
std::string Inked(const std::string& transform, const std::string& shapes);
/// Mirrors shapes when they are for the left side.
std::string OnSide(Side side, const std::string& shapes);

}  // namespace Content
