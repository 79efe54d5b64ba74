#pragma once

#include <array>
#include <functional>

#include <span>

#include "engine/render/canvas.h"
#include "engine/render/graphics_device.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/shader_warm_up.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "tests/support/frames.h"

namespace Engine {

inline void PrintTo(const RectInt& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

/// A colour that is expected at a distance from the middle of the screen, y up.
struct Probe {
  int X;
  int Y;
  const char* Color;
};

/// A screen of 200x200 pixels, on which a canvas pixel is a screen pixel.
class Drawing : public SceneTest {
 protected:
  Drawing() { Screen::SetNativeSize({200, 200}); }
  ~Drawing() override {
    Screen::SetNativeSize({1280, 720});
    Screen::SetRenderScale(1);
  }

  static Ref<GameObject> Show(const std::string& xml) {
    const auto root = Instantiate(Resources::Build("<Template>" + xml + "</Template>"));
    RunFrames();
    return root;
  }
  static Ref<GameObject> ShowOnCanvas(const std::string& xml) {
    return Show("<Canvas referenceResolution='200 200'>" + xml + "</Canvas>");
  }
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return GameObject::Find(name)->GetComponent<T>();
  }
  /// After 150 idle frames the root's hidden "Pass" is shown over its red ground: the screen textures held must serve
  /// it with no new one, and it must draw as it would have at once. Lets the held textures and the root go.
  static void ExpectAPassAfterIdleFramesToMakeNoTexture(const Ref<GameObject>& root) {
    Rendering::Capture();
    const int made = TexturesMade();
    for (int frame = 0; frame < 150; ++frame) Rendering::Capture();
    root->FindDescendant("Pass")->SetActive(true);
    ExpectColors({{0, 0, "red"}});
    EXPECT_EQ(TexturesMade(), made);
    Rendering::HoldScreenTextures(0);
    root->DestroyImmediately();
  }
  /// Runs and rasterises this many frames, and gives the pixels shaded and copied in them.
  static std::pair<int64_t, int64_t> RasterizeFrames(int count) {
    GraphicsDevice& device = GraphicsDevice::Get();
    int64_t shaded = 0;
    int64_t copied = 0;
    for (int frame = 0; frame < count; ++frame) {
      RunFrames();
      Rendering::Rasterize();
      shaded += device.PixelsShaded();
      copied += device.PixelsCopied();
    }
    return {shaded, copied};
  }
  /// Shows a ground of three pictures that turns as a banner's does: each turn passes through the next picture for a
  /// moment, as it slides, and then shows the one after it for longer than a former ground is kept, and checks that it
  /// shows. Starts on the first, shown for a second.
  static std::function<void()> ShowGroundThatTurns() {
    ShowOnCanvas("<RawImage name='Ground'/>");
    const auto ground = Find<RawImage>("Ground");
    const std::array<Ref<Texture>, 3> pictures = {Drawn("<rect width='40' height='40' fill='blue'/>"),
                                                  Drawn("<rect width='40' height='40' fill='red'/>"),
                                                  Drawn("<rect width='40' height='40' fill='green'/>")};
    ground->SetTexture(pictures[0]);
    RasterizeFrames(60);
    return [ground, pictures, shown = 0]() mutable {
      ground->SetTexture(pictures[(shown + 1) % 3]);
      RasterizeFrames(3);
      shown = (shown + 2) % 3;
      ground->SetTexture(pictures[shown]);
      RasterizeFrames(400);
      ExpectColors({{-140, 80, shown == 0 ? "blue" : shown == 1 ? "red" : "green"}});
    };
  }
  using CapturedFrames = std::vector<std::pair<Bitmap, int64_t>>;
  /// A picture of red and blue halves and a faint green one, for a ground and a tint over it.
  static std::pair<Ref<Texture>, Ref<Texture>> GroundAndTint() {
    return {Drawn("<rect width='40' height='40' fill='blue'/><rect width='20' height='40' fill='red'/>"),
            Drawn("<rect width='40' height='40' fill='#30FF6080'/>")};
  }
  /// With the ground kept or not, shows a layout whose RawImages "Ground" and "Tint" show the pictures given, and
  /// captures `count` frames, each after `change` has had its say: what each shows, and the pixels that it shaded.
  static CapturedFrames CaptureGroundFrames(bool keeps, const std::string& xml, const Ref<Texture>& ground,
                                            const Ref<Texture>& tint, int count,
                                            const std::function<void(int)>& change) {
    GraphicsDevice& device = GraphicsDevice::Get();
    device.SetKeepsGround(keeps);
    const auto root = ShowOnCanvas(xml);
    Find<RawImage>("Ground")->SetTexture(ground);
    Find<RawImage>("Tint")->SetTexture(tint);
    CapturedFrames frames;
    for (int frame = 0; frame < count; ++frame) {
      change(frame);
      RunFrames();
      Bitmap picture = Rendering::Capture();
      frames.emplace_back(std::move(picture), device.PixelsShaded());
    }
    root->DestroyImmediately();
    return frames;
  }
  /// On a screen of this size, a banner named "Banner" whose shader draws an outline, over a red ground, beside a
  /// pulse that changes in every frame and shows the picture given, so that the screen is drawn in every frame.
  static Ref<RawImage> ShowBannerBesideAPulse(Vector2Int screen, const Ref<Texture>& pulse) {
    Screen::SetNativeSize(screen);
    while (!AreShadersWarm()) Rendering::Rasterize();
    ShowOnCanvas(
        "<Image color='red'/><RawImage name='Banner' size='160 90' x='2.5' material='Test/Outlined; _Line=#FFFF0080'/>"
        "<RawImage name='Pulse' size='50' x='60' y='30' material='Test/Pulsing'/>");
    Find<RawImage>("Pulse")->SetTexture(pulse);
    return Find<RawImage>("Banner");
  }
  /// A camera named "Film" that draws the sprites given, on layer 3, into a picture of 64x64 pixels of its own, which
  /// it returns.
  static Ref<RenderTexture> ShowFilm(const std::string& sprites) {
    Instantiate(Resources::Build("<Template><Object><Camera name='Film' orthographicSize='1' layers='3' "
                                 "position='0 0 -2'/>" +
                                 sprites + "</Object></Template>"));
    const auto texture = New<RenderTexture>(64, 64);
    Find<Camera>("Film")->SetTargetTexture(texture);
    RunFrames();
    return texture;
  }

  /// How many pixels of the screen come out otherwise when cells that look as in the last frame are copied from it
  /// than when all is drawn anew; copying stays on.
  static int DifferingWhenReused() {
    GraphicsDevice& device = GraphicsDevice::Get();
    device.SetReusesUnchangedCells(false);
    const Bitmap drawn = Rendering::Capture();
    device.SetReusesUnchangedCells(true);
    const Bitmap reused = Rendering::Capture();
    return Differing(drawn, reused, 0);
  }

  using DrawnCase = std::pair<std::string, std::vector<Probe>>;
  /// Shows each case's layout alone and checks its probes.
  static void ExpectEachDrawn(std::span<const DrawnCase> cases) {
    for (const auto& [xml, probes] : cases) {
      SCOPED_TRACE(xml);
      const auto root = ShowOnCanvas(xml);
      ExpectColors(probes);
      root->DestroyImmediately();
    }
  }

  static void ExpectColors(const std::vector<Probe>& probes) {
    const Bitmap screen = Rendering::Capture();
    for (const Probe& probe : probes) {
      const Color actual = screen.Pixel(screen.Width() / 2 + probe.X, screen.Height() / 2 - 1 - probe.Y);
      const Color error = actual - ParseHtmlColor(probe.Color).value();
      EXPECT_LT(std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}), 0.04f)
          << "at " << probe.X << "," << probe.Y << " is " << ToHtml(actual) << ", not " << probe.Color;
    }
  }

  /// How many pixels of two pictures of one size differ by more than the tolerance, summed over red, green and blue.
  static int Differing(const Bitmap& a, const Bitmap& b, int tolerance) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        const Color32 p = a.Pixel(x, y);
        const Color32 q = b.Pixel(x, y);
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > tolerance;
      }
    }
    return differing;
  }

  /// The names of what a touch finds, topmost first.
  static std::string Hits(float x, float y) {
    std::string names;
    for (const auto& graphic : HitTest(Screen::Size() / 2 + Vector2{x, y})) names += graphic->GetGameObject()->Name();
    return names;
  }

  static Ref<Texture> Drawn(const std::string& shapes) {
    return Texture::FromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>" + shapes + "</svg>");
  }
};

}  // namespace Engine
