/*
 * Converts message bytes and call headers between the engine's types and gRPC's.
 */
#pragma once

#include <grpcpp/support/byte_buffer.h>

#include "engine/rpc/rpc_message.h"

namespace Engine::Detail {

inline grpc::ByteBuffer ToBuffer(const Bytes& bytes) {
  const grpc::Slice slice(bytes.Data(), bytes.size());
  return {&slice, 1};
}

inline Bytes FromBuffer(const grpc::ByteBuffer& buffer) {
  grpc::Slice slice;
  // A buffer that cannot be gathered into one slice reads as empty bytes, with no error raised.
  if (!buffer.DumpToSingleSlice(&slice).ok()) return Bytes::Empty();
  return ToBytes({reinterpret_cast<const char*>(slice.begin()), slice.size()});
}

template <class Metadata>
RpcHeaders FromMetadata(const Metadata& metadata) {
  RpcHeaders headers;
  // gRPC metadata may repeat a name; TryAdd keeps one value for it.
  for (const auto& [name, value] : metadata) headers.TryAdd({name.begin(), name.end()}, {value.begin(), value.end()});
  return headers;
}

}  // namespace Engine::Detail
