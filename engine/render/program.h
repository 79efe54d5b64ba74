#pragma once

#include <string>
#include <vector>

#include "engine/math/matrix.h"

namespace Engine {

class Material;

/// The standard shader, compiled for one set of batch features and one material's effect.
class Program {
 public:
  /// Throws InvalidOperationError with the compiler's message.
  Program(uint8_t features, const Material* material);

  void Use() const;
  /// These ignore a name that the program does not use. A vector is cut down to the uniform's type.
  void Set(std::string_view name, Vector4 value) const;
  void Set(std::string_view name, const Matrix4& value) const;

  /// An input that the compiler kept.
  struct Uniform {
    std::string Name;
    int Location;
    unsigned Type;
  };
  const std::vector<Uniform>& Uniforms() const { return _uniforms; }

 private:
  const Uniform* Find(std::string_view name) const;

  unsigned _handle;
  std::vector<Uniform> _uniforms;
};

}  // namespace Engine
