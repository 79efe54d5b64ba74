/*
 * Turns SVG text into a texture whose pixels are drawn off the calling thread. Parsing and
 * measuring happen at once, so an unreadable document throws to the caller. A background job and
 * the texture's paint callback then share one rasterization: whichever comes first draws it, and
 * the callback waits for the result.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <future>
#include <memory>

#include "engine/async/main_thread.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

void Rasterize(RsvgHandle* drawing, Bitmap& bitmap) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.Row(0), CAIRO_FORMAT_ARGB32, bitmap.Width(),
                                                                 bitmap.Height(), bitmap.Stride());
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.Width()), static_cast<double>(bitmap.Height())};
  rsvg_handle_render_document(drawing, context, &viewport, nullptr);
  cairo_destroy(context);
  // The surface borrows the bitmap's memory, so it is finished before the bytes are swapped below.
  cairo_surface_destroy(surface);

  // The rasteriser stores blue first.
  uint8_t* const end = bitmap.Row(bitmap.Height());
  for (uint8_t* pixel = bitmap.Row(0); pixel != end; pixel += 4) std::swap(pixel[0], pixel[2]);
}

/// A drawing's pixels, made on a worker as soon as it is read, or by the main thread if it needs them first.
class Rasterization {
 public:
  Rasterization(std::shared_ptr<RsvgHandle> drawing, int width, int height)
      : _drawing(std::move(drawing)), _width(width), _height(height) {}

  static void Begin(const std::shared_ptr<Rasterization>& rasterization) {
    // The captured pointer keeps the rasterization alive until the job has run, even if the
    // texture goes first.
    RunInBackground([rasterization] { rasterization->RunUnlessBegun(); });
  }

  // Waits if the worker is still drawing, and rethrows what it threw. Call it once: the future
  // gives up its result.
  Bitmap Take() {
    RunUnlessBegun();
    return _result.get();
  }

 private:
  void RunUnlessBegun() {
    // The loser returns at once, perhaps before the pixels exist; only the future tells when they
    // do.
    if (_isBegun.exchange(true)) return;
    try {
      Bitmap pixels(_width, _height, PixelFormat::PremultipliedRgba);
      Rasterize(_drawing.get(), pixels);
      _drawing.reset();
      _promise.set_value(std::move(pixels));
    } catch (...) {
      _promise.set_exception(std::current_exception());
    }
  }

  std::shared_ptr<RsvgHandle> _drawing;
  int _width;
  int _height;
  std::atomic<bool> _isBegun = false;
  std::promise<Bitmap> _promise;
  // Declared after the promise, since members are initialised in order.
  std::future<Bitmap> _result = _promise.get_future();
};

}  // namespace

Ref<Texture> Texture::FromSvg(std::string_view document, float scale) {
  GError* error = nullptr;
  RsvgHandle* parsed = rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(document.empty() ? "" : document.data()), document.size(), &error);
  if (!parsed) {
    // Copied before the error that owns the message is freed.
    const std::string reason = error ? error->message : "it is not SVG";
    g_clear_error(&error);
    throw FormatError("Unreadable drawing: " + reason);
  }
  const std::shared_ptr<RsvgHandle> drawing(parsed, g_object_unref);

  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(parsed, &width, &height)) {
    throw FormatError("Unreadable drawing: it states no width and height");
  }
  // Rounds up, so 100.2 at scale 2 gives 201 pixels; the cap keeps the cast within int.
  const auto toPixels = [scale](double side) { return static_cast<int>(std::ceil(std::min(side * scale, 1e6))); };
  auto texture = New<Texture>(toPixels(width), toPixels(height), PixelFormat::PremultipliedRgba);
  const auto rasterization = std::make_shared<Rasterization>(drawing, texture->Width(), texture->Height());
  Rasterization::Begin(rasterization);
  texture->PaintOnce([rasterization](Bitmap& bitmap) { bitmap = rasterization->Take(); });
  return texture;
}

}  // namespace Engine
