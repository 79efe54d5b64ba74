/*
 * Builds the SVG text of a character by stacking the layers of the parts it wears. The constructor
 * settles the palette and the list of parts, Flatten may then turn them into a silhouette, and the
 * drawing methods only read them. Layer collects one named layer from the worn parts, Layers joins
 * several, and Draw sets them on the joints of a pose and build. SVG paints later shapes over
 * earlier ones, so the order in which strings are joined is the depth order throughout.
 */
#include "content/cast/drawing/figure.h"

#include <fmt/format.h>

#include <sstream>

#include "content/cast/drawing/studio.h"

namespace Content {
namespace {

using namespace Skeleton;

constexpr Side Sides[] = {Side::Left, Side::Right};

const char* NameOf(Side side) { return side == Side::Left ? "left" : "right"; }

/// `scale` is a build's [x, y].
std::string Scaled(const Json& scale, const std::string& shapes) {
  return Transformed(fmt::format("scale({} {})", scale[0].get<float>(), scale[1].get<float>()), shapes);
}

/// Hangs a limb from a point of the torso, swung outwards by an angle. A build scales the torso about the neck.
std::string Jointed(const Json& build, float x, float y, float angle, const std::string& shapes) {
  // Only the joint follows the torso's scale, not the limb. With a vertical scale of 0.5, a hip at
  // 490 moves to 120 + 370 * 0.5 = 305. The angle is negated because a positive SVG rotation would
  // swing a hanging limb inwards on the right side.
  const Json& torso = build["torso"];
  return Transformed(fmt::format("translate({} {}) rotate({})", x * torso[0].get<float>(),
                                 NeckY + (y - NeckY) * torso[1].get<float>(), -angle),
                     shapes);
}

std::string AboutNeck(const std::string& transform, const std::string& shapes) {
  // SVG applies the rightmost transform first: the neck goes to the origin, is turned or scaled
  // there and goes back, so it stays in place.
  return Transformed(fmt::format("translate(0 {0}) {1} translate(0 -{0})", NeckY, transform), shapes);
}

}  // namespace

std::string Transformed(const std::string& transform, const std::string& shapes) {
  // Nothing to draw gives no group at all, so layers that no part has leave no trace in the SVG.
  return shapes.empty() ? "" : fmt::format(R"(<g transform="{}">{}</g>)", transform, shapes);
}

std::string Shifted(float x, float y, const std::string& shapes) {
  return Transformed(fmt::format("translate({} {})", x, y), shapes);
}

std::string Inked(const std::string& transform, const std::string& shapes) {
  return fmt::format(R"(<g transform="{}" stroke-linejoin="round" stroke-linecap="round">{}</g>)", transform, shapes);
}

std::string OnSide(Side side, const std::string& shapes) {
  // Mirrors about x = 0, the middle of the face.
  return side == Side::Left ? Transformed("scale(-1 1)", shapes) : shapes;
}

Figure::Figure(const Studio& studio, const std::string& character, const std::string& outfit) : _studio(studio) {
  const Json& look = studio.Find("characters", character);
  const Json& unit = studio.Find("units", look.at("unit"));
  _palette.Set("skin", "#FFEADC");
  // The unit's colours come first and the character's second, so that a character can override its
  // unit, and the default skin too.
  for (const Json* colors : {&unit.at("colors"), &look.at("colors")}) {
    for (const auto& color : colors->items()) _palette.Set(color.key(), color.value());
  }
  // What is drawn with the plain palette, as in Extra, still finds a "cloth". Layer replaces it
  // for each worn part.
  _palette.Set("cloth", "main");
  // Starts the ids of gradients and clip paths, so that different figures in one SVG do not share
  // them.
  _palette.SetValue("id", fmt::format("figure{}{}", character, outfit));
  _palette.SetValue("hairEnd", look.value("hairEnd", 150));

  // The character's own version of an outfit goes before the unit's.
  const Json& wardrobe = look.contains(outfit) ? look : unit;
  if (!wardrobe.contains(outfit))
    throw ContentError(fmt::format("character {} has no outfit \"{}\"", character, outfit));
  // Within a layer, parts are drawn in the order they are put on, so the outfit lies over the head
  // and the base.
  Wear("base");
  Wear(look.at("head"));
  Wear(wardrobe[outfit]);
}

// Reads words of the form "~part:cloth:trim", where all but the part may be left out. "~bow:rose"
// is a mirrored bow in rose with white trim.
void Figure::Wear(const std::string& list) {
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    Worn worn{.IsFlipped = word.starts_with('~')};
    std::istringstream fields(word.substr(worn.IsFlipped ? 1 : 0));
    std::getline(fields, worn.Part, ':');
    if (!std::getline(fields, worn.Cloth, ':')) worn.Cloth = "main";
    if (!std::getline(fields, worn.Trim, ':')) worn.Trim = "white";
    _parts.push_back(std::move(worn));
  }
}

