/*
 * Hands records to the engine's JSON serializer, with the schema describing the untyped value and
 * bytes carrying the text.
 */
#include "pumice/serializers/serializer.h"

#include "engine/serialization/json.h"

namespace Pumice {

Bytes JsonUtilitySerializer::Write(const Schema& type, const void* value) const {
  return ToBytes(JsonSerializer::Write(type, value));
}

void JsonUtilitySerializer::Read(const Schema& type, void* value, const Bytes& bytes) const {
  JsonSerializer::Read(type, value, AsText(bytes));
}

}  // namespace Pumice
