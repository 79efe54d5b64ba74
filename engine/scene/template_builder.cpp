/*
 * Turns a parsed <Template> into a tree of detached objects. Each use of a template gets its own
 * scope: its objects are made in document order and take their attributes at once, while
 * references wait until the ids of that scope are known. An included template is finished before
 * the element that includes it applies its own attributes, so the outer values win. When the
 * outermost template is done, the components are told of their fields and required references are
 * checked.
 */
#include "engine/scene/template_builder.h"

#include <deque>
#include <functional>

#include "engine/core/strings.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template_library.h"

namespace Engine {
namespace {

// Templates and styles share one counter, so this limits both nestings together. Level 24 still
// passes and level 25 fails, which turns an endless inclusion into an error that names the
// element.
constexpr int DeepestInclusion = 24;

struct Scope;

/// An element and the object made of it.
struct Node {
  // Points into the definition, which has to outlive the build.
  const XmlElement* Element;
  Ref<GameObject> Object;
  Array<std::string> Ids;
  /// The template that the element includes, if it does.
  Scope* Inner = nullptr;

  bool HasId(std::string_view id) const {
    return Ids.Any([&](const std::string& own) { return Type::IsSameName(own, id); });
  }
};

/// One use of one template. Ids mean something only within it.
struct Scope {
  /// In document order.
  std::deque<Node> Nodes;
  // `ApplyAlias` searches these in order, so the first alias of a name wins.
  std::vector<const XmlElement*> Aliases;
  /// Where the children of an element that includes this template go.
  Ref<GameObject> Slot;
  /// Work that needs all the ids.
  std::vector<std::function<void()>> Pending;
};

/// Adds the file and line to whatever `action` throws.
template <class Action>
void Blame(const XmlElement& element, std::string_view subject, Action action) {
  // A `TemplateError` passes through unchanged because it already names a place. With nested calls
  // the innermost element is therefore the one reported.
  try {
    action();
  } catch (const TemplateError&) {
    throw;
  } catch (const std::exception& error) {
    element.Fail(std::string(subject) + ": " + error.what());
  }
}

// A list counts when its items are references. Such fields must wait for the ids, whereas other
// values can be written at once.
bool HoldsReferences(const FieldKind& kind) {
  return kind.IsReference() || (kind.ItemKind() && kind.ItemKind()->IsReference());
}

class Builder {
 public:
  // The checks come last because an outer template may still fill a reference that an included one
  // left empty. An outer scope stands before the scopes it includes, so when both share a root
  // object, the error names the outer element.
  Ref<GameObject> Build(const XmlElement& definition) {
    const Scope& scope = Expand(definition);
    const auto root = scope.Nodes.front().Object;
    for (const auto& component : root->GetComponentsInChildren<Component>(true)) component->NotifyFieldsChanged();
    for (const Scope& each : _scopes) {
      for (const Node& node : each.Nodes) RequireBound(node);
    }
    return root;
  }

 private:
  // Runs once for each use of a template, so two uses of the same one have separate objects and
  // ids. A throw leaves `_depth` raised, which does no harm because the builder is used for one
  // build only.
  Scope& Expand(const XmlElement& definition) {
    if (++_depth > DeepestInclusion) definition.Fail("the template includes itself");
    Scope& scope = _scopes.emplace_back();
    for (const auto& child : definition.Children) {
      if (child.Name == "Alias") {
        scope.Aliases.push_back(&child);
      } else if (scope.Nodes.empty()) {
        MakeObject(child, scope, nullptr);
      } else {
        child.Fail("a template has one root object");
      }
    }
    if (scope.Nodes.empty()) definition.Fail("the template is empty");

    // The root is the first node, since `MakeObject` records an element before it goes on to its
    // children.
    const Node& root = scope.Nodes.front();
    if (const auto* path = definition.Find("path"); path && !root.Element->Find("name")) {
      // A path "Scene/Main" names the root "Main". Without a slash `rfind` gives `npos`, adding 1
      // wraps it to 0, and the whole path becomes the name.
      root.Object->SetName(path->substr(path->rfind('/') + 1));
    }
    // References that were written out go first. `BindById` leaves filled fields alone, so it only
    // adds what the text did not say.
    for (const auto& work : scope.Pending) work();
    for (const Node& node : scope.Nodes) BindByIds(node, scope);
    --_depth;
    return scope;
  }

