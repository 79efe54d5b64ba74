/*
 * Compares the engine's MessagePack decoder with msgpack-cxx on a table of 50,000 rows. MakeTable
 * builds the rows, and each benchmark serializes them once before its loop, so decoding alone is
 * timed. The engine decodes both plain and compressed bytes, while msgpack-cxx reads plain ones,
 * so its time is to be held against the Plain run.
 */
#include <benchmark/benchmark.h>

#define MSGPACK_NO_BOOST
#include <memory>
#include <msgpack.hpp>
#include <unordered_map>

#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr int RowCount = 50'000;

/// Shaped like a row of a large master table.
struct TableRow : RefCounted {
  int Id = 0;
  int GroupId = 0;
  NullableString Name;
  NullableString Description;
  Array<int> Parameters;
  float Rate = 0;
  bool IsHidden = false;
  std::int64_t Total = 0;
  RECORD(TableRow, Id, GroupId, Name, Description, Parameters, Rate, IsHidden, Total);
};
DEFINE_RECORD(TableRow);

// MSGPACK_DEFINE reads a row as an array by position, so the fields must keep the order and kinds
// of those in TableRow's RECORD.
struct ReferenceRow {
  int Id = 0;
  int GroupId = 0;
  std::string Name;
  std::string Description;
  std::vector<int> Parameters;
  float Rate = 0;
  bool IsHidden = false;
  std::int64_t Total = 0;
  MSGPACK_DEFINE(Id, GroupId, Name, Description, Parameters, Rate, IsHidden, Total)
};

using Table = Map<int, Ref<TableRow>>;

Table MakeTable() {
  Table table;
  for (int id = 1; id <= RowCount; ++id) {
    const auto row = table.Add(id * 7, New<TableRow>());
    row->Id = id * 7;
    row->GroupId = id % 300;
    row->Name = "row " + std::to_string(id);
    row->Description = "ライブを" + std::to_string(id % 50) + "回クリアしよう";
    // The last value is zero or negative, as the minus binds before the remainder: id 250 gives
    // 250, 12250 and -50.
    row->Parameters = {id, 12000 + id % 900, -id % 100};
    row->Rate = static_cast<float>(id) / 8;
    // Widened before multiplying, since 50,000 squared is 2.5 billion and overflows a 32-bit int.
    row->Total = std::int64_t{id} * id;
  }
  return table;
}

void DecodeTable(benchmark::State& state, Bytes (*write)(const Table&)) {
  const Bytes bytes = write(MakeTable());
  for (auto _ : state) benchmark::DoNotOptimize(MessagePack::Deserialize<Table>(bytes));
}

void DecodeTableWithMsgpackCxx(benchmark::State& state) {
  const Bytes bytes = MessagePack::SerializePlain(MakeTable());
  for (auto _ : state) {
    // Parsing to a tree and converting it to rows are both timed, because the engine's Deserialize
    // also goes all the way from bytes to a table.
    const msgpack::object_handle tree = msgpack::unpack(AsText(bytes).data(), bytes.size());
    benchmark::DoNotOptimize(tree->as<std::unordered_map<int, std::shared_ptr<ReferenceRow>>>());
  }
}

BENCHMARK_CAPTURE(DecodeTable, Plain, &MessagePack::SerializePlain<Table>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeTable, Compressed, &MessagePack::Serialize<Table>)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTableWithMsgpackCxx)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tools
