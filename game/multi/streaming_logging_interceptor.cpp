/*
 * Turns the traffic of a hub connection into log lines while passing it on unchanged. A call is
 * logged before it goes to the wrapped connection, and its answer once that has arrived. Both go
 * through one filter by method name, then through a decoder that needs no knowledge of the
 * argument types, since MessagePack marks each value with its kind.
 */
#include "game/multi/streaming_logging_interceptor.h"

#include "engine/serialization/json.h"
#include "engine/serialization/lz4_framing.h"
#include "engine/serialization/message_pack_io.h"

namespace Game {
namespace {

const Array<std::string_view> IgnoredMethods = {"SendLiveInfoAsync", "OnReceiveLiveInfo", "PingAsync"};
/// Their arguments are a room's key and a ticket to it, which no log keeps.
const Array<std::string_view> SecretArguments = {"JoinPublicRoomAsync", "CreatePrivateRoomAsync",
                                                 "JoinPrivateRoomAsync"};
constexpr int MaxDepth = 32;

// Reads one value and leaves the reader just behind it, so that nested calls find the next element
// in place. Arrays and maps at depth 32 are skipped and shown as "...", which bounds the
// recursion.
std::string ToJson(MessagePackReader& reader, int depth = 0) {
  const auto isOneOf = [code = reader.Rest().empty() ? 0U : reader.Rest()[0]](unsigned first, unsigned last) {
    return first <= code && code <= last;
  };
  const auto next = [&] { return ToJson(reader, depth + 1); };
  const auto member = [&](int) {
    // The key is read in a statement of its own, as C++ does not fix which side of a + is
    // evaluated first. JSON wants text as keys, so a key of 5 is quoted to "5".
    const std::string key = next();
    return (key.starts_with('"') ? key : JsonSerializer::Serialize(key)) + ":" + next();
  };

  if (reader.TryReadNil()) return "null";
  if (depth < MaxDepth && reader.NextIsArray()) {
    return "[" + Join(",", Array<std::string>::Generate(reader.ReadArrayHeader(), [&](int) { return next(); })) + "]";
  }
  // The ranges are MessagePack's codes for maps, texts, flags, fractions and whole numbers.
  if (depth < MaxDepth && (isOneOf(0x80, 0x8F) || isOneOf(0xDE, 0xDF))) {
    return "{" + Join(",", Array<std::string>::Generate(reader.ReadMapHeader(), member)) + "}";
  }
  if (isOneOf(0xA0, 0xBF) || isOneOf(0xD9, 0xDB)) return JsonSerializer::Serialize(std::string(reader.ReadText()));
  if (isOneOf(0xC2, 0xC3)) return reader.ReadBool() ? "true" : "false";
  if (isOneOf(0xCA, 0xCB)) return JsonSerializer::Serialize(reader.ReadDouble());
  if (isOneOf(0x00, 0x7F) || isOneOf(0xCC, 0xD3) || isOneOf(0xE0, 0xFF)) {
    const auto [bits, isNegative] = reader.ReadInteger();
    return isNegative ? std::to_string(static_cast<std::int64_t>(bits)) : std::to_string(bits);
  }
  // Whatever is left has no text form here, but must still be passed over, or its siblings would
  // be read from the wrong byte.
  reader.Skip();
  return "\"...\"";
}

}  // namespace

Task<Bytes> StreamingLoggingInterceptor::InvokeAsync(const char* operation, OperationMark mark, Bytes request) {
  Log(_logWriter, "SEND", operation, request);
  const Task<Bytes> answer = _connection->InvokeAsync(operation, mark, std::move(request));
  // The callback holds its own copy of the writer, so it does not depend on this interceptor still
  // existing.
  answer.Then([writer = _logWriter, operation, answer] {
    if (writer && answer.IsSucceeded()) Log(writer, "RECEIVE", operation, answer.Result());
  });
  return answer;
}

void StreamingLoggingInterceptor::Log(const LogWriter& writer, std::string_view direction, std::string_view name,
                                      ByteSpan payload) {
  if (!writer || IgnoredMethods.Contains(name)) return;
  if (direction == "SEND" && SecretArguments.Contains(name))
    return writer(Format("[{0}]{1}: \"...\"", direction, name));
  // The expanded bytes must outlive the reader, which only views them.
  const std::optional<Bytes> expanded = TryExpandBlocks(payload);
  MessagePackReader reader(expanded ? ByteSpan(*expanded) : payload);
  writer(Format("[{0}]{1}: {2}", direction, name, ToJson(reader)));
}

}  // namespace Game
