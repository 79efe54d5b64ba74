#pragma once

#include "engine/serialization/schema.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Turns records into bytes and back.
class ISerializer : public RefCounted {
 public:
  template <class T>
  Bytes Serialize(const T& value) const {
    return Write(SchemaOf<T>(), &value);
  }
  template <class T>
  T Deserialize(const Bytes& bytes) const {
    T value{};
    Read(SchemaOf<T>(), &value, bytes);
    return value;
  }

  virtual Bytes Write(const Schema& type, const void* value) const = 0;
  virtual void Read(const Schema& type, void* value, const Bytes& bytes) const = 0;
};

/// JSON in UTF-8. A member that the text lacks keeps its initial value, so a record can grow between versions.
class JsonUtilitySerializer final : public ISerializer {
 public:
  Bytes Write(const Schema& type, const void* value) const override;
  void Read(const Schema& type, void* value, const Bytes& bytes) const override;
};

}  // namespace Pumice
