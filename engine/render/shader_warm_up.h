#pragma once

namespace Engine {

class RenderTexture;

/// A software rasteriser compiles a shader anew for each kind of texture and target, which stalls the frame that first
/// needs the pairing. Each call draws a speck with one more of the usual pairings, so the opening logos see to them
/// all. Call it before drawing a frame into `screen` (null for the window).
void WarmUpNextShader(RenderTexture* screen);
/// Whether every usual pairing has been drawn once, or there is nothing to warm up.
bool AreShadersWarm();

}  // namespace Engine
