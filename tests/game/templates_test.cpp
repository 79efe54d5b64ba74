/*
 * Checks the game's XML templates against the classes that use them: each template can be
 * instantiated, ids match registered fields, awaited signals are sent, and scenes and popups carry
 * the expected names. Most tests walk the loaded templates or the registered types. The field test
 * instead reads the headers and the XML beside them as text, because a field missing from the
 * registration cannot be found through the type itself. Two tests also demand a minimum number of
 * findings, so that a search which stops matching fails instead of passing on nothing.
 */
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/animation/clip_player.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "engine/scene/template_library.h"
#include "engine/scene/values.h"
#include "engine/scene/xml.h"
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
    // A capital starts a word after a character that is not one, or when a small letter follows
    // it. In "LiveSESetting" the first S follows "e" and starts "se", E has capitals on both sides
    // and does not, and the next S precedes "e" and starts "setting". A run of capitals at the end
    // stays together, so "CardSE" gives "card_se".
    const bool wordStarts =
        index > 0 && isUpper(index) && (!isUpper(index - 1) || (index + 1 < name.size() && !isUpper(index + 1)));
    if (wordStarts) stem += '_';
    // The cast matters because std::tolower is undefined for a negative char.
    stem += static_cast<char>(std::tolower(static_cast<unsigned char>(name[index])));
  }
  return stem;
}

// Also that every id written for a field, "_name", is bound by a registered one.
TEST_F(Templates, EveryOneCanBeInstantiated) {
  for (const auto& path : Resources::TemplatePaths()) {
    // The copy is destroyed at once, so that instances do not pile up over the loop.
    EXPECT_NO_THROW(Resources::Load(path)->CloneDetached()->DestroyImmediately()) << path;
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int LineOf(const std::string& text, size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

/// The ids given below the elements that make a `component`, with where, except below one that makes another
/// component with a field of that name.
void IdsFor(const XmlElement& element, const std::string& component, bool isBelow,
            std::map<std::string, std::string>& ids) {
  const auto components = SplitWords(element.Find("component") ? *element.Find("component") : "");
  // An element makes the component either by its own name or by listing it among the words of its
  // component attribute.
  const bool makes = element.Name == component || components.Contains(component);
  if (isBelow || makes) {
    for (const auto& id : SplitWords(element.Find("id") ? *element.Find("id") : "")) {
      // Ids without the underscore are not field names. emplace keeps the first location when an
      // id occurs twice.
      if (id.starts_with('_')) ids.emplace(id, element.Location());
    }
  }
  for (const auto& child : element.Children) {
    const Type* other = Type::Find(child.Name);
    const bool claims = other && other->Name() != component && child.Find("id") && other->FindField(*child.Find("id"));
    // A child whose id is a field of the other type it is named after is skipped with everything
    // below it. Its ids would otherwise be held against the wrong class.
    if (!claims) IdsFor(child, component, isBelow || makes, ids);
  }
}

// A field is declared in its class and listed once in REGISTER. One that a template binds by id but that REGISTER
// leaves out would stay empty until a player reached it.
TEST_F(Templates, EveryFieldThatATemplateBindsIsRegistered) {
  // The back reference requires COMPONENT to repeat the class name straight after the opening
  // brace, which passes over ordinary classes and structs.
  const std::regex component(R"(class (\w+)(?: final)? : public [\w:<>]+ \{\s*COMPONENT\(\1\b)");
  // Finds fields of type Ref, OptionalRef or Weak, or arrays of them, whose names begin with an
  // underscore, with or without an initial value.
  const std::regex member(R"(\n\s+(?:Array<)?(?:Ref|OptionalRef|Weak)<[\w:]+>>? (_\w+)(?: = [^;]*)?;)");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VELK_SOURCE_DIR "/game")) {
    if (entry.path().extension() != ".h") continue;
    const std::string header = ReadFile(entry.path());
    std::vector<XmlElement> templates;
    // A header is compared with the templates of its own folder, not with those of its subfolders.
    for (const auto& sibling : std::filesystem::directory_iterator(entry.path().parent_path())) {
      if (sibling.path().extension() == ".xml") {
        templates.push_back(XmlElement::Parse(ReadFile(sibling.path()), sibling.path().string()));
      }
    }
    for (auto declared = std::sregex_iterator(header.begin(), header.end(), component);
         declared != std::sregex_iterator(); ++declared) {
      const Type* type = Type::Find((*declared)[1].str());
      if (!type) continue;
      std::map<std::string, std::string> ids;
      for (const auto& xml : templates) IdsFor(xml, type->Name(), false, ids);
      const size_t start = declared->position();
      // The class ends at the first closing brace at the start of a line, so indented types inside
      // it do not cut it short. If there is none, substr takes the rest of the text.
      const std::string body = header.substr(start, header.find("\n};", start) - start);
      for (auto field = std::sregex_iterator(body.begin(), body.end(), member); field != std::sregex_iterator();
           ++field) {
        const std::string name = (*field)[1].str();
        // Counts each field the pattern finds, bound or not, for the minimum checked at the end.
        ++checked;
        const auto bound = ids.find(name);
        if (bound == ids.end() || type->FindField(name)) continue;
        // The match begins at the line break before the field, hence the + 1 to reach the line
        // after it.
        ADD_FAILURE() << entry.path().string() << ":" << LineOf(header, start + field->position() + 1) << ": "
                      << type->Name() << "::" << name << ", which " << bound->second
                      << " binds, is missing from its REGISTER";
      }
    }
  }
  EXPECT_GT(checked, 500);
}

// A flow that waits for a clip's event would wait for ever on a template whose clips do not send it.
TEST_F(Templates, EverySignalThatAFlowAwaitsIsSent) {
  for (const auto& path : Resources::TemplatePaths()) {
    const auto original = Resources::Load(path);
    EXPECT_TRUE(UnsentSignals(*original).IsEmpty()) << path << ": " << Join("; ", UnsentSignals(*original));
  }
}

// One pattern to copy: Scene/CardDetail is in card_detail_presenter.xml, beside the presenter.
TEST_F(Templates, EverySceneIsNamedAfterItsPresenter) {
  EXPECT_EQ(FileStem("LiveSESetting"), "live_se_setting");
  int scenes = 0;
  for (const auto& path : Resources::TemplatePaths()) {
    if (!path.starts_with("Scene/")) continue;
    const std::string name = path.substr(std::string_view("Scene/").size());
    // Scenes without a presenter class of the same name have no file name to keep to and are
    // passed over.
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
    // A type that others derive from needs no template of its own. The name test also covers a
    // base that nothing derives from.
    if (!isPopup || isBase || type->Name().ends_with("Base")) continue;
    EXPECT_TRUE(Resources::Exists("Popup/Content/" + type->Name())) << type->Name();
  }
}

}  // namespace
}  // namespace Game
