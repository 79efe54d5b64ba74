/*
 * Times the parsing of a long story script. LongScript makes the text in memory, and a raw loader
 * hands it to the player under a scenario path, so that no file is read while the clock runs. The
 * configuration, loader and log filter are shared state that has to be in place before the first
 * load; the last two are reset at the end.
 */
#include <benchmark/benchmark.h>

#include "engine/core/format.h"
#include "engine/device/asset.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/asset_management/asset_loader.h"
#include "pumice/config.h"

namespace Pumice::ADV {
namespace {

/// A script of 5,000 lines in scenes of 100, with commands, parameters, blocks and messages as the stories mix them.
std::string LongScript() {
  std::string script;
  // A scene has 1 line for its head, 12 groups of 8 lines and 3 lines at its end, which makes 100.
  for (int scene = 0; scene < 50; ++scene) {
    script += "{ SCENE_" + std::to_string(scene) + "\n";
    for (int group = 0; group < 12; ++group) {
      script +=
          "［背景：club_night、演出：クロス、時間：1］\n［話：ひまり］\n［Live2Dキャラボイス：ひまり、キュー名：v_"
          "001］\n";
      script += "［@If：courage>=1］\nミオリちゃん、見て見て！　あそこのクラブ、＠［ゆれ：ひまり、時間：0.4］\n";
      script += "今夜は満員だって！\n\n［@End：］\n";
    }
    script += "; 場面の終わり\n\n}\n";
  }
  return script;
}

/// One iteration reads the whole script into scenes of commands.
void ParseLongScript(benchmark::State& state) {
  const std::string script = LongScript();
  Config::SetInstance(Config());
  ADVAssetLoader::SetLoader(New<RawAssetLoader>("adv/ondemand/scenario/long.txt", New<TextAsset>(script)));
  ADVDebugLog::SkipEditorLogType() = {ADVLogType::Default, ADVLogType::Warning, ADVLogType::Error};
  for (auto _ : state) {
    const auto player = New<ADVScenePlayer>(nullptr);
    const auto load = player->LoadFileAsync("long", false, false, "", std::nullopt);
    // Nothing here steps a frame loop, so a load that is not complete on return would be timed
    // without its remaining work.
    if (!load.IsCompleted()) state.SkipWithError("the load waited");
    benchmark::DoNotOptimize(player->SceneDataDictionary().Count());
  }
  // The script ends in a line break, after which the split yields one more, empty piece that is no
  // line.
  state.counters["lines"] = static_cast<double>(ADVUtility::SplitNewline(script).Count() - 1);
  ADVDebugLog::SkipEditorLogType() = {};
  ADVAssetLoader::SetLoader(nullptr);
}
BENCHMARK(ParseLongScript)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Pumice::ADV
