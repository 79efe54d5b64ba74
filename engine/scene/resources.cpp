/*
 * Passes calls on to the single template library and keeps no state of its own. The constructors
 * at the end are meant for static objects in other files: each one writes entries into the shared
 * vocabulary, which the template builder reads while it makes objects. They use `Words()` and not
 * `Instance()`, so registering a word does not read the resource folders.
 */
#include "engine/scene/resources.h"

#include "engine/scene/template_builder.h"
#include "engine/scene/template_library.h"

namespace Engine {

void Resources::AddFolder(const std::filesystem::path& folder) { TemplateLibrary::Instance().AddFolder(folder); }

void Resources::AddSource(std::string_view xml, std::string fileName) {
  TemplateLibrary::Instance().Add(XmlElement::Parse(xml, std::move(fileName)));
}

bool Resources::Exists(std::string_view path) { return TemplateLibrary::Instance().FindTemplate(path); }

Array<std::string> Resources::TemplatePaths() { return TemplateLibrary::Instance().TemplatePaths(); }

Ref<GameObject> Resources::Load(std::string_view path) { return TemplateLibrary::Instance().Original(path); }

Ref<GameObject> Resources::Build(std::string_view xml, std::string fileName) {
  auto definition = XmlElement::Parse(xml, std::move(fileName));
  if (definition.Name != "Template") definition.Fail("expected <Template>");
  // The library puts constants in when it looks a definition up. This one skips the lookup, so
  // without this line a "$name" would reach the builder as plain text.
  TemplateLibrary::Instance().PutInConstants(definition);
  return BuildTemplate(definition);
}

const std::string& Resources::ConstantText(std::string_view name) {
  const auto* constant = TemplateLibrary::Instance().FindConstant(name);
  if (!constant) throw TemplateError("There is no constant " + std::string(name));
  return constant->Require("value");
}

std::filesystem::path Resources::FilePath(std::string_view path) {
  return std::filesystem::path(VELK_SOURCE_DIR) / path;
}

TemplateTag::TemplateTag(std::string name, void (*read)(GameObject&, const XmlElement&)) {
  TemplateLibrary::Words().Tags.emplace(std::move(name), read);
}

StandInComponent::StandInComponent(std::string name, const Type& (*subclass)()) {
  // Keeps the function and does not call it here, so the type is only asked for when an object is
  // built.
  TemplateLibrary::Words().StandIns.emplace(std::move(name), subclass);
}

ImpliedComponent::ImpliedComponent(const Type& (*type)(), std::initializer_list<const char*> attributes) {
  for (const char* attribute : attributes) TemplateLibrary::Words().Implied.emplace(attribute, type);
}

}  // namespace Engine
