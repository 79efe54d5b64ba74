/*
 * Turns a record's member list into the descriptor that codecs walk, and supplies lookups over
 * descriptors and width-independent integer access. Registration stores only a describe function;
 * calling it runs a RecordBuilder over the members of a sample record. Members and their
 * stringized names arrive separately, so each Add overload consumes exactly one name to keep the
 * two in step. Position in the member array is the key, which is why gaps occupy entries too.
 */
#include "engine/serialization/schema.h"

#include <cstring>

#include "engine/core/type_name.h"
#include "engine/serialization/record_definition.h"

namespace Engine {
namespace {

// A function-local static exists by its first use, so registrations in other source files work
// whatever order their static initializers run in.
Array<const RecordInfo& (*)()>& Registry() {
  static Array<const RecordInfo& (*)()> registry;
  return registry;
}

template <class Stored>
std::int64_t Load(const void* value) {
  // Copying bytes lets an enumeration be read as an integer of its width without breaking aliasing
  // rules. The cast then extends by sign: byte 0xFF gives -1 as int8_t but 255 as uint8_t.
  Stored stored;
  std::memcpy(&stored, value, sizeof stored);
  return static_cast<std::int64_t>(stored);
}

template <class Stored>
void Store(void* value, std::uint64_t bits) {
  const auto stored = static_cast<Stored>(bits);
  std::memcpy(value, &stored, sizeof stored);
}

}  // namespace

std::int64_t Schema::LoadInteger(const void* value) const {
  switch (Size) {
    case 1: return IsSigned ? Load<std::int8_t>(value) : Load<std::uint8_t>(value);
    case 2: return IsSigned ? Load<std::int16_t>(value) : Load<std::uint16_t>(value);
    case 4: return IsSigned ? Load<std::int32_t>(value) : Load<std::uint32_t>(value);
    default: return Load<std::int64_t>(value);
  }
}

void Schema::StoreInteger(void* value, std::uint64_t bits, bool negative) const {
  // For one byte this is 127 when signed and 255 when unsigned. A negative number is tested by its
  // complement: -128 gives 127 and fits, -129 gives 128 and throws.
  const std::uint64_t largest = ~std::uint64_t{0} >> (64 - Size * 8 + (IsSigned ? 1 : 0));
  if (negative ? !IsSigned || ~bits > largest : bits > largest) {
    throw OutOfRangeError("Arithmetic operation resulted in an overflow.");
  }
  // Unsigned types serve signed fields as well, since keeping the low bytes preserves two's
  // complement.
  switch (Size) {
    case 1: return Store<std::uint8_t>(value, bits);
    case 2: return Store<std::uint16_t>(value, bits);
    case 4: return Store<std::uint32_t>(value, bits);
    default: return Store<std::uint64_t>(value, bits);
  }
}

std::string Schema::Name() const {
  switch (Kind) {
    case Shape::Bool: return "bool";
    case Shape::Integer: return Enum ? Enum().Name() : (IsSigned ? "int" : "uint") + std::to_string(Size * 8);
    case Shape::Float: return "float32";
    case Shape::Double: return "float64";
    case Shape::Text:
    case Shape::NullableText: return "string";
    case Shape::Binary: return "bytes";
    case Shape::Time: return "DateTime";
    case Shape::Duration: return "TimeSpan";
    case Shape::Optional: return Item->Name() + "?";
    case Shape::List: return Item->Name() + "[]";
    case Shape::Set: return "Set(" + Item->Name() + ")";
    // The item is a tuple that brings its own parentheses, giving "Map(string, int32)".
    case Shape::Map: return "Map" + Item->Name();
    case Shape::Tuple:
      return "(" + Join(", ", Range(0, PartCount).Select([this](int index) { return Parts[index]->Name(); })) + ")";
    case Shape::ValueRecord:
    case Shape::ClassRecord: break;
  }
  return Record().FullName;
}

Array<const RecordInfo*> RecordInfo::All() {
  return Registry().Select([](auto describe) { return &describe(); });
}

const RecordInfo* RecordInfo::Find(std::string_view name) {
  const Array<const RecordInfo*> all = All();
  // A full name wins over a simple one; among records sharing a simple name, the first registered
  // is returned.
  const RecordInfo* exact = all.FirstOrDefault([name](const RecordInfo* info) { return info->FullName == name; });
  return exact ? exact : all.FirstOrDefault([name](const RecordInfo* info) { return info->Name == name; });
}

const RecordMember* RecordInfo::FindMember(std::string_view name) const {
  // Gaps have no type and an empty name, so the type test keeps an empty name from matching one.
  return Members.Find([name](const RecordMember& member) { return member.Type && member.Name == name; });
}

const RecordInfo::UnionCase* RecordInfo::FindCase(int kind) const {
  return Cases.Find([kind](const UnionCase& candidate) { return candidate.Kind == kind; });
}

const RecordInfo::UnionCase* RecordInfo::FindCase(const RefCounted& object) const {
  // Types must match exactly; an object of a class derived from a listed record does not find that
  // record's case.
  return Cases.Find([&](const UnionCase& candidate) { return *candidate.Record().Type == typeid(object); });
}

void* RecordInfo::CreateIn(RefBase& reference) const {
  if (!Create) throw InvalidOperationError(FullName + " is abstract.");
  auto* object = static_cast<RefCounted*>(Create());
  reference.Assign(object);
  // Drops the reference that came with creation, leaving `reference` as the owner. Doing this
  // before Assign would destroy the object.
  object->RemoveReference();
  return object;
}

namespace Detail {

void ResetReference(void* reference) { static_cast<RefBase*>(reference)->Reset(); }

RecordRegistration::RecordRegistration(const RecordInfo& (*describe)()) { Registry().Add(describe); }

// Descriptors are never destroyed: other threads may still be decoding while the program exits.
RecordBuilder::RecordBuilder(const std::type_info& type, const char* fullName,
                             std::initializer_list<RecordInfo::UnionCase> cases)
    : _info(*new RecordInfo) {
  _info.Type = &type;
  // "Shared::Objects::Card" becomes "Shared.Objects.Card", whose last part is the simple name.
  _info.FullName = fullName ? fullName : Replace(Replace(Demangle(type), "(anonymous namespace)::", ""), "::", ".");
  _info.Name = Split(_info.FullName, '.').Last();
  _info.Cases = cases;
}

void RecordBuilder::Add(const RecordListItems::GapItem&) {
  TakeName();
  _info.Members.Add({});
}

void RecordBuilder::Add(RecordListItems::AtKey& item) {
  TakeName();
  if (item.Key < _info.Members.Count()) throw ArgumentError("The keys of " + _info.FullName + " do not ascend.");
  // With keys 0 to 2 listed, AtKey(10) adds gaps 3 to 9, so the next member lands at index 10.
  _info.Members.Resize(item.Key);
}

RecordMember& RecordBuilder::AddMember(const void* field, const Schema& type) {
  // The offset counts from the sample's address, which for a class record is its RefCounted part,
  // matching the addresses later passed in.
  return _info.Members.Add({TakeName(), &type, static_cast<const char*>(field) - _sample});
}

/// An item is named by its last identifier, which for `Getter(_ids, &Request::Ids)` is the getter.
std::string RecordBuilder::TakeName() {
  std::size_t end = 0;
  // Commas inside parentheses do not end an item, so `Getter(_ids, &Request::Ids)` stays whole.
  for (int depth = 0; end < _names.size() && (depth > 0 || _names[end] != ','); ++end) {
    depth += (_names[end] == '(') - (_names[end] == ')');
  }
  std::string_view item = _names.substr(0, end);
  _names.remove_prefix(std::min(end + 1, _names.size()));
  item = item.substr(0, item.find_last_not_of(" )") + 1);
  // With no separator, find_last_of returns npos, and adding 1 wraps to 0, keeping the whole item.
  return std::string(item.substr(item.find_last_of(" :>&") + 1));
}

}  // namespace Detail
}  // namespace Engine
