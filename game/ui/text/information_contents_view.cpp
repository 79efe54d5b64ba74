/*
 * Fills a column with copies of two templates, one for texts and one for pictures. Texts get their
 * content at once, while a picture waits for its texture in a task of its own, and the joined
 * tasks are what the caller awaits. The objects made are kept in a list so that the next render
 * can remove them, whereas taps on links go into one subject that outlasts the renders.
 */
#include "game/ui/text/information_contents_view.h"

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/fitters.h"
#include "game/app/extensions/published_files.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/ui/text/text_link_notifier.h"

namespace Game {

REGISTER(InformationContentsView, _text, _image);

Task<> InformationContentsView::RenderAsync(Array<Ref<InformationContent>> contents) {
  // The list is emptied before the first object is destroyed, so it then holds only blocks of the
  // new contents.
  for (const auto& block : std::exchange(_blocks, {})) block->DestroyImmediately();
  Array<Task<>> loads;
  for (const auto& content : contents) {
    if (content->Type == InformationContentType::Image) {
      if (IsPublished(content->Data)) loads.Add(AddPictureAsync(content->Data));
    } else {
      AddText(content->Data);
    }
  }
  return WhenAll(loads);
}

void InformationContentsView::AddText(const std::string& text) {
  const auto block = InstantiateBeside(_text);
  _blocks.Add(block->GetGameObject())->SetActive(true);
  block->SetText(text);
  block->GetComponent<TextLinkNotifier>()->OnClickLinkAsCustomHref().Subscribe(
      this, [this](const CustomHrefCommand& command) { _onClickLink.OnNext(command); });
}

Task<> InformationContentsView::AddPictureAsync(std::string path) {
  const auto block = InstantiateBeside(_image);
  _blocks.Add(block->GetGameObject())->SetActive(true);
  co_await BindAsync(path, block);
  const auto picture = block->GetTexture();
  // A load that leaves no texture hides the block, which stays listed for the next render to
  // destroy.
  block->SetActive(picture != nullptr);
  // The casts keep the fraction: 300 by 200 gives 1.5, where whole numbers would give 1.
  if (picture)
    block->GetComponent<AspectFitter>()->SetAspect(static_cast<float>(picture->Width()) /
                                                   static_cast<float>(picture->Height()));
}

}  // namespace Game
