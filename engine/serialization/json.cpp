/*
 * Converts values described by a `Schema` to JSON text and back. `Encoder` builds a JSON tree by
 * recursing over the shape of the type; `Decoder` walks a parsed tree and stores each part in
 * place, at addresses that the schema supplies. Values travel as untyped pointers, so the schema
 * must match the real type of the object. Each call has its own encoder or decoder, which keeps
 * nesting depth and error path separate between documents.
 */
#include "engine/serialization/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/serialization/walk.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;
using Shape = Schema::Shape;
using Detail::As;

bool HasNameableKeys(const Schema& map) {
  // JSON object names are texts, so just these keys can serve as names. A map from 7 to "a"
  // becomes {"7": "a"}; with other keys, such as times, it becomes an array of [key, value] pairs.
  const Shape key = map.Item->Parts[0]->Kind;
  return key == Shape::Integer || key == Shape::Text || key == Shape::NullableText;
}

class Encoder {
 public:
  Json Write(const Schema& type, const void* value) {
    switch (type.Kind) {
      case Shape::Bool: return As<bool>(value);
      case Shape::Integer:
        if (type.IsSigned) return type.LoadInteger(value);
        // Without the cast, an unsigned value above the signed 64-bit range would be written as
        // negative: 18446744073709551615 would come out as -1.
        return static_cast<std::uint64_t>(type.LoadInteger(value));
      case Shape::Float: return WriteReal(As<float>(value));
      case Shape::Double: return WriteReal(As<double>(value));
      case Shape::Text: return As<std::string>(value);
      case Shape::NullableText:
        // Absent and empty stay distinct: null for the one, "" for the other.
        return As<NullableString>(value).IsAbsent() ? Json() : Json(As<NullableString>(value).substr());
      case Shape::Binary: return As<Bytes>(value).IsAbsent() ? Json() : Json(ToBase64(As<Bytes>(value)));
      case Shape::Time: {
        const DateTime time = As<DateTime>(value);
        // Whole seconds take the shorter format; others need the one that keeps the fraction.
        return time.ToString(time.Ticks() % TimeSpan::TicksPerSecond == 0 ? "s" : "o");
      }
      case Shape::Duration: return As<TimeSpan>(value).ToString();
      case Shape::Optional: return type.Count(value) < 0 ? Json() : Write(*type.Item, type.Items(value));
      case Shape::List:
      case Shape::Set:
      case Shape::Map: return WriteCollection(type, value);
      case Shape::Tuple: return WriteTuple(type, value);
      case Shape::ValueRecord: return WriteMembers(type.Record(), value);
      case Shape::ClassRecord: break;
    }
    // The value of a class record is a reference, so what gets written is the object behind it, or
    // null when there is none.
    return WriteObject(type.Record(), As<RefBase>(value).Untyped());
  }

 private:
  /// Goes through the shortest text so that 0.1f is written as 0.1. JSON has no number for NaN or infinity.
  template <class Real>
  static Json WriteReal(Real value) {
    const std::string text = ToString(value);
    return std::isfinite(value) ? Json(*TryParseDouble(text)) : Json(text);
  }

  Json WriteCollection(const Schema& type, const void* value) {
    const int count = type.Count(value);
    // A negative count means that the collection itself is absent, which gives null; an empty one
    // gives {} or [].
    if (count < 0) return {};
    const bool asObject = type.Kind == Shape::Map && HasNameableKeys(type);
    Json json = asObject ? Json::object() : Json::array();
    for (int i = 0; i < count; ++i) {
      // A map's item is a tuple, so here it arrives as a two-element array, which the object form
      // takes apart again.
      Json item = Write(*type.Item, type.ItemAt(type.Items(value), i));
      if (asObject) {
        // The keys are known to be distinct, which spares the object's linear search.
        json.get_ref<Json::object_t&>().emplace_back(item[0].is_string() ? item[0].get<std::string>() : item[0].dump(),
                                                     std::move(item[1]));
      } else {
        json.push_back(std::move(item));
      }
    }
    return json;
  }

  Json WriteTuple(const Schema& type, const void* tuple) {
    Json json = Json::array();
    for (int i = 0; i < type.PartCount; ++i)
      json.push_back(Write(*type.Parts[i], type.Part(const_cast<void*>(tuple), i)));
    return json;
  }

