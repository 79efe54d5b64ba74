/*
 * Checks the bytes that records are written as and what is read back from them, including short,
 * long, gapped and unknown input. One test walks all registered records of this namespace, using
 * `AnyRecord` to hold a record known only by its `RecordInfo` and `Filler` to give it content. The
 * others compare hand-written MessagePack hex through `Read` and `ExpectWrites`. A record is an
 * array there, and a member's key is its place in it, counted from 0.
 */
#include <gtest/gtest.h>

#include "engine/serialization/message_pack.h"
#include "shared/objects/chart_data.h"
#include "shared/objects/event_data.h"
#include "shared/objects/room.h"
#include "shared/services/api_status_code.h"
#include "shared/services/episode_service.h"
#include "shared/services/event_bingo_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_start.h"
#include "shared/services/tap_log.h"
#include "shared/services/user_response.h"

namespace Shared {
namespace {

template <class T>
T Read(std::string_view hex) {
  return MessagePack::Deserialize<T>(FromHex(hex));
}

template <class T>
void ExpectWrites(const T& value, std::string_view hex) {
  EXPECT_EQ(ToHex(MessagePack::SerializePlain(value)), ToHex(FromHex(hex)));
}

/// Gives everything within a value a content of its own, so that members that are swapped or dropped show.
class Filler {
 public:
  void FillRecord(const RecordInfo& info, void* record) {
    for (const RecordMember& member : info.Members) {
      if (member.Type) Fill(*member.Type, member.In(record));
    }
    // A chart refuses links that lead nowhere.
    if (info.Name == "NoteData") static_cast<NoteData*>(static_cast<RefCounted*>(record))->NextId = 0;
  }

 private:
  void Fill(const Schema& type, void* value) {
    using enum Schema::Shape;
    // Goes up with each value, containers included, so neighbouring members get different numbers.
    const int number = ++_counter;
    switch (type.Kind) {
      case Bool: *static_cast<bool*>(value) = true; break;
      // Eight-byte integers go beyond 2^40, so a cut to 32 bits would show.
      case Integer: type.StoreInteger(value, type.Size == 8 ? (1LL << 40) + number : number + 100, false); break;
      case Float: *static_cast<float*>(value) = number + 0.5f; break;
      case NullableText: *static_cast<NullableString*>(value) = "文" + std::to_string(number); break;
      case Binary: *static_cast<Bytes*>(value) = ToBytes(std::to_string(number)); break;
      case Time: *static_cast<DateTime*>(value) = DateTime(2026, 1, 1).AddTicks(number); break;
      // An optional or a list gets one item, filled in the place that `Prepare` returns.
      case Optional:
      case List: Fill(*type.Item, type.Prepare(value, 1)); break;
      case Set:
      case Map: FillKeyed(type, value); break;
      case Tuple:
        for (int part = 0; part < type.PartCount; ++part) Fill(*type.Parts[part], type.Part(value, part));
        break;
      case ValueRecord: FillRecord(type.Record(), value); break;
      case ClassRecord: {
        const auto& cases = type.Record().Cases;
        // For a union, the counter picks one of the concrete cases, and the object is created as
        // that one.
        const RecordInfo& info = cases.IsEmpty() ? type.Record() : cases[number % cases.Count()].Record();
        FillRecord(info, info.CreateIn(*static_cast<RefBase*>(value)));
        break;
      }
      default: FAIL() << type.Name() << " is no type of the contract";
    }
  }

  void FillKeyed(const Schema& type, void* value) {
    std::function<void(void*)> fill = [&](void* item) { Fill(*type.Item, item); };
    type.Prepare(value, 1);
    // `Insert` takes a plain function and a context pointer, so `fill` travels as the context and
    // is cast back inside. The item is filled through this callback and not in place, as a set or
    // map files it by its content.
    type.Insert(value, [](void* context, void* item) { (*static_cast<decltype(fill)*>(context))(item); }, &fill);
  }

  int _counter = 0;
};

/// Any record, held and coded as itself.
class AnyRecord {
 public:
  explicit AnyRecord(const RecordInfo& info) : _info(info) {
    // `DestroyValue` is set for value records only. Those are owned through `_address` and
    // destroyed here, while a class record belongs to `_reference`.
    _address = info.DestroyValue ? info.Create() : info.CreateIn(_reference);
  }
  ~AnyRecord() {
    if (_info.DestroyValue) _info.DestroyValue(_address);
  }