  // Makes the object, applies its attributes, and then handles its children. The ids are set in
  // `Create`, before any attribute is applied.
  void MakeObject(const XmlElement& element, Scope& scope, const Ref<GameObject>& parent) {
    // This reference stays good while the children add nodes of their own, because a deque does
    // not move its elements when it grows at the end.
    Node& node = scope.Nodes.emplace_back(Node{&element});
    Blame(element, element.Name, [&] { Create(node); });
    if (parent) node.Object->SetParent(parent);

    ApplyAll(element, node, scope, element.Name);
    // With id="title big" and no `name`, the object is called "title".
    if (!element.Find("name") && node.Ids.Any()) node.Object->SetName(node.Ids.First());
    if (!IsBlank(element.Content)) element.Fail("stray text inside <" + element.Name + ">");

    const auto container = node.Inner && node.Inner->Slot ? node.Inner->Slot : node.Object;
    // An element marked as the slot passes on its container, which is the inner slot if it
    // includes a template that has one. A root does the same without the mark, so a template built
    // around another inherits its slot. A marked element further down is handled later and
    // replaces that choice.
    if (element.Get("slot", false) || (!parent && container != node.Object)) scope.Slot = container;
    for (const auto& child : element.Children) {
      if (!ReadData(child, node, scope)) MakeObject(child, scope, container);
    }
  }

  // Finds what the element stands for. A template registered for the tag comes before a component
  // of that name. "Object" gets a plain transform and "Node" a rect transform, while another name
  // gets a rect transform and the component it names.
  void Create(Node& node) {
    const XmlElement& element = *node.Element;
    const XmlElement* included = _library.FindElement(element.Name);
    if (element.Name == "Include") {
      included = _library.FindTemplate(element.Require("path"));
      if (!included) element.Fail("there is no template " + element.Require("path"));
    }
    if (included) {
      node.Inner = &Expand(*included);
      // The element and the root of the included template share one object. It therefore has a
      // node in both scopes, and can have different ids in each.
      node.Object = node.Inner->Nodes.front().Object;
    } else if (element.Name == "Object") {
      node.Object = GameObject::CreateDetached(element.Name, TypeOf<Transform>());
    } else {
      node.Object = GameObject::CreateDetached(element.Name, TypeOf<RectTransform>());
      if (element.Name != "Node") AddComponent(node, element.Name);
    }
    for (const auto& name : SplitWords(element.Get<std::string>("component"))) AddComponent(node, name);
    node.Ids = SplitWords(element.Get<std::string>("id"));
  }

  static void AddComponent(const Node& node, const std::string& name) {
    const auto& standIns = TemplateLibrary::Words().StandIns;
    const Type* type = standIns.contains(name) ? &standIns.at(name)() : Type::Find(name);
    if (!type) node.Element->Fail("unknown element or component " + name);
    // A subclass takes the place of the component that an included template brought, with its settings.
    const auto replaced = node.Object->Components().FirstOrDefault([&](const Ref<Component>& existing) {
      return node.Inner && existing->GetType() != *type && type->Is(existing->GetType());
    });
    const auto added = node.Object->AddComponent(*type);
    if (replaced) node.Object->ReplaceComponent(replaced, added);
  }

