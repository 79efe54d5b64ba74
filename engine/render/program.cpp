/*
 * Builds a GLSL program from text pieces for one set of batch features and an optional material,
 * then records its uniforms so that they can be set by name. Both stages share a preamble of
 * switches and the same varyings. In the fragment stage, main calls Shade, which comes from the
 * material's shader or else from PlainEffect. A GL context must be current throughout, and Use
 * must precede Set, which writes to the program in use.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>

#include "engine/render/batcher.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

// VARYING becomes `out` in the vertex stage and `in` in the fragment stage, so one text keeps both
// in step. A flat value is taken from a single vertex, so all corners of a triangle need the same
// parameters and style.
constexpr const char* Varyings = R"(
precision highp float;
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vUv1;
flat VARYING vec4 vParameters;
VARYING vec4 vOutlineColor;
flat VARYING vec4 vStyle;  // shading, texture number, 0 when additive, softness
#if MASKED
VARYING vec2 vMaskPosition;
#endif
)";

// Colours are multiplied by their alpha before interpolation, and the fragment code counts on that
// when it adds fill and outline. The attribute locations are fixed here, so vertex data must be
// bound to these numbers.
constexpr const char* VertexStage = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUvs;
layout(location = 3) in vec4 aParameters;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in float aSoftness;
layout(location = 6) in vec3 aStyle;
uniform mat4 uViewProjection;
uniform mat4 uMaskFromWorld;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUvs.xy;
  vUv1 = aUvs.zw;
  vParameters = aParameters;
  vOutlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
  vStyle = vec4(aStyle, aSoftness);
#if MASKED
  vMaskPosition = (uMaskFromWorld * vec4(aPosition, 1.0)).xy;
#endif
}
)";

// Texture number 0 means plain white and number 1 is uTexture0. GLSL ES 3.00 cannot index samplers
// by a varying, hence the chain of tests. Style values 1 and 2 match Shading::Shape and
// Shading::Glyph. Distances are negative inside: for a glyph with range 8 and no growth, a field
// value of 0.25 lies 2 units outside. An edge blends over one pixel plus the softness. Pictures
// keep a distance of -1e6 and so full coverage; the floor in PixelSize prevents division by zero
// where the offset is constant.
constexpr const char* FragmentLibrary = R"(
uniform sampler2D uTexture0, uTexture1, uTexture2, uTexture3, uTexture4, uTexture5, uTexture6, uTexture7;
uniform sampler2D uMaskTexture, uBackdrop;
uniform vec4 uMaskBox, uMaskRadii, uMaskUv;
uniform vec2 uTexelSize, uTargetSize;
uniform float uTime;
out vec4 oColor;

// Leaning towards the larger mipmap keeps shrunken pictures sharp.
const float MipmapBias = -0.4;

vec4 MainTexture(vec2 uv) {
  vec4 texel = vec4(1.0);
#if ONE_TEXTURE
  texel = vStyle.y == 1.0 ? texture(uTexture0, uv, MipmapBias) : texel;
#endif
#if MANY_TEXTURES
  // The texture number is constant across a triangle, so derivatives are sound inside these branches.
  if (vStyle.y > 1.0) {
    if (vStyle.y == 2.0) texel = texture(uTexture1, uv, MipmapBias);
    if (vStyle.y == 3.0) texel = texture(uTexture2, uv, MipmapBias);
    if (vStyle.y == 4.0) texel = texture(uTexture3, uv, MipmapBias);
    if (vStyle.y == 5.0) texel = texture(uTexture4, uv, MipmapBias);
    if (vStyle.y == 6.0) texel = texture(uTexture5, uv, MipmapBias);
    if (vStyle.y == 7.0) texel = texture(uTexture6, uv, MipmapBias);
    if (vStyle.y == 8.0) texel = texture(uTexture7, uv, MipmapBias);
  }
#endif
  return texel;
}

vec4 Backdrop() { return texture(uBackdrop, gl_FragCoord.xy / uTargetSize); }
vec4 SharpBackdrop(vec2 offset) { return texture(uBackdrop, clamp(gl_FragCoord.xy / uTargetSize + offset, 0.0, 1.0)); }

float BoxDistance(vec2 point, vec2 halfSize, float radius) {
  vec2 corner = abs(point) - halfSize + radius;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

float PixelSize(vec2 point) { return max(length(vec4(dFdx(point), dFdy(point))) * 0.7071, 1e-6); }

vec4 Standard() {
  vec4 texel = MainTexture(vUv);
#if SHAPES || GLYPHS
  float outside = -1e6;
#if SHAPES
  outside = vStyle.x == 1.0 ? BoxDistance(vUv1, vParameters.xy, vParameters.z) : outside;
#endif
#if GLYPHS
  outside = vStyle.x == 2.0 ? (0.5 - texel.a) * vParameters.x - vParameters.z : outside;
  texel = vStyle.x == 2.0 ? vec4(1.0) : texel;
#endif
  float sharpness = 1.0 / (PixelSize(vUv1) + vStyle.w);
  float coverage = clamp(0.5 - outside * sharpness, 0.0, 1.0);
  float filled = clamp(0.5 - (outside + vParameters.w) * sharpness, 0.0, 1.0);
  vec4 color = vColor * texel * filled + vOutlineColor * (coverage - filled);
  return vStyle.w > 0.0 ? color * coverage * (3.0 - 2.0 * coverage) : color;
#else
  return vColor * texel;
#endif
}
)";

// A material's shader must likewise define `vec4 Shade()`, and may call Standard, MainTexture and
// the other functions of the library placed before it.
constexpr const char* PlainEffect = "vec4 Shade() { return Standard(); }";

// The corner radius is picked by quadrant, in the order top left, top right, bottom right, bottom
// left. Mask softness fades inwards: with a softness of 10 and tiny pixels, a point 5 inside the
// edge is about half visible. The whole colour is scaled because it is premultiplied. An additive
// style zeroes only the alpha, so blending with one minus alpha keeps all of what lies beneath.
constexpr const char* FragmentStage = R"(
void main() {
  vec4 color = Shade();
#if MASKED
  vec2 side = vMaskPosition.x < 0.0 ? uMaskRadii.xw : uMaskRadii.yz;
  float outside = BoxDistance(vMaskPosition, uMaskBox.xy, vMaskPosition.y > 0.0 ? side.x : side.y);
  float pixel = PixelSize(vMaskPosition);
  color *= clamp((0.5 * pixel - outside) / (pixel + uMaskBox.z), 0.0, 1.0);
  if (uMaskBox.w > 0.0) {
    color *= texture(uMaskTexture, uMaskUv.xy + uMaskUv.zw * (vMaskPosition / uMaskBox.xy * 0.5 + 0.5)).a;
  }
#endif
  oColor = vec4(color.rgb, color.a * vStyle.z);
}
)";

std::string Preamble(uint8_t features, const Material* material) {
  constexpr std::pair<const char*, Batch::Feature> Switches[] = {{"SHAPES", Batch::Shapes},
                                                                 {"GLYPHS", Batch::Glyphs},
                                                                 {"ONE_TEXTURE", Batch::OneTexture},
                                                                 {"MANY_TEXTURES", Batch::ManyTextures},
                                                                 {"MASKED", Batch::Masked}};
  // The version line must come first in GLSL ES. Every switch is defined as 0 or 1, since `#if` on
  // an undefined name is an error there. Keywords are defined only when the material has them, so
  // a shader has to test them with `#ifdef`.
  std::string text = "#version 300 es\n";
  for (const auto& [name, feature] : Switches)
    text += std::string("#define ") + name + (features & feature ? " 1\n" : " 0\n");
  if (material) {
    for (const std::string& keyword : material->Keywords()) text += "#define " + keyword + " 1\n";
  }
  return text;
}

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  // Compile status is not checked here, because a stage that failed makes linking fail, and the
  // constructor then reports this text. The log is cut to fit the buffer.
  char log[1024] = {};
  glGetShaderInfoLog(stage, sizeof log, nullptr, log);
  glAttachShader(program, stage);
  // Only marks the stage for deletion while it is attached; it goes when the program does.
  glDeleteShader(stage);
  return log;
}

}  // namespace

Program::Program(uint8_t features, const Material* material) : _handle(glCreateProgram()) {
  const Shader* shader = material ? material->GetShader() : nullptr;
  const std::string preamble = Preamble(features, material);
  std::string log = AttachStage(_handle, GL_VERTEX_SHADER, preamble + "#define VARYING out" + Varyings + VertexStage);
  // The `#line` directive makes the compiler count from the start of the effect's own text, so its
  // messages point at the right line of a custom shader.
  log += AttachStage(_handle, GL_FRAGMENT_SHADER,
                     preamble + "#define VARYING in" + Varyings + FragmentLibrary + "#line 1\n" +
                         (shader ? shader->Source() : PlainEffect) + FragmentStage);
  glLinkProgram(_handle);

  GLint linked = 0;
  glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
  if (!linked) {
    // A constructor that throws runs no destructor, so the handle has to be released here.
    glDeleteProgram(_handle);
    throw InvalidOperationError("The shader '" + (shader ? shader->Name() : "standard") + "' does not compile: " + log);
  }

  GLint count = 0;
  glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
  // Linkers drop uniforms that the chosen switches leave unused, so this list differs between
  // variants. Set skips a name that is not in it, which lets callers set the same values on every
  // variant.
  for (GLint index = 0; index < count; ++index) {
    char name[128];
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_handle, index, sizeof name, nullptr, &length, &type, name);
    _uniforms.push_back({name, glGetUniformLocation(_handle, name), type});
  }
}

void Program::Use() const { glUseProgram(_handle); }

// The pointer leads into the program's own list; null means that the program has no such active
// uniform.
const Program::Uniform* Program::Find(std::string_view name) const {
  const auto found = std::ranges::find(_uniforms, name, &Uniform::Name);
  return found == _uniforms.end() ? nullptr : &*found;
}

void Program::Set(std::string_view name, Vector4 value) const {
  const Uniform* uniform = Find(name);
  if (!uniform) return;
  // The uniform's declared type decides how many components are sent; a vec2 takes x and y and
  // ignores the rest. The default serves integers, booleans and samplers, rounding so that 2.9999
  // becomes 3.
  switch (uniform->Type) {
    case GL_FLOAT: return glUniform1f(uniform->Location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(uniform->Location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(uniform->Location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(uniform->Location, value.x, value.y, value.z, value.w);
    default: return glUniform1i(uniform->Location, static_cast<GLint>(std::lround(value.x)));
  }
}

void Program::Set(std::string_view name, const Matrix4& value) const {
  // Sent without transposing, as GL expects columns one after another; this relies on the matrix
  // storing its columns without gaps.
  if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->Location, 1, GL_FALSE, &value.columns[0].x);
}

}  // namespace Engine
