/*
 * Describes component classes at run time and finds them by name. A new type starts with copies of
 * its base's fields, methods and update flags, so the base must be complete by then; marks are
 * instead looked up along the base chain. `Publish` makes a type visible to `Find` and `All`.
 */
#include "engine/scene/type.h"

#include <cctype>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

struct Registry {
  std::vector<const Type*> All;
  // The keys are views into each type's `_name`, so a published type must stay alive and keep its
  // name.
  std::unordered_multimap<std::string_view, const Type*> ByName;
};

Registry& TheRegistry() {
  // Built on first use, so static initialisers in any order can register, and never destroyed.
  static auto& registry = *new Registry;
  return registry;
}

}  // namespace

Type::Type(const std::type_info& info, const Type* base) : _fullName(Replace(Demangle(info), "::", ".")), _base(base) {
  // Cuts off template arguments before looking for the last dot: "Game.Grid<Game.Cell>" is named
  // "Grid<Game.Cell>", not "Cell>".
  const std::string_view generic = std::string_view(_fullName).substr(0, _fullName.find('<'));
  _name = _fullName.substr(generic.rfind('.') + 1);
  if (!base) return;
  _fields = base->_fields;
  _methods = base->_methods;
  _hasUpdate = base->_hasUpdate;
  _hasLateUpdate = base->_hasLateUpdate;
}

void Type::Publish() {
  TheRegistry().All.push_back(this);
  TheRegistry().ByName.emplace(_name, this);
}

const Type* Type::Find(std::string_view name) {
  const Type* match = nullptr;
  const auto [first, last] = TheRegistry().ByName.equal_range(name.substr(name.rfind('.') + 1));
  for (auto entry = first; entry != last; ++entry) {
    const Type* type = entry->second;
    if (!type->_fullName.ends_with(name)) continue;
    // The loop runs on after a match to notice ambiguous names.
    if (match) throw ArgumentError(std::string(name) + " may be " + match->_fullName + " or " + type->_fullName);
    match = type;
  }
  return match;
}

const std::vector<const Type*>& Type::All() { return TheRegistry().All; }

bool Type::Is(const Type& other) const { return this == &other || (_base && _base->Is(other)); }

const std::any* Type::FindMark(const std::type_info& mark) const {
  for (const auto& candidate : _marks) {
    if (candidate.type() == mark) return &candidate;
  }
  return _base ? _base->FindMark(mark) : nullptr;
}

bool Type::IsSameName(std::string_view left, std::string_view right) {
  if (left.starts_with('_')) left.remove_prefix(1);
  if (right.starts_with('_')) right.remove_prefix(1);
  // Only the first letter's case is ignored: "titletext" does not match "_titleText". The
  // emptiness test also protects `left[0]`.
  return !left.empty() && left.size() == right.size() && left.substr(1) == right.substr(1) &&
         std::tolower(static_cast<unsigned char>(left[0])) == std::tolower(static_cast<unsigned char>(right[0]));
}

const Field* Type::FindField(std::string_view name) const {
  for (const auto& field : _fields) {
    if (IsSameName(field.Name, name)) return &field;
  }
  return nullptr;
}

const Method* Type::FindMethod(std::string_view name) const {
  for (const auto& method : _methods) {
    if (method.Name == name) return &method;
  }
  return nullptr;
}

Ref<Component> Type::Create() const {
  if (!_create) throw InvalidOperationError(_name + " is abstract or has no default constructor");
  const Ref<Component> component = _create();
  component->RemoveReference();
  return component;
}

// Adding A and then B to a type that inherited X gives A, B, X, so `FindField` meets a class's own
// field before an inherited namesake.
void Type::Add(Field field) { _fields.insert(_fields.begin() + static_cast<ptrdiff_t>(_ownFieldCount++), field); }

void Type::Add(Method method) { _methods.insert(_methods.begin(), method); }

}  // namespace Engine
