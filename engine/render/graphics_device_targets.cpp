#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>

#include "engine/core/numbers.h"
#include "engine/render/graphics_device_units.h"
#include "engine/render/hidden_areas.h"
#include "engine/render/window.h"

namespace Engine {

Vector2Int GraphicsDevice::SizeOf(const RenderTexture* target) {
  return target ? Vector2Int{target->Width(), target->Height()} : Window::Get().SurfaceSize();
}

Ref<RenderTexture> GraphicsDevice::Borrow(Vector2Int size) {
  for (auto& [texture, lastLent] : _spareTargets) {
    if (texture->ReferenceCount() > 1 || SizeOf(texture.Get()) != size) continue;
    lastLent = _frame;
    // What it held for its last borrower says nothing of what it will hold, nor that a camera left it clear.
    texture->_isOpaque = false;
    texture->_uploadNumber = 0;
    return texture;
  }
  // A popup over one that blurs its backdrop blurs that again for its own, and so needs about as many of each small
  // step once more. Made with the first, they save the frame that shows the second from making its own; set aside
  // until the next frame, so that this one cannot lend them too.
  // Small beside the screen drawn, not the window's surface: a run without a window keeps the surface of its first
  // frame whatever shape the screen takes later, and a screen drawn at a lower scale is smaller than its surface.
  if (IsSmallTarget(size, _screenSize)) {
    FramebufferOf(_setAside.emplace_back(New<RenderTexture>(size.x, size.y)).Get());
  }
  return _spareTargets.emplace_back(New<RenderTexture>(size.x, size.y), _frame).first;
}

void GraphicsDevice::KeepSpares(Vector2Int size, int count) {
  for (auto& [texture, lastLent] : _spareTargets) {
    if (count == 0) return;
    if (SizeOf(texture.Get()) != size) continue;
    lastLent = _frame;
    --count;
  }
  for (; count > 0; --count)
    FramebufferOf(_spareTargets.emplace_back(New<RenderTexture>(size.x, size.y), _frame).first.Get());
}

void GraphicsDevice::ReadyForTheTurn(Vector2Int size, int count) {
  _keepsTargetsForTheTurn = true;
  KeepSpares(size, count);
}

unsigned GraphicsDevice::FramebufferOf(RenderTexture* target) {
  if (!target) return 0;
  // A new target gets its framebuffer with its room, unless pixels were put into it before.
  if (!target->_framebuffer) Bind(*target, ScratchUnit);
  if (!target->_framebuffer) {
    glGenFramebuffers(1, &target->_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->_handle, 0);
  }
  return target->_framebuffer;
}

void GraphicsDevice::Clear(RenderTexture* target, Color color) {
  if (target) target->_isOpaque = false;
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  EachScissoredPart(target, [] { glClear(GL_COLOR_BUFFER_BIT); });
}

RectInt GraphicsDevice::Limited(RectInt scissor, Vector2Int targetSize) const {
  if (!_area) return scissor;
  const Vector2 size = ToVector2(targetSize);
  const int left = std::max(scissor.x, FloorToInt(_area->x * size.x));
  const int bottom = std::max(scissor.y, FloorToInt(_area->y * size.y));
  const int right = std::min(scissor.x + scissor.width, CeilToInt(_area->XMax() * size.x));
  const int top = std::min(scissor.y + scissor.height, CeilToInt(_area->YMax() * size.y));
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

void GraphicsDevice::EachScissoredPart(const RenderTexture* target, const std::function<void()>& draw) const {
  if (!_area && (_within.empty() || _withinTarget != target)) {
    glDisable(GL_SCISSOR_TEST);
    return draw();
  }
  const Vector2Int size = SizeOf(target);
  glEnable(GL_SCISSOR_TEST);
  EachLimited({0, 0, size.x, size.y}, target, [&](RectInt part) {
    glScissor(part.x, part.y, part.width, part.height);
    draw();
  });
}

void GraphicsDevice::Copy(RenderTexture* source, RenderTexture* target) {
  if (target) target->_isOpaque = source && source->_isOpaque;
  const GLuint from = FramebufferOf(source);
  const GLuint to = FramebufferOf(target);
  const Vector2Int fromSize = SizeOf(source);
  const Vector2Int toSize = SizeOf(target);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Filtering at the same size reads each pixel's own texel, and would take a software rasteriser's shader instead of a
  // plain copy.
  EachScissoredPart(target, [&] {
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
  });
  if (_within.empty() || _withinTarget != target) {
    _pixelsCopied += int64_t{toSize.x} * toSize.y;
    return;
  }
  EachLimited({0, 0, toSize.x, toSize.y}, target,
              [&](RectInt part) { _pixelsCopied += int64_t{part.width} * part.height; });
}

void GraphicsDevice::CopyArea(RenderTexture* source, RenderTexture* target, RectInt area) {
  // Both first: making a target's framebuffer binds it for reading as well.
  const GLuint from = FramebufferOf(source);
  const GLuint to = FramebufferOf(target);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glDisable(GL_SCISSOR_TEST);
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  _pixelsCopied += int64_t{area.width} * area.height;
}

Bitmap GraphicsDevice::ReadBack(RenderTexture& source) {
  Bitmap pixels(source.Width(), source.Height(), PixelFormat::PremultipliedRgba);
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(&source));
  glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
  for (int top = 0, bottom = pixels.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.Row(top), pixels.Row(top + 1), pixels.Row(bottom));
  }
  return pixels;
}

void GraphicsDevice::Finish() { glFinish(); }

void GraphicsDevice::MarkDrawn(RenderTexture& target, bool isOpaque) {
  target._isOpaque = isOpaque;
  target._uploadNumber = ++_uploadCount;
}

}  // namespace Engine
