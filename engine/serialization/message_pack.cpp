/*
 * Turns values into MessagePack and back by walking a runtime schema alongside an untyped pointer
 * to the value. The encoder and the decoder each switch on the schema's shape and call themselves
 * for items, parts and members, so both must agree on the layout of a shape. Records travel as
 * arrays in which a member's position is its key. The entry points at the end add the LZ4 framing
 * on writing, detect it on reading, and run the work inside a wrapper that names the type on
 * failure.
 */
#include "engine/serialization/message_pack.h"

#include <algorithm>

#include "engine/serialization/lz4_framing.h"
#include "engine/serialization/message_pack_io.h"
#include "engine/serialization/walk.h"

namespace Engine {
namespace {

using Shape = Schema::Shape;
using Detail::As;

class Encoder {
 public:
  MessagePackWriter Writer;

  void Write(const Schema& type, const void* value) {
    switch (type.Kind) {
      case Shape::Bool: return Writer.WriteBool(As<bool>(value));
      case Shape::Integer:
        if (type.IsSigned) return Writer.WriteInteger(type.LoadInteger(value));
        // Going through the unsigned writer keeps a 64-bit value above the signed maximum from
        // being written as a negative number.
        return Writer.WriteUnsigned(static_cast<std::uint64_t>(type.LoadInteger(value)));
      case Shape::Float: return Writer.WriteFloat(As<float>(value));
      case Shape::Double: return Writer.WriteDouble(As<double>(value));
      case Shape::Text: return Writer.WriteText(As<std::string>(value));
      case Shape::NullableText: return Writer.WriteOptionalText(As<NullableString>(value));
      case Shape::Binary: return As<Bytes>(value).IsAbsent() ? Writer.WriteNil() : Writer.WriteBinary(As<Bytes>(value));
      case Shape::Time: return Writer.WriteTime(As<DateTime>(value));
      case Shape::Duration: return Writer.WriteInteger(As<TimeSpan>(value).Ticks());
      case Shape::Optional: return type.Count(value) < 0 ? Writer.WriteNil() : Write(*type.Item, type.Items(value));
      case Shape::List:
      case Shape::Set:
      case Shape::Map: return WriteCollection(type, value);
      case Shape::Tuple: Writer.WriteArrayHeader(type.PartCount); return WriteParts(type, value);
      case Shape::ValueRecord: return WriteMembers(type.Record(), value);
      case Shape::ClassRecord: return WriteObject(type.Record(), As<RefBase>(value).Untyped());
    }
  }

 private:
  // A negative count marks an absent collection and becomes nil, while an empty one becomes a
  // header of zero, so the two stay distinct on the wire.
  void WriteCollection(const Schema& type, const void* value) {
    const int count = type.Count(value);
    if (count < 0) return Writer.WriteNil();
    const bool isMap = type.Kind == Shape::Map;
    isMap ? Writer.WriteMapHeader(count) : Writer.WriteArrayHeader(count);
    const void* items = type.Items(value);
    for (int i = 0; i < count; ++i) {
      // A map entry is a tuple without its own array header, since the map header already implies
      // a key and a value per entry: two entries give the header 2, then key, value, key, value.
      isMap ? WriteParts(*type.Item, type.ItemAt(items, i)) : Write(*type.Item, type.ItemAt(items, i));
    }
  }

  void WriteParts(const Schema& type, const void* tuple) {
    for (int i = 0; i < type.PartCount; ++i) Write(*type.Parts[i], type.Part(const_cast<void*>(tuple), i));
  }

  // A null reference becomes nil. A union becomes a two-element array of kind and record, with the
  // case found from the object itself; an object that matches no case is written as nil.
  void WriteObject(const RecordInfo& record, const RefCounted* object) {
    if (!object) return Writer.WriteNil();
    if (!record.IsUnion()) return WriteMembers(record, object);
    const RecordInfo::UnionCase* unionCase = record.FindCase(*object);
    if (!unionCase) return Writer.WriteNil();
    Writer.WriteArrayHeader(2);
    // The kind takes the full four-byte form even when it is small; the decoder reads it with
    // ReadInt32, which accepts the shorter forms too.
    Writer.WriteCode(PackCode::Int32, static_cast<std::uint32_t>(unionCase->Kind), 4);
    WriteMembers(unionCase->Record(), object);
  }

