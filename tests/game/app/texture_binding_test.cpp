#include "game/app/extensions/texture_extensions.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

/// Screens bind a recycled graphic again without cancelling its earlier load: whichever load ends last, the graphic
/// must show the picture of its latest binding, and a picture put in through the binding must not be overwritten by
/// a load still under way.
TEST(PictureBinding, TheLatestBindingShowsItsPictureWhicheverLoadEndsFirst) {
  const auto older = New<Texture>(4, 3, PixelFormat::Alpha);
  const auto newer = New<Texture>(4, 3, PixelFormat::Alpha);
  for (const bool olderEndsFirst : {true, false}) {
    const auto image = GameObject::Create("Picture")->AddComponent<RawImage>();
    TaskCompletionSource<Ref<Texture>> first, second;
    BindAsync(first.GetTask(), image).Forget();
    const auto latest = BindAsync(second.GetTask(), image);
    if (olderEndsFirst) {
      first.TrySetResult(older);
      second.TrySetResult(newer);
    } else {
      second.TrySetResult(newer);
      first.TrySetResult(older);
    }
    EXPECT_TRUE(latest.IsCompleted());
    EXPECT_EQ(image->GetTexture(), newer) << (olderEndsFirst ? "older first" : "newer first");
    image->GetGameObject()->Destroy();
  }

  // A picture at hand, bound while another still loads, stays when that load ends.
  const auto image = GameObject::Create("Picture")->AddComponent<RawImage>();
  TaskCompletionSource<Ref<Texture>> loading;
  BindAsync(loading.GetTask(), image).Forget();
  BindAsync(Task<Ref<Texture>>::FromResult(newer), image).Forget();
  EXPECT_EQ(image->GetTexture(), newer);
  loading.TrySetResult(older);
  EXPECT_EQ(image->GetTexture(), newer);
  image->GetGameObject()->Destroy();
  RunFrames();
}

}  // namespace
}  // namespace Game
