#include <cctype>
#include <filesystem>

#include "engine/scene/resources.h"
#include "engine/scene/template_library.h"
#include "game/prelude.h"
#include "game/ui/popup/full_screen_popup.h"
#include "pumice/popup/popup_content_base.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

using Templates = SceneTest;

// "LiveSESetting" -> "live_se_setting"
std::string FileStem(std::string_view name) {
  std::string stem;
  for (size_t index = 0; index < name.size(); ++index) {
    const auto isUpper = [&](size_t at) {
      return at < name.size() && std::isupper(static_cast<unsigned char>(name[at]));
    };
    const bool wordStarts =
        index > 0 && isUpper(index) && (!isUpper(index - 1) || (index + 1 < name.size() && !isUpper(index + 1)));
    if (wordStarts) stem += '_';
    stem += static_cast<char>(std::tolower(static_cast<unsigned char>(name[index])));
  }
  return stem;
}

TEST_F(Templates, EveryOneCanBeInstantiated) {
  for (const auto& path : Resources::TemplatePaths()) {
    EXPECT_NO_THROW(Resources::Load(path)->CloneDetached()->DestroyImmediately()) << path;
  }
}

// One pattern to copy: Scene/CardDetail is in card_detail_presenter.xml, beside the presenter.
TEST_F(Templates, EverySceneIsNamedAfterItsPresenter) {
  EXPECT_EQ(FileStem("LiveSESetting"), "live_se_setting");
  int scenes = 0;
  for (const auto& path : Resources::TemplatePaths()) {
    if (!path.starts_with("Scene/")) continue;
    const std::string name = path.substr(std::string_view("Scene/").size());
    if (!Type::Find(name + "Presenter")) continue;
    ++scenes;
    const XmlElement* definition = TemplateLibrary::Instance().FindTemplate(path);
    ASSERT_NE(definition, nullptr) << path;
    EXPECT_EQ(std::filesystem::path(*definition->File).filename().string(), FileStem(name) + "_presenter.xml")
        << definition->Location();
  }
  EXPECT_GT(scenes, 20);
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
