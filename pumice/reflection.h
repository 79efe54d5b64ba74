#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "engine/core/format.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Reads members by their dotted names, for texts that quote the game's state. A member has to be exposed first.
class Reflection {
 public:
  using Objects = Array<Ref<RefCounted>>;

  /// A static member: `Expose("Player.Name", &Player::Name)`.
  static void Expose(std::string path, std::function<FormatArgument()> read);
  /// A member of the first given object whose exact type is `T`.
  template <class T, class Read>
  static void Expose(std::string path, Read read) {
    Add(std::move(path), [read](const Objects& objects) -> std::optional<std::string> {
      for (const auto& object : objects) {
        const RefCounted& candidate = *object;
        if (typeid(candidate) == typeid(T)) return Format("{0}", std::invoke(read, *object.As<T>()));
      }
      return std::nullopt;
    });
  }

  /// The member's value as text, if there is such a member and an object for it.
  static std::optional<std::string> GetValue(std::string_view path, const Objects& objects = {});
  /// Replaces each "{path}" by its value, or by nothing when it has none.
  static std::string ReplaceValues(std::string_view text, const Objects& objects = {});

 private:
  using Reader = std::function<std::optional<std::string>(const Objects&)>;

  static void Add(std::string path, Reader reader);
  static std::map<std::string, Reader, std::less<>>& Readers();
};

}  // namespace Pumice
