#include "engine/scene/resources.h"
#include "game/prelude.h"
#include "game/ui/popup/full_screen_popup.h"
#include "pumice/popup/popup_content_base.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

using Templates = SceneTest;

TEST_F(Templates, EveryOneCanBeInstantiated) {
  for (const auto& path : Resources::TemplatePaths()) {
    EXPECT_NO_THROW(Resources::Load(path)->CloneDetached()->DestroyImmediately()) << path;
  }
}

TEST_F(Templates, EveryPopupHasItsOwn) {
  for (const Type* type : Type::All()) {
    const bool isPopup = type->Is<PopupContentBase>() || type->Is<FullScreenPopupContentBase>();
    const bool isBase = std::ranges::any_of(Type::All(), [&](const Type* other) { return other->BaseType() == type; });
    if (!isPopup || isBase || type->Name().ends_with("Base")) continue;
    EXPECT_TRUE(Resources::Exists("Popup/Content/" + type->Name())) << type->Name();
  }
}

}  // namespace
}  // namespace Game