  /// The attributes of an element or of a style, after those of the styles that it names.
  void ApplyAll(const XmlElement& source, Node& node, Scope& scope, const std::string& tag) {
    if (++_depth > DeepestInclusion) source.Fail("the style builds on itself");
    // Told apart by address, so the copy that `Apply` makes for a restyle counts as a style too.
    const bool isStyle = &source != node.Element;
    // Named styles go first and the source's own attributes after them. With style="a b", b
    // overrides a, and an attribute on the element overrides both.
    for (const auto& name : SplitWords(source.Get<std::string>("style"))) {
      const XmlElement* style = FindStyle(node, name);
      if (!style) source.Fail("unknown style " + name + " for <" + tag + ">");
      ApplyAll(*style, node, scope, tag);
    }
    for (const auto& [name, value] : source.Attributes) {
      // These words steer the builder and are not values for the object. On a style, `name` is the
      // key it is found by, but on an element it names the object and is passed on.
      const bool isDirective = isStyle ? name == "name" || name == "for"
                                       : name == "id" || name == "component" || name == "slot" ||
                                             (name == "path" && source.Name == "Include");
      if (isDirective || name == "style") continue;
      // Both the error and the origin use the element and not the style, so an "#id" inside a
      // style is looked up where the style is used.
      Blame(*node.Element, name, [&] { Apply(name, value, node, {*node.Element, scope}); });
    }
    --_depth;
  }

  // If the tag has no such style, the root tag of the included template is tried. For a tag Card
  // built on a Panel, "wide" is sought as Card's, then as a style for any tag, then as Panel's.
  const XmlElement* FindStyle(const Node& node, const std::string& name) {
    const XmlElement* style = _library.FindStyle(node.Element->Name, name);
    return !style && node.Inner ? FindStyle(node.Inner->Nodes.front(), name) : style;
  }

  /// Where a value was written, which decides what "#id" means in it.
  struct Origin {
    // Held by reference, also in work that waits, so the elements and the scopes must stay where
    // they are until that work has run.
    const XmlElement& Element;
    Scope& Ids;
  };

  // Offers the attribute to one taker after another and stops at the first: the object itself, the
  // aliases of the included template, a style, a dotted target, the transform, the other
  // components, and last an implied component.
  void Apply(std::string_view name, const std::string& value, Node& node, Origin origin) {
    if (ApplyToObject(name, value, *node.Object) || ApplyAlias(name, value, node, origin)) return;
    // `ApplyAll` skips a plain `style`, so this is reached through an alias or a dotted name such
    // as "label.style". The copy carries only the style, so the other attributes of the element
    // are not applied a second time.
    if (name == "style") {
      XmlElement restyle = *node.Element;
      restyle.Name = "Style";
      restyle.Attributes = {{"style", value}};
      return ApplyAll(restyle, node, origin.Ids, node.Element->Name);
    }
    // Splits at the first dot only. "card.label.color" goes to "card" with "label.color" left
    // over, which is split again there.
    if (const size_t dot = name.find('.'); dot != name.npos) {
      return ApplyQualified(name.substr(0, dot), name.substr(dot + 1), value, node, origin);
    }
    if (ApplyToComponent(name, value, *node.Object->GetTransform(), origin)) return;
    // The transform has had its turn, so it is skipped. The rest go from last to first, which lets
    // a component added by the element come before those of an included template.
    for (const auto& component : node.Object->Components().Skip(1).Reversed()) {
      if (ApplyToComponent(name, value, *component, origin)) return;
    }
    const auto implied = TemplateLibrary::Words().Implied.find(name);
    // The component is added only now that nothing present has taken the attribute, so an object
    // does not get a second one for an attribute it already understands.
    if (implied == TemplateLibrary::Words().Implied.end() ||
        !ApplyToComponent(name, value, *node.Object->AddComponent(implied->second()), origin)) {
      throw FormatError("unknown attribute of <" + node.Element->Name + ">");
    }
  }

  static bool ApplyToObject(std::string_view name, const std::string& value, GameObject& object) {
    if (name == "name") {
      object.SetName(value);
    } else if (name == "active") {
      bool isActive = true;
      ParseField(value, isActive);
      object.SetActive(isActive);
    } else if (name == "layer") {
      object.SetLayer(ParseInt(value));
    } else {
      return false;
    }
    return true;
  }

