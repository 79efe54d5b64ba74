#include "game/app/save_data/dj_simulator_save_data.h"

#include <gtest/gtest.h>

#include "pumice/serializers/serializer.h"

namespace Game {
namespace {

Ref<DJSimulatorSaveData> Read(std::string_view json) {
  return Pumice::JsonUtilitySerializer().Deserialize<Ref<DJSimulatorSaveData>>(Bytes::From(json));
}

// A run left open by a build whose record kept no start still loads whole, so that the next start reports it as it
// did; one kept with its start reads back with the start's request and token.
TEST(DJSimulatorSaveData, ARunKeptWithoutItsStartLoadsWholeAndOneWithItKeepsItsToken) {
  const auto before =
      Read(R"({"_playMusicIds":[2,3],"PlayId":7,"ButtonIndices":[1,0],"IsRehearsal":false,)"
           R"("Volumes":[0.5,0.7,0.7,0.7,0.7,0.7,0.7,0.7,0.7],"MixSection":2,"IsShowCutinTopMost":true})");
  EXPECT_EQ(before->PlayId, 7);
  EXPECT_EQ(before->PlayMusicIds(), (Array<int>{2, 3}));
  EXPECT_EQ(before->MixSection, ChartSectionType::Middle);
  EXPECT_TRUE(before->IsShowCutinTopMost);
  EXPECT_EQ(before->Start, nullptr);

  const auto kept = New<DJSimulatorSaveData>();
  kept->PlayId = 8;
  kept->Start = New<DJSimulatorStart>();
  kept->Start->VoltageUseCount = 2;
  kept->Start->DeckId = 3;
  kept->Start->SetlistId = 1;
  kept->Start->Token = "c2VjcmV0LXRva2Vu";
  const auto read = Read(AsText(Pumice::JsonUtilitySerializer().Serialize(kept)));
  ASSERT_NE(read->Start, nullptr);
  EXPECT_EQ(read->Start->Token, "c2VjcmV0LXRva2Vu");
  EXPECT_EQ(read->Start->VoltageUseCount, 2);
  EXPECT_EQ(read->Start->DeckId, 3);
  EXPECT_EQ(read->Start->SetlistId, 1);
}

}  // namespace
}  // namespace Game
