#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/xml.h"

namespace Engine {

/// What is built into the program: the templates, styles and constants of every .xml file in the resource folders,
/// and the other files beside them. docs/layouts.md describes the format.
class Resources {
 public:
  /// engine/, pumice/ and game/ are there from the start.
  static void AddFolder(const std::filesystem::path& folder);
  /// Adds the definitions of one file.
  static void AddSource(std::string_view xml, std::string fileName);

  static bool Exists(std::string_view path);
  static Array<std::string> TemplatePaths();

  /// The original of a template: detached, asleep and shared. Instantiate it; do not change it.
  static Ref<GameObject> Load(std::string_view path);
  /// The component of the original's root. Empty when there is no such template or component.
  template <class T>
  static Ref<T> TryLoad(std::string_view path) {
    return Exists(path) ? Load(path)->GetComponent<T>() : nullptr;
  }
  /// An instance, by the component of its root.
  template <class T = GameObject>
  static Ref<T> Instantiate(std::string_view path, ObjectRef parent = {}) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return InstantiateObject(*Load(path), std::move(parent));
    } else {
      return Engine::Instantiate(Load(path)->GetComponent<T>(), std::move(parent));
    }
  }
  /// An original from a <Template> that is not among the resources, such as one out of a bundle.
  static Ref<GameObject> Build(std::string_view xml, std::string fileName = "(text)");

  /// The value of a <Constant>, such as a colour of the theme.
  static const std::string& ConstantText(std::string_view name);
  template <class T>
  static T Constant(std::string_view name) {
    T value{};
    ParseField(ConstantText(name), value);
    return value;
  }

  /// A file in the source tree, by its path from the root: "game/live/live_config.json".
  static std::filesystem::path FilePath(std::string_view path);
};

/// Teaches templates an element that is data of the object it stands in, rather than a child object:
///   const TemplateTag clipTag("Clip", [](GameObject& object, const XmlElement& clip) { ... });
struct TemplateTag {
  TemplateTag(std::string name, void (*read)(GameObject& object, const XmlElement& element));
};

/// Has templates make a subclass wherever they name a component, the theme's elements included:
///   const StandInComponent singleTouch("Button", &TypeOf<SingleTouchButton>);
struct StandInComponent {
  StandInComponent(std::string name, const Type& (*subclass)());
};

/// Names attributes that bring their component with them when nothing else on the element takes them:
///   const ImpliedComponent canvasGroup(&TypeOf<CanvasGroup>, {"alpha"});
struct ImpliedComponent {
  ImpliedComponent(const Type& (*type)(), std::initializer_list<const char*> attributes);
};

}  // namespace Engine
