#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

/// Opens the declaration of a component class, and leaves the access private. `REGISTER` in the .cpp lists its fields.
///
///   class PresentListCell : public SelectableListItem {
///     COMPONENT(PresentListCell, SelectableListItem);
#define COMPONENT(Class, ...)                                             \
 public:                                                                  \
  using Self = Class;                                                     \
  using Base = __VA_ARGS__;                                               \
  static const ::Engine::Type& StaticType();                              \
  const ::Engine::Type& GetType() const override { return StaticType(); } \
                                                                          \
 private:                                                                 \
  friend struct ::Engine::Detail::TypeMaker

/// Makes a component known to templates, and lists the fields that they set, that clones copy and that clips animate.
/// Listed methods can be called by animation events.
///
///   REGISTER(PresentListCell, _titleText, _rewardIcon, OnStampLanded);
#define REGISTER(Class, ...)                                                  \
  const ::Engine::Type& Class::StaticType() { ENGINE_TYPE_BODY(__VA_ARGS__) } \
  [[maybe_unused]] static const ::Engine::Type& ENGINE_JOIN(registeredType, __COUNTER__) = Class::StaticType()

/// `COMPONENT` and `REGISTER` in one, for a class template. The base goes in parentheses.
///
///   GENERIC_COMPONENT(SelectableGrid, (GridListManager<Cell, Item>), _emptyView);
#define GENERIC_COMPONENT(Class, BaseInParentheses, ...)                      \
 public:                                                                      \
  using Self = Class;                                                         \
  using Base = ENGINE_UNWRAP BaseInParentheses;                               \
  static const ::Engine::Type& StaticType() { ENGINE_TYPE_BODY(__VA_ARGS__) } \
  const ::Engine::Type& GetType() const override { return StaticType(); }     \
                                                                              \
 private:                                                                     \
  friend struct ::Engine::Detail::TypeMaker

/// Attaches values to a component class and its subclasses; see `Type::FindMark`.
///
///   MARKS(IgnoreBackScene{}, SceneMusic{"bgm_home"});
#define MARKS(...)                                                                          \
  static std::vector<std::any> OwnMarks(std::type_identity<Self>) { return {__VA_ARGS__}; } \
  static_assert(true)

/// Lists the fields of a plain struct that is itself a field (or an item of one), for <Field> and <Item> elements.
#define GROUP_FIELDS(Struct, ...)                              \
  static const ::Engine::Type& GroupType() {                   \
    using Self = Struct;                                       \
    static const ::Engine::Type& type = *[] {                  \
      auto* made = new ::Engine::Type(typeid(Self));           \
      ENGINE_EACH(ENGINE_ADD_MEMBER, __VA_ARGS__) return made; \
    }();                                                       \
    return type;                                               \
  }                                                            \
  static_assert(true)

#define ENGINE_TYPE_BODY(...)                                \
  static const ::Engine::Type& type = *[] {                  \
    auto* made = ::Engine::Detail::TypeMaker::Make<Self>();  \
    ENGINE_EACH(ENGINE_ADD_MEMBER, __VA_ARGS__) return made; \
  }();                                                       \
  return type;
#define ENGINE_ADD_MEMBER(member) ::Engine::Detail::AddMember<Self, &Self::member>(*made, #member);

#define ENGINE_UNWRAP(...) __VA_ARGS__
#define ENGINE_JOIN(left, right) ENGINE_JOIN_NOW(left, right)
#define ENGINE_JOIN_NOW(left, right) left##right
// Applies a macro to each of up to 86 arguments.
#define ENGINE_EACH(macro, ...) __VA_OPT__(ENGINE_RESCAN64(ENGINE_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_RESCAN64(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__))))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_UNWRAP(ENGINE_UNWRAP(ENGINE_UNWRAP(__VA_ARGS__)))

namespace Engine {

class Component;
class FieldKind;

namespace Detail {
struct TypeMaker;
}

/// A listed field. Its owner is a `Component*`, or the address of a group.
struct Field {
  /// As declared: "_titleText".
  std::string_view Name;
  const FieldKind* Kind;
  void* (*Address)(void* owner);
};

/// A listed method, which takes nothing or one value that is given as text.
struct Method {
  std::string_view Name;
  void (*Invoke)(Component& target, std::string_view argument);
};

/// A component class as a value. There is one for each class, so they compare by address.
class Type {
 public:
  explicit Type(const std::type_info& info, const Type* base = nullptr);
  Type(const Type&) = delete;

  /// By simple name, or by as much of the full name as it takes to tell two apart. Null when there is none.
  static const Type* Find(std::string_view name);
  static const std::vector<const Type*>& All();

  /// "HomePresenter".
  const std::string& Name() const { return _name; }
  /// "Game.HomePresenter".
  const std::string& FullName() const { return _fullName; }
  const Type* BaseType() const { return _base; }
  bool operator==(const Type& other) const { return this == &other; }

  /// Whether this is `other` or derives from it.
  bool Is(const Type& other) const;
  template <class T>
  bool Is() const {
    return Is(T::StaticType());
  }
  /// The mark on this class or on the nearest base that has one.
  template <class Mark>
  const Mark* FindMark() const {
    return std::any_cast<Mark>(FindMark(typeid(Mark)));
  }

  /// The class's own fields in listed order, then those of its base, and so on.
  const std::vector<Field>& Fields() const { return _fields; }
  /// "titleText", "_titleText" and "TitleText" all name the same field.
  const Field* FindField(std::string_view name) const;
  const Method* FindMethod(std::string_view name) const;
  static bool IsSameName(std::string_view left, std::string_view right);

  bool CanCreate() const { return _create; }
  Ref<Component> Create() const;
  bool HasUpdate() const { return _hasUpdate; }
  bool HasLateUpdate() const { return _hasLateUpdate; }

  void Add(Field field);
  void Add(Method method);

 private:
  friend struct Detail::TypeMaker;

  void Publish();
  const std::any* FindMark(const std::type_info& mark) const;

  std::string _name;
  std::string _fullName;
  const Type* _base;
  std::vector<Field> _fields;
  size_t _ownFieldCount = 0;
  std::vector<Method> _methods;
  std::vector<std::any> _marks;
  Component* (*_create)() = nullptr;
  bool _hasUpdate = false;
  bool _hasLateUpdate = false;
};

template <class T>
const Type& TypeOf() {
  return T::StaticType();
}

struct Detail::TypeMaker {
  template <class T>
  static Type* Make() {
    auto* type = new Type(typeid(T), &T::Base::StaticType());
    if constexpr (requires { new T; }) type->_create = []() -> Component* { return new T; };
    if constexpr (requires { T::OwnMarks(std::type_identity<T>()); }) type->_marks = T::OwnMarks({});
    // Only classes that override a per-frame hook are called each frame.
    type->_hasUpdate |= requires { Overridden(&T::Update); };
    type->_hasLateUpdate |= requires { Overridden(&T::LateUpdate); };
    type->Publish();
    return type;
  }

 private:
  template <class Declarer>
    requires(!std::is_same_v<Declarer, Component>)
  static void Overridden(void (Declarer::*)());
};

}  // namespace Engine
