/*
 * Provides probe commands that record how they were run, and a fixture that serves story files
 * from a map and gathers the story log. SetUp hooks the log and installs a loader over the still
 * empty map; each added asset installs a new loader. Tests then parse lines or load files, and
 * take the problems they expect before TearDown, which fails on any that remain.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/asset.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_command_parser.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/asset_management/asset_loader.h"
#include "pumice/config.h"
#include "tests/support/frames.h"

namespace Pumice::ADV {

/// A command with every kind of parameter, for the parser's tests.
class ADVCommandProbe : public ADVCommandBase, public IADVSubCommand, public IADVResourceRequiredCommand {
  ADV_COMMAND(ADVCommandProbe, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) {
    table.Unnamed(&Self::Name, ADVParamTable::Required);
    table.Named("数", &Self::Count, ADVParamTable::Optional);
    table.Named("時間", &Self::Seconds, ADVParamTable::Optional);
    table.Named("可否", &Self::Flag, ADVParamTable::Optional);
  }
  Task<> DoCommandAsync() override {
    ++Runs;
    Ran.push_back(Name);
    return {};
  }
  void DoCancelCommand() override { ++Cancels; }
  std::string GetResourcePath() const override { return "probe/" + Name + ".png"; }

  std::string Name;
  // Starting at -1 lets a test tell a parameter that was left out from one given as 0.
  int Count = -1;
  float Seconds = -1;
  bool Flag = false;
  int Runs = 0;
  int Cancels = 0;
  /// The names of the probes that ran, in order.
  static inline std::vector<std::string> Ran;
};

/// A probe whose own "時間" is required, hiding the optional one of its base.
class ADVCommandStrictProbe : public ADVCommandProbe {
  ADV_COMMAND(ADVCommandStrictProbe, ADVCommandProbe);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Named("時間", &Self::Seconds, ADVParamTable::Required); }
};

/// Story files served from memory, and the story log gathered line by line.
class ADVTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Config::SetInstance(Config());
    // The hook captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Ordinary log lines are ignored; only errors and warnings count as problems.
    ADVDebugLog::ShowLog() = [this](const std::string& text, ADVLogType type) {
      if (type == ADVLogType::Error || type == ADVLogType::Warning) _storyProblems.push_back(text);
    };
    ADVDebugLog::SkipEditorLogType() = {ADVLogType::Default, ADVLogType::Error, ADVLogType::Warning};
    ADVTable::ClearInitializedFlag();
    // Ran is static and outlives a test, so without this a test would also see the names left by
    // earlier ones.
    ADVCommandProbe::Ran.clear();
    Serve();
  }
  // Undoes the process-wide settings made in SetUp, so that later tests start without them. The
  // last check turns an error or warning that no test asked for into a failure.
  void TearDown() override {
    ADVDebugLog::ShowLog() = nullptr;
    ADVDebugLog::SkipEditorLogType() = {};
    ADVAssetLoader::SetLoader(nullptr);
    ADVTable::ClearInitializedFlag();
    SceneTest::TearDown();
    EXPECT_EQ(_storyProblems, std::vector<std::string>());
  }

  void AddFile(const std::string& path, const std::string& text) { AddAsset(path, New<TextAsset>(text)); }
  // Installs a fresh loader after each change, so files can be added at any point of a test before
  // they are read.
  void AddAsset(const std::string& path, Ref<RefCounted> asset) {
    _files.Set(path, std::move(asset));
    Serve();
  }
  /// The errors and warnings of the story log since the last call.
  std::vector<std::string> TakeProblems() { return std::exchange(_storyProblems, {}); }

  static ADVCommandList Parse(const std::string& lines, ADVCommandType cut = std::nullopt) {
    ADVCommandParser parser(nullptr, "test.txt:MAIN");
    ADVLineReader reader(Split(lines, '\n'));
    return parser.CreateCommandList(reader, false, cut);
  }
  static ADVCommandList ParseSubCommands(const std::string& lines) {
    ADVCommandParser parser(nullptr, "");
    ADVLineReader reader(Split(lines, '\n'));
    return parser.CreateCommandList(reader, true);
  }
  /// The classes of the commands, blocks opened in brackets.
  static std::string Shape(const ADVCommandList& commands) {
    // Cuts the first ten characters off each class name without checking them, so the names have
    // to begin with "ADVCommand". ADVCommandProbe becomes "Probe", and a block holding two of them
    // ends in "[Probe Probe]"; an empty block ends in "[]".
    std::string shape;
    for (const auto& command : commands) {
      if (!shape.empty()) shape += " ";
      shape += std::string(command->ClassName()).substr(std::string_view("ADVCommand").size());
      if (const auto* nest = dynamic_cast<const IADVCommandNest*>(command.Get())) {
        shape += "[" + Shape(nest->NestedCommandList()) + "]";
      }
    }
    return shape;
  }

 private:
  void Serve() { ADVAssetLoader::SetLoader(New<RawAssetLoader>(_files)); }

  Map<std::string, Ref<RefCounted>> _files;
  std::vector<std::string> _storyProblems;
};

}  // namespace Pumice::ADV
