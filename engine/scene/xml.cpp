/*
 * Parses template text with pugixml and copies the result into `XmlElement` trees that do not
 * depend on the parser's document. `Copier` walks the nodes in document order and gives each
 * element its line and a shared file name. Faults found while parsing, copying or later reading
 * attributes go through `Fail`, which puts that location in the message.
 */
#include "engine/scene/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace Engine {
namespace {

/// Copies a parsed document, counting lines as it goes.
class Copier {
 public:
  // Keeps only a view of the source, which must outlive the copier.
  Copier(std::string_view source, std::string file)
      : _source(source), _file(std::make_shared<const std::string>(std::move(file))) {}

  XmlElement At(ptrdiff_t offset) {
    const size_t end = std::clamp<size_t>(offset, _counted, _source.size());
    _line += static_cast<int>(std::count(_source.begin() + _counted, _source.begin() + end, '\n'));
    _counted = end;
    return {.File = _file, .Line = _line};
  }

  XmlElement Copy(pugi::xml_node node, int depth = 0) {
    XmlElement element = At(node.offset_debug());
    // Bounds the recursion. The root has depth 0, so depth 100 still passes and 101 fails.
    if (depth > DeepestNesting) element.Fail("elements are nested too deeply");
    element.Name = node.name();
    for (const auto attribute : node.attributes()) {
      // pugixml accepts repeated attributes, and `Find` would then silently return the first.
      if (element.Find(attribute.name())) element.Fail(std::string(attribute.name()) + " is given twice");
      element.Attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const auto child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.Children.push_back(Copy(child, depth + 1));
      } else {
        // Text on both sides of a child is joined: "a<B/>c" has the content "ac".
        element.Content += child.value();
      }
    }
    return element;
  }

 private:
  static constexpr int DeepestNesting = 100;

  std::string_view _source;
  std::shared_ptr<const std::string> _file;
  size_t _counted = 0;
  int _line = 1;
};

}  // namespace

XmlElement XmlElement::Parse(std::string_view source, std::string file) {
  Copier copier(source, std::move(file));
  pugi::xml_document document;
  const auto result = document.load_buffer(source.data(), source.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) copier.At(result.offset).Fail(result.description());
  const auto root = document.document_element();
  // pugixml also accepts several top-level elements, while `Copy` would take just the first.
  if (const auto second = root.next_sibling(); second.type() == pugi::node_element) {
    copier.At(second.offset_debug()).Fail("a file has one root element; use <Templates> for several");
  }
  return copier.Copy(root);
}

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(Attributes, attribute, &XmlAttribute::Name);
  return found == Attributes.end() ? nullptr : &found->Value;
}

const std::string& XmlElement::Require(std::string_view attribute) const {
  if (const auto* value = Find(attribute)) return *value;
  Fail("<" + Name + "> needs " + std::string(attribute));
}

void XmlElement::Allow(std::initializer_list<std::string_view> known) const {
  for (const auto& attribute : Attributes) {
    if (std::ranges::find(known, attribute.Name) == known.end()) Fail("unknown attribute " + attribute.Name);
  }
}

// An element that was not parsed from a file has the location ":0" by default.
std::string XmlElement::Location() const { return (File ? *File : "") + ":" + std::to_string(Line); }

void XmlElement::Fail(const std::string& message) const { throw TemplateError(Location() + ": " + message); }

}  // namespace Engine
