#include <gtest/gtest.h>

#include <limits>

#include "devserver/frame/damage.h"
#include "engine/serialization/lz4_framing.h"
#include "engine/serialization/message_pack_io.h"
#include "shared/objects/level.h"

namespace DevServer {
namespace {

// Answers are sent compressed, so a damage that rewrites values must reach inside the blocks, and what it sends must
// still be a compressed answer that the game reads.
TEST(Damage, RewritesTheValuesOfACompressedAnswer) {
  const Bytes sent = MessagePack::Serialize(Level::Create(3, 40));
  ASSERT_TRUE(TryExpandBlocks(sent)) << "answers are expected to travel compressed";
  RandomSource chance(1);

  for (const auto [way, value] : {std::pair{Damage::HugeCounts, std::numeric_limits<std::int32_t>::max()},
                                  std::pair{Damage::Negative, std::numeric_limits<std::int32_t>::min()}}) {
    const Bytes spoiled = Spoil(sent, way, chance);
    EXPECT_TRUE(TryExpandBlocks(spoiled));
    const auto read = MessagePack::Deserialize<Ref<Level>>(spoiled);
    EXPECT_EQ(read->Value, value);
    EXPECT_EQ(read->Exp, value);
  }
  // 2^63 - 1 fits no field of it, so the answer is refused rather than read as something else.
  EXPECT_ANY_THROW(MessagePack::Deserialize<Ref<Level>>(Spoil(sent, Damage::HugeNumbers, chance)));
}

TEST(Damage, LeavesWhatIsNotMessagePackAsItIs) {
  RandomSource chance(1);
  const Bytes notPacked = Bytes::Repeat(0xc1, 16);
  EXPECT_EQ(Spoil(notPacked, Damage::HugeCounts, chance), notPacked);
}

// A reader that takes the last of two equal keys, or the first, reads what the server never meant; each map must come
// out with its first key twice, and nothing else changed.
TEST(Damage, RepeatsTheFirstKeyOfEachMap) {
  RandomSource chance(1);
  MessagePackWriter sent;  // {"a": {"x": 1}, "b": {"y": 2, "z": 3}}
  sent.WriteMapHeader(2);
  sent.WriteText("a");
  sent.WriteMapHeader(1);
  sent.WriteText("x");
  sent.WriteInteger(1);
  sent.WriteText("b");
  sent.WriteMapHeader(2);
  for (const auto& [key, value] : {std::pair{"y", 2}, {"z", 3}}) {
    sent.WriteText(key);
    sent.WriteInteger(value);
  }
  const Bytes spoiled = Spoil(sent.ToBytes(), Damage::RepeatedKeys, chance);

  MessagePackReader reader(spoiled);
  ASSERT_EQ(reader.ReadMapHeader(), 3);
  for (const std::string_view key : {"a", "a"}) {
    EXPECT_EQ(reader.ReadText(), key);
    ASSERT_EQ(reader.ReadMapHeader(), 1) << "the repeated entry is copied as it was";
    EXPECT_EQ(reader.ReadText(), "x");
    reader.Skip();
  }
  EXPECT_EQ(reader.ReadText(), "b");
  ASSERT_EQ(reader.ReadMapHeader(), 3);
  for (const std::string_view key : {"y", "y", "z"}) {
    EXPECT_EQ(reader.ReadText(), key);
    reader.Skip();
  }
  EXPECT_TRUE(reader.Rest().empty());
}

}  // namespace
}  // namespace DevServer
