/*
 * Clones a content template, instantiates the frame and joins them through SetContent, which also
 * gives the content its way back to the frame.
 */
#include "pumice/popup/popup_creator.h"

#include "engine/scene/resources.h"
#include "pumice/popup/popup.h"

namespace Pumice {

Ref<PopupContentBase> PopupCreator::Create(const Type& type) {
  const auto frame = Resources::TryLoad<Popup>("Popup/Popup");
  const auto original = Resources::TryLoad<PopupContentBase>("Popup/Content/" + type.Name());
  // A template whose component is neither the requested type nor derived from it counts as
  // missing.
  if (!frame || !original || !original->GetType().Is(type)) return nullptr;

  const auto content = original->GetGameObject()->CloneDetached();
  Instantiate(frame)->SetContent(content->GetComponent<PopupContentBase>());
  return content->GetComponent<PopupContentBase>();
}

}  // namespace Pumice
