/*
 * Reads materials from text and keeps their property values and keywords. Parse picks the shader
 * and hands the settings to Apply, which splits them into items for ApplyItem to sort into
 * blending, properties and keywords. A shader's defaults pass through the same path before the
 * description's own settings, so later values replace earlier ones. "_Color" and "_MainTex" live
 * in public fields, and the getters and setters route those names there instead of to the property
 * list.
 */
#include "engine/render/material.h"

#include <charconv>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view MainTextureProperty = "_MainTex";

/// Removes everything up to and including the first `separator`, and returns it without spaces around it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  // Without a separator, find gives npos and the minimum takes the whole text, leaving `text`
  // empty. That is what ends the callers' loops.
  const size_t end = std::min(text.find(separator), text.size());
  std::string_view taken = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  taken.remove_prefix(std::min(taken.find_first_not_of(' '), taken.size()));
  // For a text of nothing but spaces, npos + 1 wraps to 0 and the result is empty.
  return taken.substr(0, taken.find_last_not_of(' ') + 1);
}

Vector4 ParseValue(std::string_view text) {
  // Colours are tried first, so "#f80" never reaches the number parser.
  if (const auto color = ParseHtmlColor(text)) return {color->r, color->g, color->b, color->a};
  Vector4 value;
  for (float* component : {&value.x, &value.y, &value.z, &value.w}) {
    const std::string_view number = TakeUntil(text, ',');
    const auto [end, error] = std::from_chars(number.begin(), number.end(), *component);
    // Requiring the number to be used up to its end rejects input such as "2px", which from_chars
    // alone would accept as 2.
    if (error != std::errc() || end != number.end()) throw FormatError("'" + std::string(number) + "' is no number.");
    // "1,2" returns here after y, with z and w as they were; text left over after the fourth
    // number ends in the error below.
    if (text.empty()) return value;
  }
  throw FormatError("A material property takes at most four numbers.");
}

}  // namespace

Material::Material(std::string_view shaderName) : _shader(Shader::Find(shaderName)) {
  if (!_shader) throw ArgumentError("There is no shader '" + std::string(shaderName) + "'.");
  // The shader must be set by now, since ApplyItem asks it which properties it declares.
  Apply(_shader->Defaults());
}

Ref<Material> Material::Parse(std::string_view description) {
  std::string_view rest = description;
  const std::string_view first = TakeUntil(rest, ';');
  // When the first item names no shader, it is a setting itself, so the whole description is
  // applied and not just the rest.
  const bool namesShader = Shader::Find(first) != nullptr;
  auto material = namesShader ? New<Material>(first) : New<Material>();
  material->Apply(namesShader ? rest : description);
  return material;
}

// Items take effect one by one: if one throws, those before it stay applied.
void Material::Apply(std::string_view settings) {
  while (!settings.empty()) {
    if (const std::string_view item = TakeUntil(settings, ';'); !item.empty()) ApplyItem(item);
  }
}

void Material::ApplyItem(std::string_view item) {
  const std::string_view name = TakeUntil(item, '=');
  if (name == "additive") {
    Blend = BlendMode::Additive;
  } else if (name == "multiply") {
    Blend = BlendMode::Multiply;
  } else if (HasProperty(name)) {
    // The item holds no semicolon any more, so this call only trims the spaces around the value.
    SetVector(name, ParseValue(TakeUntil(item, ';')));
  } else if (_shader && item.empty()) {
    // Keywords need a shader and carry no value, so a misspelt property with a value is reported
    // instead of becoming a keyword.
    EnableKeyword(name);
  } else {
    throw FormatError("There is no shader or material property '" + std::string(name) + "'.");
  }
}

bool Material::HasProperty(std::string_view name) const {
  return name == ColorProperty || name == MainTextureProperty || (_shader && _shader->Declares(name));
}

const Material::Property* Material::Find(std::string_view name) const {
  const auto found = std::ranges::find(_properties, name, &Property::Name);
  return found == _properties.end() ? nullptr : &*found;
}

// The reference holds only until another property is added, which may move the list's storage.
Material::Property& Material::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(_properties, name, &Property::Name);
  return found == _properties.end() ? _properties.emplace_back(Property{std::string(name)}) : *found;
}

Vector4 Material::GetVector(std::string_view name) const {
  if (name == ColorProperty) return {Color.r, Color.g, Color.b, Color.a};
  const Property* property = Find(name);
  return property ? property->Value : Vector4{};
}

Color Material::GetColor(std::string_view name) const {
  const Vector4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
  if (name == MainTextureProperty) return MainTexture;
  const Property* property = Find(name);
  return property ? property->Texture : nullptr;
}

void Material::SetVector(std::string_view name, Vector4 value) {
  if (name == ColorProperty) {
    Color = {value.x, value.y, value.z, value.w};
  } else {
    FindOrAdd(name).Value = value;
  }
}

// Only the chosen side of the condition is evaluated, so setting "_MainTex" adds no entry to the
// list.
void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
  (name == MainTextureProperty ? MainTexture : FindOrAdd(name).Texture) = std::move(texture);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(_keywords, keyword); }

}  // namespace Engine
