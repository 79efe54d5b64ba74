#pragma once

#include "engine/serialization/message_pack.h"

// What the MessagePack and JSON codecs share.

namespace Engine::Detail {

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}

template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

/// `Schema::Insert` with a lambda.
template <class Fill>
bool Insert(const Schema& type, void* collection, Fill fill) {
  return type.Insert(collection, [](void* context, void* item) { As<Fill>(context)(item); }, &fill);
}

/// Stops hostile input, and records that refer to themselves, from overflowing the stack.
class NestingGuard {
 public:
  explicit NestingGuard(int& depth) : _depth(depth) {
    if (++_depth > MaxDepth) throw FormatError("Records are nested too deeply.");
  }
  ~NestingGuard() { --_depth; }

 private:
  static constexpr int MaxDepth = 64;
  int& _depth;
};

/// Runs `work`, turning whatever it throws into one error that names the type.
template <class Work>
void NamingFailures(const char* verb, const Schema& type, Work work) {
  try {
    work();
  } catch (const std::exception& cause) {
    throw SerializationError(std::string("Failed to ") + verb + " " + type.Name() + " value. " + cause.what());
  }
}

}  // namespace Engine::Detail