  // Sends a value to each target that the alias lists. to="label.color icon.color" sets both. The
  // origin stays that of the caller, so an "#id" in the value means an object of the template
  // where it was written.
  bool ApplyAlias(std::string_view name, const std::string& value, Node& node, Origin origin) {
    if (!node.Inner) return false;
    Node& root = node.Inner->Nodes.front();
    for (const XmlElement* alias : node.Inner->Aliases) {
      if (alias->Require("name") != name) continue;
      for (const auto& target : SplitWords(alias->Require("to"))) {
        const size_t dot = target.find('.');
        if (dot == target.npos) {
          // Goes to the inner root, where this alias no longer applies. An alias may therefore
          // have the same name as its target without calling itself again.
          Apply(target, value, root, origin);
        } else {
          ApplyQualified(target.substr(0, dot), target.substr(dot + 1), value, node, origin);
        }
      }
      return true;
    }
    // No alias matched here, so the template that the inner root itself includes is tried, until a
    // root includes nothing.
    return ApplyAlias(name, value, root, origin);
  }

  /// "label.color" reaches an object inside an included template, "Image.color" one component of several.
  void ApplyQualified(std::string_view head, std::string_view rest, const std::string& value, Node& node,
                      Origin origin) {
    const auto inner = InnerNodes(node, head);
    const Type* type = Type::Find(head);
    // A component on the object comes before an inner id of the same name. Otherwise the value
    // goes to each inner object with that id, not just the first.
    if (const auto component = type ? node.Object->GetComponent(*type) : nullptr) {
      if (!ApplyToComponent(rest, value, *component, origin)) throw FormatError("no such field");
    } else if (inner.IsEmpty()) {
      throw FormatError("no inner id or component " + std::string(head));
    } else {
      for (Node* target : inner) Apply(rest, value, *target, origin);
    }
  }

  // Looks in the included template, and only if nothing there has the id, in the one that its root
  // includes. Templates included further down the tree are not searched; a path has to name those
  // steps.
  static Array<Node*> InnerNodes(const Node& node, std::string_view id) {
    Array<Node*> found;
    if (!node.Inner) return found;
    for (Node& inner : node.Inner->Nodes) {
      if (inner.HasId(id)) found.Add(&inner);
    }
    return found.Any() ? found : InnerNodes(node.Inner->Nodes.front(), id);
  }

  // False means that the component does not take the attribute and the caller may ask the next
  // one. A bad value throws instead.
  bool ApplyToComponent(std::string_view name, const std::string& value, Component& component, Origin origin) {
    if (component.ReadAttribute(name, value)) return true;
    const Field* field = component.GetType().FindField(name);
    if (!field) return false;
    // An attribute such as text="..." is not meant for a reference that happens to be called `_text`.
    if (HoldsReferences(*field->Kind) && !value.starts_with('#') && !value.starts_with('@')) return false;
    if (!HoldsReferences(*field->Kind)) {
      Assign(*field->Kind, field->Address(&component), value, origin, nullptr);
      return true;
    }
    // Holds the component by `Ref` and copies the text, as both are needed after this call.
    // Waiting work runs in the order it was added, so a later value still replaces an earlier one.
    origin.Ids.Pending.push_back([this, field, value, origin, owner = Ref(&component)] {
      Blame(origin.Element, field->Name,
            [&] { Assign(*field->Kind, field->Address(owner.Get()), value, origin, owner.Get()); });
    });
    return true;
  }