void Figure::Flatten(const std::string& color, float margin) {
  _palette.Flatten(color);
  // The palette has to be flat by now: "skin" then holds the one colour, whose digits after the #
  // set the silhouette's ids apart from those of the full figure.
  _palette.SetValue("id", _palette.Get("id") + "flat" + _palette.Get("skin").substr(1));
  _margin = margin;
}

// Takes the palette by value, since each part changes its cloth and trim.
std::string Figure::Layer(const std::string& layer, Side side, Palette palette) const {
  palette.SetValue("side", static_cast<int>(side));
  std::string svg;
  for (const Worn& worn : _parts) {
    // A layer such as "tail.right" belongs to one side alone.
    const Side ownSide = worn.IsFlipped == (side == Side::Left) ? Side::Right : Side::Left;
    for (const std::string& name : {layer, layer + "." + NameOf(ownSide)}) {
      if (!_studio.Parts.HasLayer(worn.Part, name)) continue;
      palette.Set("cloth", worn.Cloth);
      palette.Set("trim", worn.Trim);
      // A flipped part's plain layer is mirrored. Its one-sided layers change sides instead:
      // "tail.right" comes out when the left is asked for, and the caller's OnSide then mirrors it
      // into place.
      const bool isFlipped = worn.IsFlipped && name == layer;
      svg += OnSide(isFlipped ? Side::Left : Side::Right, _studio.Parts.Draw(worn.Part, name, palette, _margin));
    }
  }
  return svg;
}

std::string Figure::Layers(std::initializer_list<const char*> layers, Side side) const {
  std::string svg;
  // Layer by layer, then part by part: the first layer of all parts lies under the second layer of
  // any.
  for (const char* layer : layers) svg += Layer(layer, side, _palette);
  return svg;
}

std::string Figure::Extra(const std::string& part, const std::string& layer, Side side) const {
  Palette palette = _palette;
  palette.SetValue("side", static_cast<int>(side));
  return _studio.Parts.Draw(part, layer, palette, _margin);
}

std::string Figure::Definitions() const { return "<defs>" + Layers({"definitions"}) + "</defs>"; }

