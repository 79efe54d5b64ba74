/*
 * Keeps a list of pointers to all living shaders, which the constructor joins and the destructor
 * leaves, and answers lookups from it. What a shader reads is settled once, when it is made, by
 * searching its source as plain text, so a mention in a GLSL comment counts as well.
 */
#include "engine/render/shader.h"

#include <algorithm>

namespace Engine {
namespace {

// Made at first use, so shaders at namespace scope can register whatever order their files are
// initialised in. It is complete before the first shader is, and therefore outlives it at exit.
std::vector<const Shader*>& Registry() {
  static std::vector<const Shader*> shaders;
  return shaders;
}

// The renderer blurs less finely under the keywords _QUALITY_MID and _QUALITY_LOW.
const Shader Blur("UI/Blur", R"(
  uniform vec4 _Tint;
  vec4 Shade() { return vec4(mix(Backdrop().rgb, _Tint.rgb, _Tint.a), 1.0) * Standard(); }
)",
                  "_Tint=#0000");

const Shader Grayscale("UI/Grayscale", R"(
  uniform float _Amount;
  vec4 Shade() {
    vec4 color = Standard();
    return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _Amount), color.a);
  }
)",
                       "_Amount=1");

}  // namespace

// The flags search `_source`, so it must stay declared ahead of them. `SharpBackdrop(offset)` does
// not contain `Backdrop()`, so the two searches tell the calls apart.
Shader::Shader(std::string name, std::string source, std::string defaults)
    : _name(std::move(name)),
      _source(std::move(source)),
      _defaults(std::move(defaults)),
      _readsBackdrop(_source.find("Backdrop()") != std::string::npos),
      _readsSharpBackdrop(_source.find("SharpBackdrop(") != std::string::npos),
      _keepsItsLook(
          !_readsBackdrop && !_readsSharpBackdrop &&
          std::ranges::none_of(std::initializer_list<std::string_view>{"uTime", "uTargetSize", "gl_FragCoord"},
                               [this](std::string_view name) { return _source.find(name) != std::string::npos; })) {
  Registry().push_back(this);
}

Shader::~Shader() { std::erase(Registry(), this); }

const Shader* Shader::Find(std::string_view name) {
  // Where two shaders share a name, the one registered first is found.
  for (const Shader* shader : Registry()) {
    if (shader->_name == name) return shader;
  }
  return nullptr;
}

const std::vector<const Shader*>& Shader::All() { return Registry(); }

bool Shader::Declares(std::string_view property) const {
  const std::string_view source = _source;
  // Takes the text from each "uniform " up to its semicolon and compares the word after the last
  // space. "uniform vec4 _Tint;" yields "_Tint", so asking for "_Tin" finds nothing.
  for (size_t start = source.find("uniform "); start != source.npos; start = source.find("uniform ", start + 1)) {
    const std::string_view declaration = source.substr(start, source.find(';', start) - start);
    if (declaration.substr(declaration.rfind(' ') + 1) == property) return true;
  }
  return false;
}

}  // namespace Engine
