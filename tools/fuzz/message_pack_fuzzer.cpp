#include <algorithm>
#include <cstdlib>

#include "engine/rpc/hub_message.h"
#include "engine/serialization/message_pack.h"
#include "tests/engine/serialization/sample_records.h"

using namespace Engine;
using Sample = Ref<Samples::Everything>;

namespace {

template <class Read>
bool Accepts(Read read) {
  try {
    read();
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace

/// Any input is either refused with an error or read as a value that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Accepts([&] { HubMessage::Read({data, size}); });
  Sample value;
  if (!Accepts([&] { value = MessagePack::Deserialize<Sample>({data, size}); })) return 0;
  const Sample copy = MessagePack::Deserialize<Sample>(MessagePack::Serialize(value));
  if (MessagePack::SerializePlain(copy) != MessagePack::SerializePlain(value)) std::abort();
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(unsigned char* data, std::size_t size, std::size_t maxSize);

/// Now and then starts over from a whole record, plain or framed, which blind mutation would take long to find.
extern "C" std::size_t LLVMFuzzerCustomMutator(unsigned char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  static const Bytes starts[] = {MessagePack::SerializePlain(Samples::Filled()),
                                 MessagePack::Serialize(Samples::Filled())};
  if (const unsigned choice = seed % 64; choice < 2 && starts[choice].size() <= maxSize) {
    size = starts[choice].size();
    std::copy_n(starts[choice].Data(), size, data);
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
