#pragma once

#include <string>

#include "engine/render/texture.h"

namespace Engine {

class Camera;
class Material;

/// What a frame asks of the graphics card.
struct FrameStatistics {
  int DrawCalls = 0;
  int Vertices = 0;
};

/// Since start-up.
int TexturesMade();

/// Draws the scene.
class Rendering {
 public:
  /// The application shell calls this once a frame when it has a window.
  static void DrawToWindow();
  /// Once a frame: into the window if there is one, else, while `DrawEveryFrame`, into a picture that stands for a
  /// window's surface, which starts each frame that it draws in a colour that no screen shows. A frame that comes out
  /// all as the last one shown draws nothing, and the window or the picture goes on showing that one.
  static void DrawFrame();
  /// Without a window, draws every frame as a window would, taking from the frames before what a window's frames
  /// take, so that `Shown` is what a player would see. Off, only a capture draws.
  static void DrawEveryFrame(bool draws);
  static bool DrawsEveryFrame();
  /// What the last frame drawn by `DrawFrame` without a window showed; without such a frame, a capture.
  static Bitmap Shown();
  /// Draws the scene as it stands with nothing taken from earlier frames: no cells, grounds, shadings or backdrops
  /// kept. What `Shown` shows otherwise, a window would show wrong.
  static Bitmap CaptureAnew();

  /// Whether there is no graphics card to draw with, so that every pixel of every layer costs the processor time.
  static bool IsSoftware();

  /// Draws the scene as it stands, at the screen's resolution. Needs no display.
  static Bitmap Capture();
  static Ref<Texture> CaptureAsTexture() { return New<Texture>(Capture()); }
  /// Writes a PNG file, making its folder if need be.
  static void CaptureToFile(const std::string& path);

  /// Draws one camera into its target texture now. Do this before reading the texture back, since a run without a
  /// window draws no frames of its own accord.
  static void DrawCamera(Camera& camera);

  /// Draws a frame that nobody sees and waits until it is done, for benchmarks.
  static void Rasterize();
  /// Does all of a frame's work short of rasterising, batched as for a graphics card.
  static FrameStatistics Measure();
  /// Of the last picture drawn, the pixels copied from the one before, whose drawing there had not changed.
  static int ReusedPixels();
  /// Whether the last picture drawn took the blurred backdrop of its shade from the one before, since what lay below
  /// the shade had not changed.
  static bool ReusedBackdrop();

  /// Clears `target` and draws `source` over all of it, through a material if one is given.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                   const Ref<Material>& material = nullptr);
  /// A texture with undefined contents, which is lent again once the last reference to it has gone.
  static Ref<RenderTexture> TemporaryTexture(int width, int height);
  /// Keeps that many textures of the screen's size, made with the next frame, for the passes over the whole picture
  /// that come and go on a screen (a backdrop read sharp, the ground they hide), so that none waits for its texture in
  /// the middle of a performance; 0 lets them go.
  static void HoldScreenTextures(int count);
  /// For a screen that offers to turn, once it has opened: makes now what a frame of its other shape draws into, and
  /// keeps what either shape draws into until the screen goes, so that no turn makes a texture.
  static void ReadyForTheTurn();
};

}  // namespace Engine