  Json WriteObject(const RecordInfo& record, const RefCounted* object) {
    if (!object) return {};
    if (!record.IsUnion()) return WriteMembers(record, object);
    const RecordInfo::UnionCase* unionCase = record.FindCase(*object);
    // A union is written as [kind, members], so that the reader knows which record to create. An
    // object that fits no case becomes null.
    return unionCase ? Json::array({unionCase->Kind, WriteMembers(unionCase->Record(), object)}) : Json();
  }

  Json WriteMembers(const RecordInfo& record, const void* address) {
    // Lists and tuples add nothing to this depth by themselves; it is records within records that
    // count.
    const Detail::NestingGuard nesting(_depth);
    // Must come before the members are read, since the hook receives a mutable address and may
    // update them. Writing can therefore change the object.
    if (record.BeforeWrite) record.BeforeWrite(const_cast<void*>(address));
    Json json = Json::object();
    for (const RecordMember& member : record.Members) {
      if (!member.Type) continue;
      member.WithValue(address, [&](const void* value) { json[member.Name] = Write(*member.Type, value); });
    }
    return json;
  }

  int _depth = 0;
};

class Decoder {
 public:
  explicit Decoder(JsonSerializer::UnknownMembers unknown) : _unknown(unknown) {}

  void ReadDocument(const Schema& type, void* value, const Json& json) {
    try {
      // Failures of the JSON library, such as a wrong value type, are caught here as well and gain
      // the path, as in "At /items/2/name: Expected a text."
      Read(type, value, json);
    } catch (const std::exception& cause) {
      throw FormatError(Format("At /{0}: {1}", Join("/", _path), cause.what()));
    }
  }

 private:
  static void Require(bool condition, const char* expected) {
    if (!condition) throw FormatError(Format("Expected {0}.", expected));
  }

  static const std::string& TextOf(const Json& json) {
    Require(json.is_string(), "a text");
    return json.get_ref<const std::string&>();
  }

  template <class T>
  static T Parsed(std::optional<T> value, const Json& json, const std::string& what) {
    if (!value) throw FormatError(Format("{0} is not a valid {1}.", json.dump(), what));
    return *value;
  }

  static double RealOf(const Json& json) {
    // Accepts texts too, because `WriteReal` writes values that are not finite as texts.
    return json.is_string() ? Parsed(TryParseDouble(TextOf(json)), json, "number") : json.get<double>();
  }

  static void ReadInteger(const Schema& type, void* value, const Json& json) {
    // Comes first because values above the signed 64-bit range would not survive the `long long`
    // below.
    if (json.is_number_unsigned()) return type.StoreInteger(value, json.get<std::uint64_t>(), false);
    Require(json.is_number_integer() || json.is_string(), "an integer");
    const long long number =
        json.is_string()
            ? Parsed(type.Enum ? type.Enum().Parse(TextOf(json)) : TryParseLong(TextOf(json)), json, type.Name())
            : json.get<long long>();
    // -1 and 18446744073709551615 have the same 64 bits, so the flag tells `StoreInteger` which
    // one was meant.
    type.StoreInteger(value, static_cast<std::uint64_t>(number), number < 0);
  }

  void Read(const Schema& type, void* value, const Json& json) {
    // Tested before the shape, so the cases below need not handle null for types that may be
    // absent. For other types null goes on and is judged like any wrong value.
    if (json.is_null() && type.MayBeAbsent()) return type.Reset(value);
    switch (type.Kind) {
      case Shape::Bool: As<bool>(value) = json.get<bool>(); break;
      case Shape::Integer: return ReadInteger(type, value, json);
      case Shape::Float: As<float>(value) = static_cast<float>(RealOf(json)); break;
      case Shape::Double: As<double>(value) = RealOf(json); break;
      case Shape::Text: As<std::string>(value) = TextOf(json); break;
      case Shape::NullableText: As<NullableString>(value) = TextOf(json); break;
      case Shape::Binary: As<Bytes>(value) = FromBase64(TextOf(json)); break;
      case Shape::Time: As<DateTime>(value) = DateTime::Parse(TextOf(json)); break;
      case Shape::Duration: As<TimeSpan>(value) = Parsed(TimeSpan::TryParse(TextOf(json)), json, "time span"); break;
      case Shape::Optional: return Read(*type.Item, type.Prepare(value, 1), json);
      case Shape::List:
      case Shape::Set: return ReadSequence(type, value, json);
      case Shape::Map: return ReadMap(type, value, json);
      case Shape::Tuple:
        Require(json.is_array() && std::ssize(json) == type.PartCount, "an array with one item for each part");
        for (int i = 0; i < type.PartCount; ++i)
          ReadAt(std::to_string(i), *type.Parts[i], type.Part(value, i), json[i]);
        break;
      case Shape::ValueRecord: return ReadMembers(type.Record(), value, json);
      case Shape::ClassRecord: return ReadObject(type.Record(), As<RefBase>(value), json);
    }
  }