  void WriteMembers(const RecordInfo& record, const void* address) {
    const Detail::NestingGuard nesting(_depth);
    // The hook runs before the members are visited, so what it changes in the record is what gets
    // written. It takes a mutable address, hence the cast.
    if (record.BeforeWrite) record.BeforeWrite(const_cast<void*>(address));
    Writer.WriteArrayHeader(record.Members.Count());
    for (const RecordMember& member : record.Members) {
      if (member.Type) {
        member.WithValue(address, [&](const void* value) { Write(*member.Type, value); });
      } else {
        // A key without a member still fills its slot. Leaving it out would shift the members
        // after it to wrong keys.
        Writer.WriteNil();
      }
    }
  }

  int _depth = 0;
};

class Decoder {
 public:
  explicit Decoder(ByteSpan plain) : _reader(plain) {}

  void Read(const Schema& type, void* value) {
    // Nil is consumed here only for types that may be absent. For others it stays in the input and
    // reaches the shape's own reading code below.
    if (type.MayBeAbsent() && _reader.TryReadNil()) return type.Reset(value);
    switch (type.Kind) {
      case Shape::Bool: As<bool>(value) = _reader.ReadBool(); break;
      case Shape::Integer: {
        // The sign travels beside the bits because -1 and the largest 64-bit unsigned value have
        // the same bits.
        const auto [bits, negative] = _reader.ReadInteger();
        return type.StoreInteger(value, bits, negative);
      }
      case Shape::Float: As<float>(value) = _reader.ReadFloat(); break;
      case Shape::Double: As<double>(value) = _reader.ReadDouble(); break;
      case Shape::Text: As<std::string>(value) = _reader.ReadText(); break;
      case Shape::NullableText: As<NullableString>(value) = NullableString(_reader.ReadText()); break;
      case Shape::Binary: return ReadBytes(As<Bytes>(value));
      case Shape::Time: As<DateTime>(value) = _reader.ReadTime(); break;
      case Shape::Duration: return ReadDuration(As<TimeSpan>(value));
      case Shape::Optional: return Read(*type.Item, type.Prepare(value, 1));
      case Shape::List: return ReadList(type, value);
      case Shape::Set: return ReadSet(type, value);
      case Shape::Map: return ReadMap(type, value);
      case Shape::Tuple:
        if (_reader.TryReadNil()) throw FormatError("Data is Nil, ValueTuple can not be null.");
        // A tuple needs its exact count; only ReadPack and ReadMembers accept a shorter or longer
        // array.
        if (_reader.ReadArrayHeader() != type.PartCount) throw FormatError("Invalid ValueTuple count");
        return ReadParts(type, value);
      case Shape::ValueRecord:
        if (_reader.TryReadNil()) throw FormatError("typecode is null, struct not supported");
        return ReadMembers(type.Record(), value);
      case Shape::ClassRecord: return ReadObject(type.Record(), As<RefBase>(value));
    }
  }

  // Reads call arguments leniently. With three parts, an array of two resets the third part, and
  // an array of five has its last two elements skipped.
  void ReadPack(const Schema& type, void* tuple) {
    if (_reader.TryReadNil()) throw FormatError("Data is Nil, an argument pack can not be null.");
    const int count = _reader.ReadArrayHeader();
    for (int i = 0; i < count; ++i) {
      i < type.PartCount ? Read(*type.Parts[i], type.Part(tuple, i)) : _reader.Skip();
    }
    for (int i = count; i < type.PartCount; ++i) type.Parts[i]->Reset(type.Part(tuple, i));
  }

 private:
  void ReadBytes(Bytes& bytes) {
    const ByteSpan source = _reader.ReadBinary();
    // The source is a view into the input or the expanded buffer, so the bytes are copied to
    // outlive it.
    bytes.Resize(static_cast<int>(source.size()));
    std::ranges::copy(source, bytes.Data());
  }

  void ReadDuration(TimeSpan& span) {
    std::int64_t ticks = 0;
    Read(SchemaOf<std::int64_t>(), &ticks);
    span = TimeSpan(ticks);
  }

  void ReadList(const Schema& type, void* value) {
    const int count = _reader.ReadArrayHeader();
    // ReadArrayHeader has already checked the count against the bytes left, so a short input
    // cannot request storage for billions of items.
    void* items = type.Prepare(value, count);
    for (int i = 0; i < count; ++i) Read(*type.Item, type.ItemAt(items, i));
  }