  void Assign(const FieldKind& kind, void* address, const std::string& text, Origin origin, const Component* owner) {
    if (const FieldKind* itemKind = kind.ItemKind()) {
      // References and items with one channel are split at spaces. Items with several channels
      // need the spaces within themselves, so commas part them: "a b, c d" gives two items, "a b"
      // and "c d".
      const bool isSpaced = itemKind->IsReference() || itemKind->ChannelCount() == 1;
      // Emptied first, so a later value replaces the list and does not add to it.
      kind.Resize(address, 0);
      for (int count = 0; const auto& item : isSpaced ? SplitWords(text) : Split(text, ',', true)) {
        // Grows the list by one and fills that item before growing it again, so no item address is
        // kept across a resize.
        Assign(*itemKind, kind.Resize(address, ++count), Trim(item), origin, owner);
      }
    } else if (!kind.IsReference()) {
      kind.Parse(address, text);
    } else if (text != "none" && !kind.Bind(address, *Resolve(text, origin.Ids), owner)) {
      throw FormatError(text + " lacks the component that the field needs");
    }
  }

  /// "#id" is an object of this template, "#id.inner" one inside what it includes, "@path" a template's original.
  Ref<GameObject> Resolve(std::string_view text, const Scope& scope) {
    if (text.starts_with('@')) return _library.Original(text.substr(1));
    // The comparison gives 1 or 0, which drops a leading "#" if there is one. "#panel.title"
    // becomes the steps "panel" and "title".
    const auto steps = Split(text.substr(text.starts_with('#')), '.');
    const auto first = std::ranges::find_if(scope.Nodes, [&](const Node& node) { return node.HasId(steps.First()); });
    const Node* node = first == scope.Nodes.end() ? nullptr : &*first;
    // Each further step looks inside what the previous object includes. Once a step finds nothing,
    // the node stays null and the error follows.
    for (const auto& step : steps.Skip(1)) node = node ? InnerNodes(*node, step).FirstOrDefault() : nullptr;
    if (!node) throw FormatError("nothing has the id " + std::string(text));
    return node->Object;
  }

  /// Reads a child element that is data of the object rather than an object.
  bool ReadData(const XmlElement& element, const Node& node, Scope& scope) {
    bool isRead = false;
    Blame(element, element.Name, [&] {
      const auto components = node.Object->Components().Reversed();
      isRead = components.Any([&](const Ref<Component>& component) { return component->ReadElement(element); });
      const auto& tags = TemplateLibrary::Words().Tags;
      if (const auto tag = tags.find(element.Name); !isRead && tag != tags.end()) {
        tag->second(*node.Object, element);
        isRead = true;
      }
      if (isRead || element.Name != "Field") return;

      const auto& name = element.Require("name");
      const auto owner = components.FirstOrDefault(
          [&](const Ref<Component>& component) { return component->GetType().FindField(name); });
      if (!owner) element.Fail("no component here has a field " + name);
      const Field* field = owner->GetType().FindField(name);
      // Waits like other references do, since the field or a part of it may name an object further
      // down the document.
      scope.Pending.push_back([this, field, owner, &element, &scope] {
        ReadValue(*field->Kind, field->Address(owner.Get()), {element, scope});
      });
      isRead = true;
    });
    return isRead;
  }

  /// A <Field> or <Item>: a `value`, the members of a group as attributes and <Field>s, or <Item>s.
  void ReadValue(const FieldKind& kind, void* address, Origin origin) {
    const XmlElement& element = origin.Element;
    const Type* group = kind.GroupType();
    const auto member = [&](const std::string& name) -> const Field& {
      const Field* field = group ? group->FindField(name) : nullptr;
      if (!field) element.Fail("unknown member " + name);
      return *field;
    };
    Blame(element, element.Name, [&] {
      for (const auto& [name, text] : element.Attributes) {
        // On a <Field> the name says which field is meant and has been used already. On an <Item>
        // it is an ordinary member.
        if (name == "name" && element.Name == "Field") continue;
        // A group has no single value, so there "value" is looked up as a member like other names.
        if (name == "value" && !group) {
          Assign(kind, address, text, origin, nullptr);
        } else {
          Assign(*member(name).Kind, member(name).Address(address), text, origin, nullptr);
        }
      }
      for (int count = 0; const auto& child : element.Children) {
        // Only items of a list are counted. Other children must name a member of the group.
        if (child.Name == "Item" && kind.ItemKind()) {
          ReadValue(*kind.ItemKind(), kind.Resize(address, ++count), {child, origin.Ids});
        } else {
          const Field& field = member(child.Require("name"));
          ReadValue(*field.Kind, field.Address(address), {child, origin.Ids});
        }
      }
    });
  }