  /// A failure leaves the path pointing at the offending value.
  void ReadAt(std::string step, const Schema& type, void* value, const Json& json) {
    _path.Add(std::move(step));
    Read(type, value, json);
    // Deliberately not done by a destructor: an exception skips it, and `ReadDocument` still finds
    // the full path.
    _path.RemoveLast();
  }

  void ReadSequence(const Schema& type, void* value, const Json& json) {
    Require(json.is_array(), "an array");
    const int count = static_cast<int>(json.size());
    void* items = type.Prepare(value, count);
    for (int i = 0; i < count; ++i) {
      const auto fill = [&](void* item) { ReadAt(std::to_string(i), *type.Item, item, json[i]); };
      // List items already have their places after `Prepare`. Items of sets and maps are filled
      // first and then inserted, as their position depends on the content. A repeated item is
      // dropped from a set but is an error in a map.
      if (type.Kind == Shape::List) {
        fill(type.ItemAt(items, i));
      } else if (!Detail::Insert(type, value, fill) && type.Kind == Shape::Map) {
        throw FormatError("The key " + json[i][0].dump() + " occurs twice.");
      }
    }
  }

  void ReadMap(const Schema& type, void* value, const Json& json) {
    // An array here holds the [key, value] pairs that `WriteCollection` uses for keys that cannot
    // be names.
    if (!json.is_object()) return ReadSequence(type, value, json);
    type.Prepare(value, static_cast<int>(json.size()));
    for (const auto& [key, item] : json.items()) {
      const bool isNew = Detail::Insert(type, value, [&](void* entry) {
        // The name is wrapped as a JSON text and read like any value, so "7" reaches an integer
        // key through the text branch of `ReadInteger`.
        ReadAt(key, *type.Item->Parts[0], type.Item->Part(entry, 0), key);
        ReadAt(key, *type.Item->Parts[1], type.Item->Part(entry, 1), item);
      });
      if (!isNew) throw FormatError("The key " + key + " occurs twice.");
    }
  }

  void ReadObject(const RecordInfo& record, RefBase& reference, const Json& json) {
    if (!record.IsUnion()) return ReadMembers(record, record.CreateIn(reference), json);
    Require(json.is_array() && json.size() == 2, "a kind and a record");
    // Clearing first means that an unknown kind leaves null, not the previous object. Such a kind
    // is not an error.
    reference.Reset();
    if (const auto* unionCase = record.FindCase(json[0].get<int>()))
      ReadObject(unionCase->Record(), reference, json[1]);
  }

  void ReadMembers(const RecordInfo& record, void* address, const Json& json) {
    const Detail::NestingGuard nesting(_depth);
    Require(json.is_object(), "an object");
    // Goes by what the JSON contains, so a member that it does not mention keeps the value it had.
    for (const auto& [name, item] : json.items()) {
      if (const RecordMember* member = record.FindMember(name)) {
        ReadAt(name, *member->Type, member->In(address), item);
      } else if (_unknown == JsonSerializer::UnknownMembers::Reject) {
        throw FormatError(Format("{0} has no member {1}.", record.Name, name));
      }
    }
    // Runs once all members are in, so the hook may rely on them. Nested records have had theirs
    // by then.
    if (record.AfterRead) record.AfterRead(address);
  }

  JsonSerializer::UnknownMembers _unknown;
  Array<std::string> _path;
  int _depth = 0;
};

}  // namespace

std::string JsonSerializer::Write(const Schema& type, const void* value, bool indented) {
  std::string text;
  Detail::NamingFailures("serialize", type, [&] {
    // The indent of -1 puts everything on one line. Characters beyond ASCII are written as they
    // are, and invalid UTF-8 is replaced where the library would otherwise throw.
    text = Encoder().Write(type, value).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
  });
  return text;
}

void JsonSerializer::Read(const Schema& type, void* value, std::string_view text, UnknownMembers unknown) {
  // Parsing takes place inside the lambda, so `NamingFailures` covers syntax errors too. They get
  // no path, since they occur before `ReadDocument` starts.
  Detail::NamingFailures("deserialize", type, [&] { Decoder(unknown).ReadDocument(type, value, Json::parse(text)); });
}

}  // namespace Engine
