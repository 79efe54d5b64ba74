/*
 * Sorts parsed definitions into tables by kind and hands them out by key. Constants are put into a
 * definition when it is first looked up, not when it is added, so a file may use a constant from a
 * file read later. Originals are built on first request and then kept, so later requests share the
 * same object.
 */
#include "engine/scene/template_library.h"

#include <cctype>

#include "engine/core/failures.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/template_builder.h"

namespace Engine {

TemplateLibrary& TemplateLibrary::Instance() {
  static auto& library = *[] {
    auto* made = new TemplateLibrary;
    // Calls the new library directly, because `Instance` is still being initialised and must not
    // be entered again from here.
    for (const char* folder : {"engine", "pumice", "game"}) made->AddFolder(Resources::FilePath(folder));
    return made;
  }();
  return library;
}

TemplateLibrary::Vocabulary& TemplateLibrary::Words() {
  static auto& vocabulary = *new Vocabulary;
  return vocabulary;
}

void TemplateLibrary::AddFolder(const std::filesystem::path& folder) {
  // Reading a folder twice would fail on each definition as already defined.
  if (_folders.Contains(folder)) return;
  _folders.Add(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    Failures::Contain([&] {
      const auto name = entry.path().lexically_proximate(Resources::FilePath(""));
      const auto bytes = ReadFile(entry.path());
      Add(XmlElement::Parse(std::string(bytes.begin(), bytes.end()), name));
    });
  }
}

void TemplateLibrary::Add(XmlElement element) {
  if (element.Name == "Templates") {
    for (auto& child : element.Children) Add(std::move(child));
  } else if (element.Name == "Template") {
    element.Allow({"path", "element"});
    if (const auto* tag = element.Find("element")) Define(_elements, *tag, element);
    // A template with both attributes is stored in both tables. One with neither reaches `Require`
    // and fails for lack of a path.
    if (element.Find("path") || !element.Find("element")) Define(_templates, element.Require("path"), element);
  } else if (element.Name == "Style") {
    const auto* tags = element.Find("for");
    // for="Button Label" with the name "big" gives the keys "Button:big" and "Label:big". Without
    // `for` the tag is empty and the key is ":big", which `FindStyle` tries second.
    for (const auto& tag : tags ? SplitWords(*tags) : Array<std::string>{""}) {
      Define(_styles, tag + ":" + element.Require("name"), element);
    }
  } else if (element.Name == "Constant") {
    Define(_constants, element.Require("name"), element);
  } else {
    element.Fail("expected <Templates>, <Template>, <Style> or <Constant>");
  }
}

void TemplateLibrary::Define(Table<Definition>& table, std::string name, XmlElement element) {
  if (const auto earlier = table.find(name); earlier != table.end()) {
    element.Fail(name + " is already defined at " + earlier->second.Element.Location());
  }
  table.emplace(std::move(name), Definition{std::move(element)});
}

const XmlElement* TemplateLibrary::Find(Table<Definition>& table, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) return nullptr;
  // The mark is set before the work starts, so the constants go in once even if the work comes
  // back to this entry.
  if (!std::exchange(found->second.HasConstants, true)) PutInConstants(found->second.Element);
  return &found->second.Element;
}

const XmlElement* TemplateLibrary::FindStyle(std::string_view tag, std::string_view name) {
  const std::string forAny = ":" + std::string(name);
  const auto* style = Find(_styles, std::string(tag) + forAny);
  return style ? style : Find(_styles, forAny);
}

Array<std::string> TemplateLibrary::TemplatePaths() const {
  Array<std::string> paths;
  for (const auto& [path, definition] : _templates) paths.Add(path);
  return paths;
}

Ref<GameObject> TemplateLibrary::Original(std::string_view path) {
  const auto* definition = FindTemplate(path);
  if (!definition) throw TemplateError("There is no template " + std::string(path));
  // The empty entry marks a build in progress. If template A refers to "@B" and B to "@A", the
  // second request for A finds it empty and fails instead of recursing.
  const auto [entry, isNew] = _originals.try_emplace(std::string(path));
  if (!isNew && !entry->second) definition->Fail("the template refers to itself");
  if (!isNew) return entry->second;
  try {
    return entry->second = BuildTemplate(*definition);
  } catch (...) {
    // Without this the empty entry would stay, and the next request would wrongly report a
    // template that refers to itself.
    _originals.erase(entry);
    throw;
  }
}

void TemplateLibrary::PutInConstants(XmlElement& element) {
  const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  for (auto& [attribute, text] : element.Attributes) {
    for (size_t start = 0; (start = text.find('$', start)) != text.npos; ++start) {
      size_t end = start + 1;
      // A "$" without a letter after it stays as text, as in "$5". At the end of the text this
      // reads the terminating zero, which is no letter.
      if (!std::isalpha(static_cast<unsigned char>(text[end]))) continue;
      while (isNameLetter(text[end])) ++end;
      // In "$gap 4" `start` is 0 and `end` is 4, so the name is "gap" and the four characters
      // "$gap" are replaced.
      const std::string name = text.substr(start + 1, end - start - 1);
      const auto* constant = FindConstant(name);
      if (!constant) element.Fail("unknown constant $" + name);
      text.replace(start, end - start, std::string(constant->Require("value")));
    }
  }
  for (auto& child : element.Children) PutInConstants(child);
}

}  // namespace Engine
