#pragma once

#include <map>

#include "engine/scene/resources.h"

namespace Engine {

/// The definitions behind `Resources`.
class TemplateLibrary {
 public:
  template <class Value>
  using Table = std::map<std::string, Value, std::less<>>;

  /// What the program's own code has taught templates.
  struct Vocabulary {
    Table<void (*)(GameObject&, const XmlElement&)> Tags;
    Table<const Type& (*)()> Implied;
    Table<const Type& (*)()> StandIns;
  };

  static TemplateLibrary& Instance();
  static Vocabulary& Words();

  void AddFolder(const std::filesystem::path& folder);
  void Add(XmlElement file);

  // Each gives null for an unknown name. Constants have been put in.
  const XmlElement* FindTemplate(std::string_view path) { return Find(_templates, path); }
  const XmlElement* FindElement(std::string_view tag) { return Find(_elements, tag); }
  /// The style meant for the tag, else the one for any.
  const XmlElement* FindStyle(std::string_view tag, std::string_view name);
  const XmlElement* FindConstant(std::string_view name) { return Find(_constants, name); }

  Array<std::string> TemplatePaths() const;
  Ref<GameObject> Original(std::string_view path);
  /// Replaces each $name in the attributes of a subtree.
  void PutInConstants(XmlElement& element);

 private:
  struct Definition {
    XmlElement Element;
    bool HasConstants = false;
  };

  void Define(Table<Definition>& table, std::string name, XmlElement element);
  const XmlElement* Find(Table<Definition>& table, std::string_view name);

  Table<Definition> _templates, _elements, _styles, _constants;
  Table<Ref<GameObject>> _originals;
  Array<std::filesystem::path> _folders;
};

}  // namespace Engine
