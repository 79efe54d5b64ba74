/*
 * Reads and writes hub messages as MessagePack arrays, whose length alone tells a broadcast (2)
 * from a call or answer (3) and a failure (4).
 */
#include "engine/rpc/hub_message.h"

#include "engine/serialization/message_pack_io.h"

namespace Engine {

// [method, payload], [message, method, payload] or [message, status, detail, error text].
HubMessage HubMessage::Read(ByteSpan bytes) {
  MessagePackReader reader(bytes);
  const int count = reader.ReadArrayHeader();
  if (count < 2 || count > 4) throw FormatError("A hub message has two to four elements.");
  HubMessage message;
  if (count > 2) message.MessageId = reader.ReadInt32();
  if (count == 4) {
    const int status = reader.ReadInt32();
    // Read into a local first, because the order in which arguments are evaluated is unspecified
    // and the two texts could swap.
    const NullableString detail = reader.ReadOptionalText();
    message.Failure.emplace(status, detail, reader.ReadOptionalText());
  } else {
    message.MethodId = reader.ReadInt32();
    message.Payload = reader.Rest();
  }
  return message;
}

Bytes HubMessage::Write() const {
  MessagePackWriter writer;
  // A failure needs a MessageId too, or fewer elements would follow than the header announces.
  writer.WriteArrayHeader(Failure ? 4 : MessageId ? 3 : 2);
  if (MessageId) writer.WriteInteger(*MessageId);
  if (Failure) {
    writer.WriteInteger(Failure->StatusCode());
    writer.WriteText(Failure->Detail());
    writer.WriteNil();
  } else {
    writer.WriteInteger(MethodId);
    writer.WriteRaw(Payload);
  }
  return writer.ToBytes();
}

}  // namespace Engine