  void ReadSet(const Schema& type, void* value) {
    const int count = _reader.ReadArrayHeader();
    type.Prepare(value, count);
    // The result of Insert is ignored here, whereas ReadMap treats a refused insertion as a
    // repeated key and throws.
    for (int i = 0; i < count; ++i) Detail::Insert(type, value, [&](void* item) { Read(*type.Item, item); });
  }

  void ReadMap(const Schema& type, void* value) {
    const int count = _reader.ReadMapHeader();
    type.Prepare(value, count);
    for (int i = 0; i < count; ++i) {
      if (!Detail::Insert(type, value, [&](void* entry) { ReadParts(*type.Item, entry); })) {
        throw FormatError("A key occurs twice in a map.");
      }
    }
  }

  void ReadParts(const Schema& type, void* tuple) {
    for (int i = 0; i < type.PartCount; ++i) Read(*type.Parts[i], type.Part(tuple, i));
  }

  void ReadObject(const RecordInfo& record, RefBase& reference) {
    if (!record.IsUnion()) return ReadMembers(record, record.CreateIn(reference));
    if (_reader.ReadArrayHeader() != 2) {
      throw FormatError("Invalid Union data was detected. Type:global::" + record.FullName);
    }
    // Clearing first means that an unknown kind or a nil record leaves the reference null instead
    // of keeping the previous object.
    reference.Reset();
    const RecordInfo::UnionCase* unionCase = record.FindCase(_reader.ReadInt32());
    // The record of an unknown kind must still be consumed, or the next read would start in the
    // middle of it.
    if (!unionCase) return _reader.Skip();
    if (!_reader.TryReadNil()) ReadObject(unionCase->Record(), reference);
  }

  /// Tolerates older and newer peers: missing members become zero, and gaps and extra elements are skipped.
  void ReadMembers(const RecordInfo& record, void* address) {
    // Only records are counted here, through the same counter for the whole decode, so the guard
    // sees nesting across lists and maps as well.
    const Detail::NestingGuard nesting(_depth);
    const int count = _reader.ReadArrayHeader();
    const int known = record.Members.Count();
    const RecordMember* members = record.Members.Data();
    for (int key = 0; key < count; ++key) {
      key < known&& members[key].Type ? Read(*members[key].Type, members[key].In(address)) : _reader.Skip();
    }
    for (int key = count; key < known; ++key) {
      if (members[key].Type) members[key].Type->Reset(members[key].In(address));
    }
    // The hook runs last, when missing members have been reset too. Hooks of nested records have
    // run by then.
    if (record.AfterRead) record.AfterRead(address);
  }

  MessagePackReader _reader;
  int _depth = 0;
};

MessagePackWriter Encode(const Schema& type, const void* value) {
  Encoder encoder;
  Detail::NamingFailures("serialize", type, [&] { encoder.Write(type, value); });
  // Writer is a member of a local object, so a plain return would copy it; the move hands over the
  // buffer.
  return std::move(encoder.Writer);
}

// Picks the root types that are written without framing. An enumeration is an integer in the
// schema but is excluded, so it gets the block framing.
bool IsBareScalar(const Schema& type) {
  return type.Kind == Shape::Bool || type.Kind == Shape::Float || type.Kind == Shape::Double ||
         (type.Kind == Shape::Integer && !type.Enum);
}

}  // namespace

Bytes MessagePack::Write(const Schema& type, const void* value) {
  const MessagePackWriter plain = Encode(type, value);
  return IsBareScalar(type) ? plain.ToBytes() : CompressBlocks(plain.Written());
}

Bytes MessagePack::WritePlain(const Schema& type, const void* value) { return Encode(type, value).ToBytes(); }

void MessagePack::ReadPack(const Schema& tupleType, void* value, ByteSpan bytes) {
  Detail::NamingFailures("deserialize", tupleType, [&] {
    // The expanded buffer must outlive the decoder, which reads through a view of it. Without
    // framing the decoder reads the caller's bytes directly.
    const std::optional<Bytes> expanded = TryExpandBlocks(bytes);
    Decoder(expanded ? ByteSpan(*expanded) : bytes).ReadPack(tupleType, value);
  });
}

void MessagePack::Read(const Schema& type, void* value, ByteSpan bytes) {
  Detail::NamingFailures("deserialize", type, [&] {
    const std::optional<Bytes> expanded = TryExpandBlocks(bytes);
    Decoder(expanded ? ByteSpan(*expanded) : bytes).Read(type, value);
  });
}

}  // namespace Engine
