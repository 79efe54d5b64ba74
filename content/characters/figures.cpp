// The town's skeletal figures: a small figure of every character, and the bodies, faces and hair that passers-by are
// put together from. All share one rig, so their walk and idle fit any of them.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/generator/catalog.h"
#include "engine/render/bitmap.h"

namespace Content {
namespace {

using Engine::Bitmap;
using Engine::Color32;

// Accepts the digits with or without "#": "#704830" gives 112, 72, 48. Text that doesn't start
// with a hex number makes stoul throw.
Color32 Hex(const std::string& text, uint8_t alpha = 255) {
  const auto value = static_cast<uint32_t>(std::stoul(text.substr(text[0] == '#' ? 1 : 0), nullptr, 16));
  return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), alpha};
}

// A factor below 1 darkens and one above 1 lightens, up to the limit of a byte: at 1.25, 200
// becomes 250 and 220 becomes 255. Alpha is kept, so a transparent colour stays transparent.
Color32 Shade(Color32 color, float factor) {
  const auto channel = [&](uint8_t value) { return static_cast<uint8_t>(std::clamp(value * factor, 0.f, 255.f)); };
  return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

/// Draws shapes with smooth edges onto a page, in the page's pixels from the top left.
class Painter {
 public:
  // Keeps a reference to the page, which must outlive the painter. All later coordinates count
  // from the corner given here.
  Painter(Bitmap& page, int left, int top) : _page(page), _left(left), _top(top) {}

  using Inside = std::function<bool(float x, float y)>;

  // Tests 4 by 4 points in every pixel of the given bounds and blends by the share that lies
  // inside: 8 hits of 16 give half coverage. The bounds are cut at the piece's left and top edges
  // but not at its right and bottom, so a shape has to end within the piece or the gap that Shelve
  // leaves beside it.
  void Fill(const Inside& inside, float x0, float y0, float x1, float y1, Color32 color) {
    constexpr int Samples = 4;
    for (int y = std::max(0, static_cast<int>(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
      for (int x = std::max(0, static_cast<int>(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
        int hits = 0;
        for (int sy = 0; sy < Samples; ++sy) {
          for (int sx = 0; sx < Samples; ++sx) hits += inside(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples);
        }
        if (hits) Blend(x, y, color, static_cast<float>(hits) / (Samples * Samples));
      }
    }
  }
  void Ellipse(float cx, float cy, float rx, float ry, Color32 color) {
    Fill([=](float x, float y) { return Square((x - cx) / rx) + Square((y - cy) / ry) <= 1; }, cx - rx, cy - ry,
         cx + rx, cy + ry, color);
  }
  void Box(float x, float y, float w, float h, float radius, Color32 color) {
    Fill(
        [=](float px, float py) {
          // Distance to an inner box that is smaller by the radius on each side, and 0 within it.
          // For a box 10 wide with radius 4 the inner half width is 1: a point 4.5 from the middle
          // has dx 3.5 and is inside at mid-height, but with dy 3.5 as well, 24.5 exceeds 16 and
          // the corner is rounded off.
          const float dx = std::max(std::abs(px - (x + w / 2)) - (w / 2 - radius), 0.f);
          const float dy = std::max(std::abs(py - (y + h / 2)) - (h / 2 - radius), 0.f);
          return dx * dx + dy * dy <= radius * radius;
        },
        x, y, x + w, y + h, color);
  }
  /// A shape with a darker rim.
  void OutlinedEllipse(float cx, float cy, float rx, float ry, Color32 color) {
    // The rim is the full shape in a darker tone, of which the smaller one leaves 1.5 pixels
    // showing. The order matters, and both radii must be larger than 1.5.
    Ellipse(cx, cy, rx, ry, Shade(color, 0.55f));
    Ellipse(cx, cy, rx - 1.5f, ry - 1.5f, color);
  }
  void OutlinedBox(float x, float y, float w, float h, float radius, Color32 color) {
    Box(x, y, w, h, radius, Shade(color, 0.55f));
    // The radius is kept at 0.5 or more, so that a box with a tiny radius doesn't get a negative
    // one inside its rim.
    Box(x + 1.5f, y + 1.5f, w - 3, h - 3, std::max(radius - 1.5f, 0.5f), color);
  }

 private:
  static float Square(float value) { return value * value; }

  // Lays a colour over what is there, with channels that are not multiplied by alpha. Half
  // coverage over an empty pixel keeps the full colour and gives alpha 128, so edges don't darken
  // towards transparent black.
  void Blend(int x, int y, Color32 color, float coverage) {
    const int px = _left + x, py = _top + y;
    const Color32 under = _page.Pixel(px, py);
    const float a = coverage * static_cast<float>(color.a) / 255;
    const float outA = a + static_cast<float>(under.a) / 255 * (1 - a);
    // Nothing above and nothing below: leaving here avoids the division by zero in `mix`.
    if (outA <= 0) return;
    const auto mix = [&](uint8_t top, uint8_t bottom) {
      return static_cast<uint8_t>(
          std::lround((top * a + bottom * (static_cast<float>(under.a) / 255) * (1 - a)) / outA));
    };
    _page.SetPixel(px, py,
                   {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b),
                    static_cast<uint8_t>(std::lround(outA * 255))});
  }

  Bitmap& _page;
  int _left;
  int _top;
};

// One named picture on an atlas page. The size is in pixels and is also what Paint receives; a
// piece without a Paint only reserves its place.
struct Piece {
  std::string Name;
  int Width = 0;
  int Height = 0;
  std::function<void(Painter&, float w, float h)> Paint;
};

/// Where each piece lies on a page, and the atlas that says so.
struct Layout {
  std::string Atlas;
  int Width = 256;
  int Height = 0;
  // The top left corner of each piece, in the same order as the pieces given to Shelve. Paint
  // relies on both lists matching by index.
  std::vector<std::pair<int, int>> At;
};

// Places pieces from left to right in the order given, without sorting. A character's seven body
// pieces and its face end at x 229, so the blinking face, 40 wide, opens a second shelf at y 52,
// below the 50-pixel head and its gap. No piece may be wider than the page.
Layout Shelve(const std::string& file, const std::vector<Piece>& pieces) {
  Layout layout;
  int x = 0, y = 0, shelf = 0;
  for (const Piece& piece : pieces) {
    if (x + piece.Width > layout.Width) x = 0, y += shelf, shelf = 0;
    layout.At.emplace_back(x, y);
    // Two empty pixels between neighbours keep linear filtering from drawing one piece's edge into
    // another.
    x += piece.Width + 2;
    shelf = std::max(shelf, piece.Height + 2);
  }
  layout.Height = std::max(8, y + shelf);
  // The atlas text opens with the picture's file name, which has to equal the name the PNG is
  // stored under, and goes on with one entry per piece.
  layout.Atlas = fmt::format("\n{}\nsize: {},{}\nfilter: Linear,Linear\n", file, layout.Width, layout.Height);
  for (size_t index = 0; index < pieces.size(); ++index) {
    layout.Atlas += fmt::format("{}\n  xy: {},{}\n  size: {},{}\n", pieces[index].Name, layout.At[index].first,
                                layout.At[index].second, pieces[index].Width, pieces[index].Height);
  }
  return layout;
}

// Must be given the same pieces, in the same order, that the layout was made from.
std::vector<uint8_t> Paint(const Layout& layout, const std::vector<Piece>& pieces) {
  Bitmap bitmap(layout.Width, layout.Height);
  for (size_t index = 0; index < pieces.size(); ++index) {
    Painter painter(bitmap, layout.At[index].first, layout.At[index].second);
    const Piece& piece = pieces[index];
    if (piece.Paint) piece.Paint(painter, static_cast<float>(piece.Width), static_cast<float>(piece.Height));
  }
  return bitmap.EncodePng();
}

// The colours and hair style that the pieces are painted with. Skin has a default, so a look with
// all its other colours blank still paints a body.
struct Look {
  Color32 Hair, Eye, Main, Sub;
  Color32 Skin{255, 226, 206, 255};
  /// 0 short, 1 long, 2 twin tails, 3 a bun.
  int Style = 0;
};

// The rig: y up, the feet at the origin.
Json Rig() {
  // Positions are relative to the parent, so they add up along the chain: the head sits at 46 + 0
  // + 34 + 2 = 82 above the feet. In the list below each bone comes after its parent, as a
  // skeleton's loader looks parents up among the bones already read.
  const auto bone = [](const char* name, const char* parent, float x, float y) {
    Json bone{{"name", name}, {"x", x}, {"y", y}};
    // The root is given an empty parent, and its key is left out.
    if (*parent) bone["parent"] = parent;
    return bone;
  };
  return Json::array({bone("root", "", 0, 0), bone("hip", "root", 0, 46), bone("torso", "hip", 0, 0),
                      bone("neck", "torso", 0, 34), bone("head", "neck", 0, 2), bone("hair", "head", 0, 40),
                      bone("arm_r", "torso", 15, 30), bone("fore_r", "arm_r", 0, -14), bone("thigh_l", "hip", -7, -2),
                      bone("shin_l", "thigh_l", 0, -21), bone("thigh_r", "hip", 7, -2),
                      bone("shin_r", "thigh_r", 0, -21), bone("arm_l", "torso", -15, 30),
                      bone("fore_l", "arm_l", 0, -14)});
}

Json Slots() {
  const auto slot = [](const char* name, const char* bone, const char* attachment) {
    return Json{{"name", name}, {"bone", bone}, {"attachment", attachment}};
  };
  // The order is the drawing order, from back to front: the right arm goes behind the body and the
  // left one before it, and the fringe covers the face.
  return Json::array({slot("hair_back", "hair", "hair_back"), slot("arm_r", "arm_r", "arm"),
                      slot("fore_r", "fore_r", "fore"), slot("thigh_l", "thigh_l", "thigh"),
                      slot("shin_l", "shin_l", "shin"), slot("thigh_r", "thigh_r", "thigh"),
                      slot("shin_r", "shin_r", "shin"), slot("body", "torso", "body"), slot("skirt", "hip", "skirt"),
                      slot("arm_l", "arm_l", "arm"), slot("fore_l", "fore_l", "fore"), slot("head", "head", "head"),
                      slot("face", "head", "face"), slot("hair_front", "hair", "hair_front")});
}

// The position is the picture's centre, measured from the bone. Without a path the attachment's
// own name finds the picture in the atlas, and a scale of 1 is left out because it is the default.
Json Attachment(float x, float y, float width, float height, const std::string& path = {}, float scaleX = 1) {
  Json attachment{{"x", x}, {"y", y}, {"width", width}, {"height", height}};
  if (!path.empty()) attachment["path"] = path;
  if (scaleX != 1) attachment["scaleX"] = scaleX;
  return attachment;
}

/// The attachments that every skin shares: limbs, body and head.
Json BodyAttachments() {
  // Left and right limbs name the same picture, so the atlas holds one of each. The sizes equal
  // those in BodyPieces; change both together or the pictures are stretched.
  return {{"arm_r", {{"arm", Attachment(0, -6, 10, 18)}}},      {"fore_r", {{"fore", Attachment(0, -8, 9, 20)}}},
          {"arm_l", {{"arm", Attachment(0, -6, 10, 18)}}},      {"fore_l", {{"fore", Attachment(0, -8, 9, 20)}}},
          {"thigh_l", {{"thigh", Attachment(0, -10, 12, 24)}}}, {"shin_l", {{"shin", Attachment(0, -12, 12, 26)}}},
          {"thigh_r", {{"thigh", Attachment(0, -10, 12, 24)}}}, {"shin_r", {{"shin", Attachment(0, -12, 12, 26)}}},
          {"body", {{"body", Attachment(0, 17, 34, 38)}}},      {"skirt", {{"skirt", Attachment(0, -2, 42, 22)}}},
          {"head", {{"head", Attachment(0, 24, 54, 50)}}}};
}

/// Face and hair, which a figure may wear mirrored to look the other way.
Json FaceAttachments(float mirror, const std::string& prefix = {}) {
  // A mirror of -1 flips the picture through its horizontal scale. The prefix goes into the path
  // alone: the attachment names stay the same for all figures, so that the blink in Animations
  // finds them. The sizes follow FacePieces.
  return {{"face",
           {{"face", Attachment(0, 20, 40, 22, prefix + "face", mirror)},
            {"face_blink", Attachment(0, 20, 40, 22, prefix + "face_blink", mirror)}}},
          {"hair_front", {{"hair_front", Attachment(0, 2, 62, 34, prefix + "hair_front", mirror)}}},
          {"hair_back", {{"hair_back", Attachment(0, -14, 70, 66, prefix + "hair_back", mirror)}}}};
}

Json Key(float time, const char* name, float value, bool smooth = true) {
  Json key{{"time", time}, {name, value}};
  if (smooth) key["curve"] = "smooth";
  return key;
}

// One full sine wave in five keys, with the phase as a share of the wave. An amplitude of 26 over
// 0.8 seconds gives 0, 26, 0, -26, 0 at steps of 0.2. The first and last keys are equal, so a loop
// has no jump.
Json Swing(float amplitude, float duration, float phase = 0) {
  Json keys = Json::array();
  for (int step = 0; step <= 4; ++step) {
    const float time = duration * static_cast<float>(step) / 4;
    keys.push_back(Key(time, "angle", amplitude * std::sin(6.2831853f * (static_cast<float>(step) / 4 + phase))));
  }
  return keys;
}

// Spreads the values evenly over the duration, which takes at least two of them, as the time is
// divided by their number less one. The first number of a pair is written for "scale" alone; for
// other properties it is ignored.
Json Bob(const char* property, float duration, std::vector<std::pair<float, float>> values) {
  Json keys = Json::array();
  for (size_t index = 0; index < values.size(); ++index) {
    const float time = duration * static_cast<float>(index) / static_cast<float>(values.size() - 1);
    Json key{{"time", time}, {"curve", "smooth"}};
    if (std::string_view(property) == "scale") key["x"] = values[index].first;
    key["y"] = values[index].second;
    keys.push_back(std::move(key));
  }
  return keys;
}

Json Animations(bool blinks) {
  constexpr float Step = 0.8f;
  Json walk;
  Json& moves = walk["bones"];
  // The legs are half a wave apart, and each arm is half a wave from the leg on its own side, so
  // opposite limbs swing together.
  moves["thigh_l"]["rotate"] = Swing(26, Step);
  moves["thigh_r"]["rotate"] = Swing(26, Step, 0.5f);
  moves["shin_l"]["rotate"] = Swing(14, Step, 0.75f);
  moves["shin_r"]["rotate"] = Swing(14, Step, 0.25f);
  moves["arm_l"]["rotate"] = Swing(22, Step, 0.5f);
  moves["arm_r"]["rotate"] = Swing(22, Step);
  moves["fore_l"]["rotate"] = Swing(10, Step, 0.5f);
  moves["fore_r"]["rotate"] = Swing(10, Step);
  moves["hair"]["rotate"] = Swing(4, Step / 2, 0.25f);
  // Two rises in one stride, one for each leg, with the peaks at 0.2 and 0.6 seconds.
  moves["hip"]["translate"] = Bob("translate", Step, {{0, 0}, {0, 3}, {0, 0}, {0, 3}, {0, 0}});

  constexpr float Breath = 2.4f;
  Json idle;
  Json& breathes = idle["bones"];
  breathes["torso"]["scale"] = Bob("scale", Breath, {{1, 1}, {1.02f, 1.03f}, {1, 1}});
  breathes["head"]["rotate"] = Swing(3, Breath);
  breathes["hair"]["rotate"] = Swing(2, Breath, 0.2f);
  breathes["arm_l"]["rotate"] = Swing(3, Breath, 0.5f);
  breathes["arm_r"]["rotate"] = Swing(3, Breath);
  // Shuts the eyes from 1.9 to 2.05 seconds. Left out for passers-by's bodies, whose skin has no
  // "face_blink" to show.
  if (blinks) {
    idle["slots"]["face"]["attachment"] =
        Json::array({Json{{"time", 0}, {"name", "face"}}, Json{{"time", 1.9}, {"name", "face_blink"}},
                     Json{{"time", 2.05}, {"name", "face"}}});
  }
  // Talking nods and gestures over the breath; listening tilts the head.
  Json talk = idle;
  // Replaces the idle keys of the bones named here; the rest of the copy, such as the breathing
  // torso and the blink, goes on as before.
  talk["bones"]["head"]["rotate"] = Swing(6, Breath / 4);
  talk["bones"]["arm_r"]["rotate"] = Swing(18, Breath / 2);
  talk["bones"]["fore_r"]["rotate"] = Swing(24, Breath / 2, 0.25f);
  Json talkOther = idle;
  talkOther["bones"]["head"]["rotate"] = Swing(5, Breath / 3, 0.5f);
  talkOther["bones"]["arm_l"]["rotate"] = Swing(18, Breath / 2, 0.5f);
  talkOther["bones"]["fore_l"]["rotate"] = Swing(24, Breath / 2, 0.75f);
  Json listen = idle;
  listen["bones"]["head"]["rotate"] = Swing(2, Breath, 0.1f);
  // The same 8 degrees on every key tilts the head for the whole motion, swaying between about 6
  // and 10, and leaves the loop closed.
  for (Json& key : listen["bones"]["head"]["rotate"]) key["angle"] = key["angle"].get<float>() + 8;

  Json animations;
  animations["walk"] = walk;
  animations["idle"] = idle;
  // The town's motions by their names.
  animations["00_stay"] = idle;
  animations["06_talk_A"] = talk;
  animations["07_talk_B"] = talkOther;
  animations["mob_stay_01"] = idle;
  animations["mob_walk_01"] = walk;
  animations["mob_talk_01"] = talk;
  animations["mob_listen_01"] = listen;
  return animations;
}

void PaintFace(Painter& p, float w, float h, const Look& look, bool blink) {
  // She looks a little to her left, so the mirrored skin faces the other way.
  const float shift = 4;
  // With a width of 40 the eyes are centred at 14 and 34. The closed eye is a bar at the same
  // place, so swapping the two pictures doesn't move the face.
  for (const float side : {-1.f, 1.f}) {
    const float cx = w / 2 + side * 10 + shift;
    if (blink) {
      p.Box(cx - 5, h * 0.42f, 10, 2.5f, 1.2f, Shade(look.Eye, 0.4f));
    } else {
      // Painted from the back: the dark rim, then the iris a little lower so that the rim shows as
      // a lash line above it, then the highlight.
      p.Ellipse(cx, h * 0.42f, 5, 7, Shade(look.Eye, 0.35f));
      p.Ellipse(cx, h * 0.46f, 3.6f, 5, look.Eye);
      p.Ellipse(cx + 1.5f, h * 0.32f, 1.6f, 1.8f, {255, 255, 255, 255});
    }
    p.Ellipse(cx + side * 3, h * 0.8f, 4, 2, {255, 150, 150, 110});
  }
  p.Box(w / 2 + shift - 3, h * 0.82f, 6, 2.5f, 1.2f, {190, 80, 90, 255});
}

// The round back of the head is painted for each style. Style 0 has nothing more, and the others
// add their long hair, tails or bun over it.
void PaintHairBack(Painter& p, float w, float h, const Look& look) {
  p.OutlinedEllipse(w / 2, h * 0.3f, w * 0.44f, h * 0.3f, look.Hair);
  if (look.Style == 1) p.OutlinedBox(w * 0.1f, h * 0.25f, w * 0.8f, h * 0.72f, 12, look.Hair);
  if (look.Style == 2) {
    p.OutlinedEllipse(w * 0.1f, h * 0.6f, w * 0.1f, h * 0.36f, look.Hair);
    p.OutlinedEllipse(w * 0.9f, h * 0.6f, w * 0.1f, h * 0.36f, look.Hair);
  }
  if (look.Style == 3) p.OutlinedEllipse(w / 2, h * 0.1f, w * 0.2f, h * 0.1f, look.Hair);
}

void PaintHairFront(Painter& p, float w, float h, const Look& look) {
  // A fringe parted off the middle.
  p.OutlinedEllipse(w * 0.5f, h * 0.34f, w * 0.48f, h * 0.34f, look.Hair);
  // Five overlapping locks hang from the fringe, each a dark shape with a smaller one just above
  // it, which leaves the outline heaviest at the tip.
  for (int lock = 0; lock < 5; ++lock) {
    const float x = w * (0.16f + 0.15f * static_cast<float>(lock)) + 4;
    p.Ellipse(x, h * 0.62f, w * 0.07f, h * 0.3f, Shade(look.Hair, 0.55f));
    p.Ellipse(x, h * 0.6f, w * 0.07f - 1.5f, h * 0.3f - 1.5f, look.Hair);
  }
  p.Ellipse(w * 0.36f, h * 0.22f, w * 0.12f, h * 0.07f, Shade(look.Hair, 1.25f));
  // A pin on one side only, which the mirrored skin moves to the other.
  if (look.Sub.a > 0 && look.Sub.r + look.Sub.g + look.Sub.b > 0) {
    // Reached only with a visible, non-black Sub. The hair of passers-by is painted from a blank
    // look and so has no pin.
    p.OutlinedEllipse(w * 0.8f, h * 0.5f, 5, 5, look.Sub);
    p.Ellipse(w * 0.8f, h * 0.5f, 2, 2, {255, 255, 255, 255});
  }
}

// The painters capture copies of the colours, so they still work after the caller's look is gone,
// which they must: the picture is painted later, in a recipe. Names and sizes have to agree with
// BodyAttachments.
std::vector<Piece> BodyPieces(const Look& look) {
  const Color32 legwear = Shade(look.Main, 0.6f);
  return {
      {"arm", 10, 18, [=](Painter& p, float w, float h) { p.OutlinedBox(0, 0, w, h, 4, look.Main); }},
      {"fore", 9, 20,
       [=](Painter& p, float w, float h) {
         p.OutlinedBox(0, 0, w, h * 0.7f, 4, look.Skin);
         // The hand starts above the lower end of the forearm's box, so the two overlap and no gap
         // shows at the wrist.
         p.OutlinedEllipse(w / 2, h * 0.78f, w / 2, h * 0.2f, look.Skin);
       }},
      {"thigh", 12, 24, [=](Painter& p, float w, float h) { p.OutlinedBox(0, 0, w, h, 4, look.Skin); }},
      {"shin", 12, 26,
       [=](Painter& p, float w, float h) {
         p.OutlinedBox(0, 0, w, h * 0.8f, 4, legwear);
         p.OutlinedBox(-0.5f, h * 0.7f, w + 0.5f, h * 0.3f, 3, look.Sub);
       }},
      {"body", 34, 38,
       [=](Painter& p, float w, float h) {
         p.OutlinedBox(0, 0, w, h, 9, look.Main);
         p.Box(w * 0.3f, 2, w * 0.4f, h * 0.25f, 4, {255, 255, 255, 255});
         p.Ellipse(w / 2, h * 0.3f, 4, 3.5f, look.Sub);
       }},
      {"skirt", 42, 22,
       [=](Painter& p, float w, float h) {
         p.OutlinedBox(0, 0, w, h, 6, Shade(look.Main, 0.8f));
         // Three folds, at a quarter, half and three quarters of the width.
         for (int fold = 1; fold < 4; ++fold) {
           p.Box(w * static_cast<float>(fold) / 4 - 0.8f, h * 0.3f, 1.6f, h * 0.6f, 0.8f, Shade(look.Main, 0.6f));
         }
       }},
      {"head", 54, 50, [=](Painter& p, float w, float h) { p.OutlinedEllipse(w / 2, h / 2, w / 2, h / 2, look.Skin); }},
  };
}

// The order is relied on: the passers-by's faces keep just the first piece, and their hair drops
// the first two.
std::vector<Piece> FacePieces(const Look& look, const std::string& prefix = {}) {
  return {
      {prefix + "face", 40, 22, [=](Painter& p, float w, float h) { PaintFace(p, w, h, look, false); }},
      {prefix + "face_blink", 40, 22, [=](Painter& p, float w, float h) { PaintFace(p, w, h, look, true); }},
      {prefix + "hair_front", 62, 34, [=](Painter& p, float w, float h) { PaintHairFront(p, w, h, look); }},
      {prefix + "hair_back", 70, 66, [=](Painter& p, float w, float h) { PaintHairBack(p, w, h, look); }},
  };
}

// Passing true for `blinks` requires a skin that has a "face_blink" attachment in its face slot.
std::string SkeletonText(const Json& skins, bool blinks) {
  return Json{{"skeleton", {{"width", 80}, {"height", 160}}},
              {"bones", Rig()},
              {"slots", Slots()},
              {"skins", skins},
              {"animations", Animations(blinks)}}
      .dump();
}

void AddFigure(Catalog& catalog, const std::string& folder, const std::string& name, const std::string& skeleton,
               std::vector<Piece> pieces, const Inputs& inputs) {
  // Done before the pieces are moved into the recipe below. The layout is needed now for the atlas
  // text and again when the picture is painted, so the recipe keeps its own copy.
  const Layout layout = Shelve(name + ".png", pieces);
  catalog.Add(folder + name + ".json", Recipe::Of(ToBytes(skeleton)));
  catalog.Add(folder + name + ".atlas", Recipe::Of(ToBytes(layout.Atlas)));
  catalog.Add(folder + name + ".png", Recipe(Inputs(inputs).Text(layout.Atlas),
                                             [layout, pieces = std::move(pieces)] { return Paint(layout, pieces); }));
}

// Five colours in four styles make the 20 heads of hair below. The number of colours also decides
// where the style changes, so adding one changes what existing numbers look like.
const std::vector<Color32> MobHair{
    {60, 44, 36, 255}, {128, 84, 52, 255}, {30, 30, 40, 255}, {200, 160, 96, 255}, {150, 150, 160, 255}};
// The main and second colour of each body; every pair makes one body.
const std::vector<std::pair<Color32, Color32>> MobClothes{{{96, 140, 200, 255}, {240, 240, 240, 255}},
                                                          {{200, 96, 96, 255}, {60, 60, 70, 255}},
                                                          {{110, 170, 110, 255}, {230, 210, 150, 255}},
                                                          {{150, 120, 190, 255}, {250, 250, 250, 255}}};

}  // namespace

CONTENT_MAKER(SkeletalFigures, Stage::Assets) {
  const Json looks = catalog.ReadJson("cast/looks.json");
  const Inputs inputs = Inputs().Code("characters/figures.cpp").Code("../engine/render/bitmap_codecs.cpp");

  // Characters: "normal" and "reverse", which mirrors the face and the hair, over the default skin's body.
  for (const Json& row : catalog.Rows("CharacterMaster")) {
    const int id = row["Id"].get<int>();
    // A character that looks.json doesn't have becomes an empty object, so it belongs to unit "1"
    // and takes the fallback colours below.
    const Json& character = looks["characters"].value(std::to_string(id), Json::object());
    const Json colors = character.value("colors", Json::object());
    const Json unit = looks["units"].value(character.value("unit", std::string("1")), Json::object());
    // The main colour is the character's own if it has one, else the unit's, else a fixed one,
    // while the second colour comes from the unit. The style follows from the id: 7 % 4 = 3, a
    // bun.
    Look look{.Hair = Hex(colors.value("hair", std::string("#704830"))),
              .Eye = Hex(colors.value("eye", std::string("#4080C0"))),
              .Main = Hex(colors.value("main", unit["colors"].value("unit", std::string("#FF6FAE")))),
              .Sub = Hex(unit["colors"].value("sub", std::string("#FFD84B"))),
              .Style = id % 4};
    // The three skins name the same pictures, since "reverse" only flips them, so one atlas serves
    // all.
    const Json skins = Json::array({{{"name", "default"}, {"attachments", BodyAttachments()}},
                                    {{"name", "normal"}, {"attachments", FaceAttachments(1)}},
                                    {{"name", "reverse"}, {"attachments", FaceAttachments(-1)}}});
    std::vector<Piece> pieces = BodyPieces(look);
    for (Piece& piece : FacePieces(look)) pieces.push_back(std::move(piece));
    // Character 7 gets "spine_chara_0070000" and "spine_chara_0070001", painted from the same
    // pieces, which is why they are copied and not moved here.
    for (const int skin : {0, 1}) {
      AddFigure(catalog, "ondemand/spine/", fmt::format("spine_chara_{:03}{:04}", id, skin), SkeletonText(skins, true),
                pieces, Inputs(inputs).Number(id).Text(colors.dump()));
    }
  }

  // Passers-by: a body whose skin "00" holds empty places for a face and hair, which their parts fill.
  const Look blank{.Hair = {0, 0, 0, 0}, .Eye = {0, 0, 0, 0}, .Main = {0, 0, 0, 0}, .Sub = {0, 0, 0, 0}};
  for (size_t body = 0; body < MobClothes.size(); ++body) {
    Look look = blank;
    look.Main = MobClothes[body].first;
    look.Sub = MobClothes[body].second;
    Json attachments = BodyAttachments();
    for (const char* place : {"face", "hair_front", "hair_back"}) {
      // Replaces nothing in the body's own attachments: the three slots get a one-pixel attachment
      // each, all pointing at the single "place" picture.
      attachments[place] = {{place, Attachment(0, 0, 1, 1, "place")}};
    }
    std::vector<Piece> pieces = BodyPieces(look);
    // Has no Paint, so it takes up room in the atlas and nothing is drawn there.
    pieces.push_back({"place", 1, 1, nullptr});
    AddFigure(catalog, "ondemand/spine_mob/", fmt::format("spine_mob_body_{:02}", body + 1),
              SkeletonText(Json::array({{{"name", "00"}, {"attachments", attachments}}}), false), pieces,
              Inputs(inputs).Number(static_cast<double>(body)));
  }
  // Makes the skeleton of a loose part: a root bone, and one slot for each attachment, named as in
  // the full rig. It has no animations, as the body it is worn on brings them.
  const auto partText = [](const Json& attachments) {
    Json slots = Json::array();
    for (const auto& [slot, entries] : attachments.items()) slots.push_back({{"name", slot}, {"bone", "root"}});
    return Json{{"bones", Json::array({{{"name", "root"}}})},
                {"slots", slots},
                {"skins", Json::array({{{"name", "00"}, {"attachments", attachments}}})}}
        .dump();
  };
  for (int face = 1; face <= 3; ++face) {
    const std::string name = fmt::format("spine_mob_face_{:02}", face);
    Look look = blank;
    // The factors are 0.9, 1.2 and 1.5, so the eyes get lighter with the number: the blue channel
    // of 140 becomes 126, 168 and 210.
    look.Eye = Shade({70, 90, 140, 255}, 0.6f + 0.3f * static_cast<float>(face));
    // The second face looks the other way. The name as prefix keeps its picture apart from those
    // of other parts.
    Json attachments = FaceAttachments(face == 2 ? -1 : 1, name + "_");
    attachments.erase("hair_front");
    attachments.erase("hair_back");
    // The attachments and the pieces are cut down alike, to the open-eyed face, so that no
    // attachment names a picture missing from the atlas.
    attachments["face"].erase("face_blink");
    std::vector<Piece> pieces = FacePieces(look, name + "_");
    pieces.resize(1);
    AddFigure(catalog, "ondemand/spine_mob/", name, partText(attachments), pieces,
              Inputs(inputs).Number(face).Text("face"));
  }
  for (int hair = 1; hair <= 20; ++hair) {
    const std::string name = fmt::format("spine_mob_hair_{:02}", hair);
    Look look = blank;
    look.Hair = MobHair[static_cast<size_t>(hair - 1) % MobHair.size()];
    // The colour changes with every number and the style after each five: number 8 has colour 7 %
    // 5 = 2 and style 7 / 5 = 1, long hair.
    look.Style = (hair - 1) / static_cast<int>(MobHair.size());
    // Odd numbers are worn as painted and even ones mirrored.
    Json attachments = FaceAttachments(hair % 2 ? 1 : -1, name + "_");
    attachments.erase("face");
    std::vector<Piece> pieces = FacePieces(look, name + "_");
    // Removes the two faces, open and blinking, and leaves the front and back hair to match the
    // attachments.
    pieces.erase(pieces.begin(), pieces.begin() + 2);
    AddFigure(catalog, "ondemand/spine_mob/", name, partText(attachments), pieces,
              Inputs(inputs).Number(hair).Text("hair"));
  }
}

}  // namespace Content