  void Fill() { Filler().FillRecord(_info, _address); }
  Bytes Write() { return MessagePack::WritePlain(Type(), Value()); }
  Bytes WriteFramed() { return MessagePack::Write(Type(), Value()); }
  void Read(const Bytes& bytes) { MessagePack::Read(Type(), Value(), bytes); }

 private:
  // A value record is coded at its own address, a class record through the reference that points
  // to it.
  void* Value() { return _info.DestroyValue ? _address : &_reference; }
  const Schema& Type() {
    // The `Record` function below can't capture, so it finds the record through this static. All
    // instances share it, and it is set again on each call: a returned schema must be used before
    // another `AnyRecord` asks for its own.
    static const RecordInfo* current;
    current = &_info;
    _type = SchemaOf<Ref<Level>>();
    _type.Record = []() -> const RecordInfo& { return *current; };
    if (_info.DestroyValue) {
      _type.Kind = Schema::Shape::ValueRecord;
      // The borrowed schema is that of a reference, so its own reset does not fit a value.
      _type.Reset = [](void*) {};
    }
    return _type;
  }

  const RecordInfo& _info;
  RefBase _reference;
  void* _address;
  Schema _type{};
};

TEST(Records, EveryRecordSurvivesARoundTripFilledAndBlank) {
  const auto records = RecordInfo::All().Where(
      [](const RecordInfo* info) { return info->FullName.starts_with("Shared.") && !info->IsUnion(); });
  // Keeps the loop from passing on an empty or partly registered list.
  ASSERT_GT(records.Count(), 170);
  for (const RecordInfo* info : records) {
    SCOPED_TRACE(info->FullName);
    AnyRecord filled(*info);
    const Bytes blank = filled.Write();
    filled.Fill();
    // The filling must have changed something, or the comparison below would prove nothing.
    ASSERT_NE(filled.Write(), blank);

    AnyRecord copy(*info);
    copy.Read(filled.WriteFramed());
    EXPECT_EQ(copy.Write(), filled.Write());
    if (info->Name == "ChartData") continue;  // Not without notes.
    // `copy` is full at this point, so reading the blank bytes must also clear old content.
    copy.Read(blank);
    EXPECT_EQ(copy.Write(), blank);
  }
}

TEST(Records, ShortLongAndGappedArraysRead) {
  // The array ends before `Direction`, which then reads as `Ascending` and not as the `Descending`
  // that a new request starts with.
  const auto shortOne = Read<Ref<EpisodeGetCommentsRequest>>("92 c0 03");
  EXPECT_EQ(shortOne->Page, 3);
  EXPECT_EQ(shortOne->Direction, SortDirection::Ascending);
  EXPECT_EQ(New<EpisodeGetCommentsRequest>()->Direction, SortDirection::Descending);

  // The map and the text after the known members are skipped.
  EXPECT_EQ(Read<Ref<Level>>("94 05 06 81 01 92 02 03 a1 78")->Exp, 6);

  // No member has key 4, so the array found there is dropped on reading and written back as nil.
  const auto gapped = Read<Ref<MultiLiveStartResponse>>("96 07 c0 c0 64 92 a1 78 80 81 09 01");
  EXPECT_EQ(gapped->AssistStatuses[9], 1);
  ExpectWrites(gapped, "96 07 c0 c0 64 c0 81 09 01");
}

TEST(Records, AbsentStaysDistinctFromEmptyAndZero) {
  // Null text and list (c0 c0) and empty ones (a0 90) each come back as they were.
  for (const char* deck : {"93 01 c0 c0", "93 01 a0 90"}) ExpectWrites(Read<Ref<Deck>>(deck), deck);
  const auto info = New<ClearInfo>();
  info->ScoreRank = ScoreRank::D;
  info->PartialFullCombo = NoteGroup::All;
  // The only c0 is a member without a value, distinct from zeros (00) and from false (c2).
  ExpectWrites(info, "9b 00 00 00 00 00 00 07 00 c0 c2 00");
  // A value record can't be null.
  EXPECT_THROW(Read<ScoreData>("c0"), SerializationError);
}

TEST(Records, EventDataTravelsWithItsKind) {
  const auto response = New<EventResponse>();
  response->EventData = New<EventBingoData>();
  response->EventData->Ranks = {{{5, 0}, nullptr}};
  // Event data is a pair of kind and record. The kind is written as a full 32-bit integer (d2 00
  // 00 00 01), though the loop below reads it from a single byte too.
  ExpectWrites(response, "95 00 92 d2 00 00 00 01 94 81 92 05 00 c0 c0 c0 00 00 c0 c0");

  const char* kinds[] = {"Bingo", "Medley", "Poker", "Raid", "Slot", "Growth", "Rave"};
  for (unsigned char kind = 1; kind <= 7; ++kind) {
    const auto data = MessagePack::Deserialize<Ref<EventDataBase>>(Bytes{0x92, kind, 0x90});
    // `typeid` on a reference to the base names the type of the object behind it.
    const EventDataBase& record = *data;
    EXPECT_TRUE(Contains(typeid(record).name(), kinds[kind - 1]));
  }

  // Kind 8 is unknown: its data is skipped as a whole and becomes null, and reading goes on with
  // 2a, which is 42.
  const auto unknown = Read<Ref<EventResponse>>("93 04 92 08 91 80 2a");
  EXPECT_FALSE(unknown->EventData);
  EXPECT_EQ(unknown->ParameterBonusPoint, 42);
  EXPECT_THROW(Read<Ref<EventDataBase>>("93 01 90 c0"), SerializationError);
}

TEST(Records, InheritedKeysComeFirst) {
  // The first three values, 1, 9901 (26 ad) and 10, go to the base members, and 2 to the one that
  // `LiveReward` adds.
  const auto reward = Read<Ref<LiveReward>>("94 01 cd 26 ad 0a 02");
  EXPECT_EQ(std::tuple(reward->Category, reward->Id, reward->Num, reward->RewardPlayType),
            std::tuple(RewardCategory::Stock, 9901, 10, LiveDropRewardPlayType::Event));
}

TEST(Records, AStartRequestIsWrittenThroughItsOverrides) {
  struct DerivedRequest : LiveStartRequest {
    Array<int> ChartIds() const override { return {11, 12}; }
    int EventAggregationId() const override { return 9; }
  };
  const Ref<LiveStartRequest> request = New<DerivedRequest>();
  request->DeckId = 2;
  // The first and fifth values, 11 and 12 and then 9, come from the overrides, not from stored
  // members.
  ExpectWrites(request, "97 92 0b 0c 00 02 00 09 c0 00");
  EXPECT_EQ(Clone(request)->ChartIds(), (Array<int>{11, 12}));
}

TEST(Records, EnumerationsTravelAsTheirNumbers) {
  ExpectWrites(TutorialPhase::Start, "cd 03 f2");
  ExpectWrites(EpisodeCommentReportCategory::Other, "64");
  // -1 arrives as a two-byte integer and leaves in the shortest form.
  ExpectWrites(Read<NoteType>("d0 ff"), "ff");
  EXPECT_EQ(DisplayName(ApiStatusCode(111)), "ログインに失敗しました。");
  EXPECT_EQ(DisplayName(ApiStatusCode(105)), "NeedToGoTitle");
}

TEST(TapLog, PacksTimePositionAndPhase) {
  // An entry takes three bytes. The low two bits of each byte hold the position, limited to 0 to
  // 1, in 63 steps: 0.5 gives 32, or 10 00 00. The bits above hold the time in steps of 8 ms, and
  // 04 in the last byte marks the start of a touch. One second is 125 steps. 600 seconds are
  // 75000, which wraps at 65536 to 9464. Infinity and NaN are stored as 0.
  const struct {
    float Seconds;
    float X;
    bool Began;
    const char* Hex;
  } cases[] = {{1.0f, 0.5f, true, "02 1c d4"}, {0, 1.5f, false, "03 03 03"},   {0, -0.2f, false, "00 00 00"},
               {600.0f, 0, false, "24 3c 80"}, {-0.01f, 0, false, "fc fc f0"}, {INFINITY, NAN, true, "00 00 04"}};
  for (const auto& each : cases) {
    TapLog log;
    log.Add(each.Seconds, each.X, each.Began);
    EXPECT_EQ(log.ToBytes(), FromHex(each.Hex)) << each.Hex;
  }
  // An empty log is written as binary data of length 0, not as nil.
  ExpectWrites(TapLog().ToBytes(), "c4 00");
}

}  // namespace
}  // namespace Shared