std::string Figure::Face() const {
  // The shadow is the fringe itself in one skin tone, moved 2 right and 9 down and clipped to the
  // face. The clip path is found by id, so Definitions must be in the same SVG.
  Palette shadow = _palette;
  shadow.Flatten("skinShade");
  return fmt::format(R"svg({}<g clip-path="url(#{}face)">{}</g>)svg", Layers({"face"}), _palette.Get("id"),
                     Shifted(2, 9, Layer("fringe", Side::Right, shadow)));
}

std::string Figure::Eye(const std::string& shape, Side side) const {
  return shape == "open" ? Layers({"iris", "lashes"}, side) : Extra("eye-" + shape, "lashes", side);
}

std::string Figure::Legs(const std::string& poseName, const std::string& buildName) const {
  const Json& pose = _studio.Find("poses", poseName);
  const Json& build = _studio.Find("builds", buildName);
  std::string svg;
  for (const Side side : Sides) {
    // The foot hangs at the scaled end of the leg, 580 * 0.5 = 290 for a leg scale of 0.5, but has
    // a scale of its own. A pose without a leg angle gets -1, slightly inwards.
    const std::string leg =
        Scaled(build["leg"], Layers({"leg", "legwear"}, side)) +
        Shifted(0, LegLength * build["leg"][1].get<float>(), Scaled(build["foot"], Layers({"foot"}, side)));
    svg += OnSide(side, Jointed(build, HipX, HipY, pose[NameOf(side)].value("leg", -1.F), leg));
  }
  return svg;
}

std::string Figure::Features(const Json& face, const Json& build) const {
  std::string svg = Layers({"cheeks"});
  for (const Side side : Sides) {
    // A face lists its eyes as [left, right].
    const std::string eye = Eye(face["eyes"][side == Side::Left ? 0 : 1], side);
    svg += OnSide(side, Shifted(EyeX, EyeY, Scaled(build["eye"], eye)));
  }
  if (face.contains("mark")) svg += Extra(face["mark"], "cheeks");
  return svg + Shifted(0, MouthY, Extra("mouth-" + face["mouth"].get<std::string>(), "mouth")) + Layers({"glasses"});
}

std::string Figure::Draw(const std::string& poseName, const std::string& faceName, const std::string& buildName) const {
  const Json& pose = _studio.Find("poses", poseName);
  const Json& face = _studio.Find("faces", faceName);
  const Json& build = _studio.Find("builds", buildName);
  const float turn = pose.value("turn", 0.F);
  const float tilt = pose.value("tilt", 0.F);
  const float wind = pose.value("wind", 0.F);

  // What is nearer to the viewer moves further when the head turns.
  const auto onHead = [&](float depth, const std::string& shapes) {
    // With a turn of 2, features at depth 9 move 18 to the side, the face at depth 2 moves 4, and
    // the back hair at -3 moves 6 the other way.
    return AboutNeck(fmt::format("rotate({}) scale({})", tilt, build["head"].get<float>()),
                     Shifted(depth * turn, HeadDrop, shapes));
  };
  // Hanging hair keeps pointing down when the head tilts, and streams in the wind.
  const auto hanging = [&](float share, const std::string& shapes) {
    // The skew runs against the head's rotation and undoes most of it. It pivots at y = -40, so
    // hair at that height stays put and hair further down swings more.
    return Transformed(fmt::format("translate(0 -40) scale(1 {}) skewX({}) translate(0 40)", build["hair"].get<float>(),
                                   share * (tilt * 0.8F + wind)),
                       shapes);
  };
  const auto onTorso = [&](const std::string& shapes) {
    // Scales about the neck, just as Jointed moves the joints, so the limbs stay attached in every
    // build.
    return Shifted(0, NeckY, Scaled(build["torso"], Shifted(0, -NeckY, shapes)));
  };

  std::string tails, sideLocks, brows, upperArms, forearms;
  for (const Side side : Sides) {
    const Json& limbs = pose[NameOf(side)];
    const Json& arm = build["arm"];
    tails += OnSide(side, Layers({"tail"}, side));
    sideLocks += OnSide(side, Layers({"sideLock"}, side));
    brows += OnSide(side, Transformed(fmt::format("translate({} {}) rotate({})", EyeX,
                                                  BrowY - face.value("browLift", 0.F), face.value("browTilt", 0.F)),
                                      Layers({"brow"}, side)));

    const auto onArm = [&](const std::string& shapes) {
      return OnSide(side, Jointed(build, ShoulderX, ShoulderY, limbs["shoulder"], shapes));
    };
    upperArms += onArm(Scaled(arm, Layers({"upperArm"}, side)));
    const std::string hand = Scaled(build["hand"], Extra("hand-" + limbs.value("hand", "loose"), "hand", side));
    // The elbow sits at the scaled end of the upper arm. The hand is inside the forearm's rotated
    // group and so follows both joints; it is drawn first, under the forearm.
    forearms += onArm(Transformed(
        fmt::format("translate(0 {}) rotate({})", UpperArmLength * arm[1].get<float>(), -limbs["elbow"].get<float>()),
        Shifted(0, ForearmLength * arm[1].get<float>(), hand) + Scaled(arm, Layers({"forearm"}, side))));
  }

  // From back to front. Upper arms go behind the torso but forearms come last, so a hand can pass
  // before the face. Brows are kept apart from the other features to lie over the fringe.
  return Definitions() + onHead(-3, hanging(1, tails + Layers({"backHair"})) + Layers({"crown"})) +
         onTorso(Layers({"coatBack"})) + Legs(poseName, buildName) + upperArms + onTorso(Torso()) + onHead(2, Face()) +
         onHead(9, Features(face, build)) + onHead(4, hanging(0.3F, sideLocks) + Layers({"scalp", "fringe", "shine"})) +
         onHead(9, brows) + onHead(4, Layers({"cowlick", "headwear"})) + forearms;
}

}  // namespace Content
