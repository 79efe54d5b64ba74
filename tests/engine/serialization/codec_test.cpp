/*
 * Pins the MessagePack and JSON codecs to exact bytes and texts. Most cases go through Hex, which
 * writes the plain form, and Read, which takes plain or framed input, so they can be stated and
 * compared as hex; spaces there only group the bytes. Expected failures pass through FailureOf,
 * which turns the exception into its message. The sample records supply the types, and Filled
 * supplies an object that is carried through both formats and a separate MessagePack reader.
 */
#include <gmock/gmock.h>

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
#include <sstream>

#include "engine/serialization/json.h"
#include "engine/serialization/message_pack.h"
#include "tests/engine/serialization/sample_records.h"

namespace Samples {
namespace {

using testing::HasSubstr;

template <class T>
std::string Hex(const T& value) {
  return ToHex(MessagePack::SerializePlain(value));
}

template <class T>
T Read(std::string_view hex) {
  return MessagePack::Deserialize<T>(FromHex(hex));
}

// Catches SerializationError alone, so another exception type still fails the test. The fallback
// text contains none of the expected causes, so a missing failure shows up too.
template <class Action>
std::string FailureOf(Action action) {
  try {
    action();
  } catch (const SerializationError& error) {
    return error.what();
  }
  return "no failure";
}

template <class T>
std::string ReadFailure(std::string_view hex) {
  return FailureOf([hex] { Read<T>(hex); });
}

template <class T>
void ExpectForms(std::initializer_list<std::pair<T, std::string>> cases) {
  for (const auto& [value, hex] : cases) {
    EXPECT_EQ(Hex(value), hex);
    EXPECT_TRUE(Read<T>(hex) == value) << hex;
  }
}

TEST(MessagePackTest, ValuesTakeTheirShortestForm) {
  ExpectForms<int>({{127, "7f"},
                    {128, "cc80"},
                    {255, "ccff"},
                    {256, "cd0100"},
                    {65535, "cdffff"},
                    {65536, "ce00010000"},
                    {INT32_MAX, "ce7fffffff"},
                    {-1, "ff"},
                    {-32, "e0"},
                    {-33, "d0df"},
                    {-128, "d080"},
                    {-129, "d1ff7f"},
                    {-32768, "d18000"},
                    {-32769, "d2ffff7fff"}});
  ExpectForms<std::int64_t>(
      {{4294967295, "ceffffffff"}, {4294967296, "cf0000000100000000"}, {INT64_MIN, "d38000000000000000"}});
  // Whole seconds fit the 32-bit timestamp. Half a second needs the 64-bit form, with 500,000,000
  // ns in its upper 30 bits, and so does second 2^32. The year 1 lies before the epoch and takes
  // the 96-bit form.
  ExpectForms<DateTime>({{DateTime(1970, 1, 1), "d6ff00000000"},
                         {DateTime(1970, 1, 1, 0, 0, 0, 500), "d7ff7735940000000000"},
                         {DateTime(2106, 2, 7, 6, 28, 16), "d7ff0000000100000000"},
                         {DateTime(), "c70cff00000000fffffff1886e0900"}});
  ExpectForms<Grade>({{Grade::High, "cd03f2"}, {Grade(-1), "ff"}});
  ExpectForms<std::string>(
      {{std::string(31, 'w'), "bf" + std::string(62, '7')}, {std::string(32, 'w'), "d920" + std::string(64, '7')}});
  EXPECT_EQ(Hex(2.0f), "ca40000000");
  // Readers take more than the writer produces: an integer for a float, an eight-byte 5 for an
  // int, a repeated set element, and a short string for bytes.
  EXPECT_EQ(Read<float>("d0fe"), -2.0f);
  EXPECT_EQ(Read<int>("d30000000000000005"), 5);
  EXPECT_EQ(Read<Set<int>>("93010102").ToArray(), (Array<int>{1, 2}));
  EXPECT_EQ(Read<Bytes>("a161"), Bytes{0x61});
}

TEST(MessagePackTest, AbsentAndEmptyStayDistinct) {
  using Collections = std::tuple<NullableString, Bytes, Array<int>, Map<int, int>, Set<int>, std::optional<int>>;
  // Nil must come back as nil, and a0, c400, 90 and 80 as empty values; the final 00 is an
  // optional that holds zero.
  for (const char* hex : {"96c0c0c0c0c0c0", "96a0c40090809000"}) EXPECT_EQ(Hex(Read<Collections>(hex)), hex);
}

TEST(MessagePackTest, RecordsReadShortLongAndGappedArrays) {
  const auto shortened = Read<Ref<Prize>>("90");
  // An element missing from the array reads as zero, not as the 7 that Prize declares; a member
  // missing from JSON does keep the 7.
  EXPECT_EQ(shortened->Id, 0);
  EXPECT_TRUE(shortened->Name.IsAbsent());
  // The map falls into the gap at key 1 and the last two elements lie beyond the record, so all
  // three are skipped whole and the gap is written back as nil.
  EXPECT_EQ(Hex(Read<Ref<Prize>>("95 01 8101 92c0d40100 a161 cb0000000000000000 c40100")), "9301c0a161");

  const auto bonus = Read<Ref<BonusPrize>>("95 01 c0 a161 c0 c3");
  EXPECT_EQ(Hex(bonus), "9501c0a161c0c3");
  // The declared type decides what is written, so through a Prize reference the elements at keys 3
  // and 4 are dropped.
  EXPECT_EQ(Hex(Ref<Prize>(bonus)), "9301c0a161");
  EXPECT_EQ(RecordInfo::Find("Legacy.Bonus"), &BonusPrize::Describe());
}

TEST(MessagePackTest, ArgumentPacksOneElementShortOrLongReadAsTheirPeersMeantThem) {
  using Pack = std::tuple<std::int64_t, int, bool>;
  const auto read = [](std::string_view hex) {
    return MessagePack::DeserializePack<std::int64_t, int, bool>(FromHex(hex));
  };
  EXPECT_EQ(read("93 07 2a c3"), Pack(7, 42, true));
  EXPECT_EQ(read("92 07 2a"), Pack(7, 42, false));
  EXPECT_EQ(read("94 07 2a c3 a178"), Pack(7, 42, true));
  EXPECT_EQ(read("90"), Pack(0, 0, false));
  for (const char* hex : {"c0", "07", "93 07 a178 c3"}) {
    EXPECT_THROW(read(hex), SerializationError) << hex;
  }
}

TEST(MessagePackTest, UnionsCarryTheirKindAndUnknownKindsReadAsNone) {
  // The kind is written as a full 32-bit integer, although the reader also takes the one-byte 03.
  EXPECT_EQ(Hex(Filled()->Outline), "92d200000003920009");
  EXPECT_EQ(Read<Ref<Shape>>("9203920009").Cast<Circle>()->Radius, 9);
  // Kind 99 is not registered. Its body must still be skipped to the end, or the 5 behind it would
  // be misread.
  EXPECT_EQ(Hex(Read<std::tuple<Ref<Shape>, int>>("92 9263920009 05")), "92c005");
}

TEST(MessagePackTest, WriterUsesOverriddenGettersAndReaderRunsTheHook) {
  struct Computed : Order {
    Array<int> Ids() const override { return {4, 5}; }
  };
  // The writer asks the virtual getter, so 4 and 5 reach the bytes; the reader fills the field of
  // a plain Order, and its hook then sums them to 9.
  const Ref<Order> copy = Clone(Ref<Order>(New<Computed>()));
  EXPECT_FALSE(copy.Is<Computed>());
  EXPECT_EQ(copy->Total, 9);
  EXPECT_EQ(JsonSerializer::Serialize(copy), R"({"Ids":[4,5]})");
}

TEST(MessagePackTest, WritersFrameAndReadersTakeEveryForm) {
  EXPECT_EQ(ToHex(MessagePack::Serialize(Ref<Prize>())), "92d46201c60000000210c0");
  EXPECT_EQ(ToHex(MessagePack::Serialize(7)), "07");
  using Table = Map<int, std::tuple<int, int>>;
  const std::string plain = "820192010002920264";
  // The same nine bytes come bare, as an array with one LZ4 block, and as a single extension. The
  // 90 before them is the LZ4 token for nine literals.
  for (const std::string prefix : {"", "92d46209c60000000a90", "c70b630990"})
    EXPECT_EQ(Hex(Read<Table>(prefix + plain)), plain);

  const Array<int> large = Range(0, 20'000);
  const Bytes framed = MessagePack::Serialize(large);
  // 0x94 opens an array of four, the lengths and three blocks, where small data takes 0x92.
  EXPECT_EQ(framed[0], 0x94);
  EXPECT_EQ(MessagePack::Deserialize<Array<int>>(framed), large);
  // A plain array can also begin with an extension, so the extension's type has to tell it from a
  // frame.
  EXPECT_EQ(MessagePack::Deserialize<Array<DateTime>>(FromHex("91d6ff00000000")).Count(), 1);
}

TEST(MessagePackTest, MalformedInputFailsWithItsCause) {
  // Counts may promise more than follows: dd7fffffff announces 2,147,483,647 elements with a
  // single byte behind it and must fail as a short read. In the last case the header declares two
  // bytes, but the block yields one.
  const std::pair<std::string, const char*> cases[] = {
      {ReadFailure<Ref<Prize>>("91c0"),
       "Failed to deserialize Samples.Prize value. Unexpected msgpack code 192 (nil) encountered."},
      {ReadFailure<int>("ceffffffff"), "overflow"},
      {ReadFailure<unsigned>("ff"), "overflow"},
      {ReadFailure<Bytes>("d90161"), "217 (str 8)"},
      {ReadFailure<Point>("c0"), "typecode is null, struct not supported"},
      {ReadFailure<std::tuple<int, int>>("c0"), "Data is Nil, ValueTuple can not be null."},
      {ReadFailure<std::tuple<int, int>>("93010203"), "Invalid ValueTuple count"},
      {ReadFailure<DateTime>("d60500000000"), "Extension TypeCode is invalid. typeCode: 5"},
      {ReadFailure<DateTime>("c70cff000000007fffffffffffffff"), "no such date"},
      {ReadFailure<Map<int, int>>("8201010102"), "twice"},
      {ReadFailure<Ref<Shape>>("9103"), "Invalid Union data was detected. Type:global::Samples.Shape"},
      {ReadFailure<int>(""), "end of the data"},
      {ReadFailure<Array<int>>("dd7fffffff00"), "end of the data"},
      {ReadFailure<Array<Array<Array<int>>>>("95 94 93 01 01 01"), "end of the data"},
      {ReadFailure<int>("92 c70562ce0fffffff c40210c0"), "LZ4 block is corrupted"},
      {ReadFailure<int>("92 d46202 c4021001"), "LZ4 block is corrupted"}};
  for (const auto& [failure, expected] : cases) EXPECT_THAT(failure, HasSubstr(expected));
}

TEST(MessagePackTest, DeepNestingNeverOverflowsTheStack) {
  // The first member of Everything is another Everything, so each 91 goes one record deeper. In
  // Prize the same nesting lands in the gap, where skipping has to get through all 200,000 levels.
  const std::string deep = Join("", Array<std::string>::Repeat("91", 200'000)) + "c0";
  EXPECT_THAT(ReadFailure<Ref<Everything>>(deep), HasSubstr("nested too deeply"));
  EXPECT_EQ(Read<Ref<Prize>>("9201" + deep)->Id, 1);
}

TEST(MessagePackTest, AnIndependentReaderSeesTheSameValues) {
  const auto all = Filled();
  all->Next = nullptr;
  const Bytes bytes = MessagePack::SerializePlain(all);
  const msgpack::object_handle handle = msgpack::unpack(AsText(bytes).data(), bytes.size());
  const auto members = handle->as<std::vector<msgpack::object>>();
  std::ostringstream text;
  for (int key = 0; key < 8; ++key) text << members[key] << ' ';
  EXPECT_EQ(text.str(), R"(null [[7,null,"unnamed"],null] {[2,1010,"あ"]:[-200,0.1]} {1010:[true],5:[]} )"
                        R"([5000000000,-1] 0 [3,[0,9]] [null] )");
  // Extension type -1 is the standard timestamp, so When is readable outside this codec.
  EXPECT_EQ(members[9].via.ext.type(), -1);
}

TEST(JsonTest, EveryShapeSurvivesARoundTrip) {
  const std::string text = JsonSerializer::Serialize(Filled());
  EXPECT_THAT(text, HasSubstr(R"("Points":[[[2,1010,"あ"],{"X":-200,"Y":0.1}]],"Flags":{"1010":[true],"5":[]})"));
  // Comparing the MessagePack bytes covers nested records without an equality operator for each
  // type.
  EXPECT_EQ(Hex(JsonSerializer::Deserialize<Ref<Everything>>(text)), Hex(Filled()));
}

TEST(JsonTest, MissingMembersKeepTheirDefaultsAndErrorsNameThePath) {
  // Doubled is read under its written name x2, and Retired is ignored because unknown members are
  // refused only with Reject.
  const auto prize = JsonSerializer::Deserialize<Ref<BonusPrize>>(R"({"x2": true, "Retired": 1})");
  EXPECT_EQ(prize->Id, 7);
  EXPECT_TRUE(prize->Doubled);
  EXPECT_EQ(JsonSerializer::Deserialize<Grade>(R"("High")"), Grade::High);

  const auto failure = [](const char* text) {
    return FailureOf(
        [text] { JsonSerializer::Deserialize<Ref<Everything>>(text, JsonSerializer::UnknownMembers::Reject); });
  };
  EXPECT_THAT(failure(R"({"Prizes": [{}, {"Id": 1.5}]})"), HasSubstr("At /Prizes/1/Id: Expected an integer."));
  EXPECT_THAT(failure(R"({"Best": "Middling"})"), HasSubstr("not a valid Grade"));
  EXPECT_THAT(failure(R"({"Bset": 0})"), HasSubstr("Everything has no member Bset"));
  EXPECT_THAT(failure("{"), HasSubstr("parse error"));
}

}  // namespace
}  // namespace Samples