  static void BindByIds(const Node& node, Scope& scope) {
    for (const auto& component : node.Object->Components()) {
      for (const Field& field : component->GetType().Fields()) {
        if (HoldsReferences(*field.Kind)) BindById(*component, field, node, scope);
      }
    }
  }

  /// Looks below the component, then inside the template that its element includes, and last, if the field must be
  /// bound, anywhere else in its template.
  static void BindById(Component& component, const Field& field, const Node& node, Scope& scope) {
    const FieldKind& kind = *field.Kind;
    void* address = field.Address(&component);
    // Keeps what an attribute, a <Field> or an inner template has already set.
    if (kind.ItemKind() ? kind.ItemCount(address) > 0 : kind.IsBound(address)) return;

    Array<Node*> below, elsewhere;
    for (Node& candidate : scope.Nodes) {
      // Passes over an object that a nearer component wants under the same name.
      if (!candidate.HasId(field.Name) || IsClaimed(*candidate.Object, field.Name, *node.Object)) continue;
      (candidate.Object->IsChildOf(*node.Object) ? below : elsewhere).Add(&candidate);
    }
    if (below.IsEmpty()) below = InnerNodes(node, field.Name);

    if (const FieldKind* itemKind = kind.ItemKind()) {
      for (int count = 0; const Node* item : below) {
        // A list takes each match below, in document order, and a match without the right
        // component is an error.
        if (itemKind->Bind(kind.Resize(address, ++count), *item->Object, &component)) continue;
        item->Element->Fail("this lacks the component that " + std::string(field.Name) + " needs");
      }
    } else {
      // A single field takes the first match that binds and passes over the others. Only a
      // required one may look beyond its own subtree, and those matches come last.
      if (kind.IsRequired()) below.AddRange(elsewhere);
      below.Any([&](const Node* candidate) { return kind.Bind(address, *candidate->Object, &component); });
    }
  }

  /// Whether an id belongs to a nearer component than `seeker`'s, which has a field of the same name.
  static bool IsClaimed(const GameObject& object, std::string_view id, const GameObject& seeker) {
    if (&object == &seeker) return false;
    // Climbs from the object and stops at the first ancestor that has the seeker under it. If a
    // panel and a list inside it both have a field `title`, an object with that id in the list
    // goes to the list.
    for (const auto* above = object.ParentOrNull(); above && !seeker.IsChildOf(*above); above = above->ParentOrNull()) {
      for (const auto& component : above->Components()) {
        const Field* field = component->GetType().FindField(id);
        if (field && HoldsReferences(*field->Kind)) return true;
      }
    }
    return false;
  }

  static void RequireBound(const Node& node) {
    for (const auto& component : node.Object->Components()) {
      // Gathers the names first, so one error lists each missing reference of the component.
      Array<std::string> unbound;
      for (const Field& field : component->GetType().Fields()) {
        if (field.Kind->IsRequired() && !field.Kind->IsBound(field.Address(component.Get()))) {
          unbound.Add(std::string(field.Name));
        }
      }
      if (unbound.IsEmpty()) continue;
      node.Element->Fail(component->GetType().Name() + " finds no id with the right component for " +
                         Join(", ", unbound));
    }
  }

  TemplateLibrary& _library = TemplateLibrary::Instance();
  std::deque<Scope> _scopes;
  int _depth = 0;
};

}  // namespace

// A new builder for each call, so a build that starts another one through "@path" does not share
// scopes or depth with it.
Ref<GameObject> BuildTemplate(const XmlElement& definition) { return Builder().Build(definition); }

}  // namespace Engine
