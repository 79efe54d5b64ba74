/*
 * Loads scenario files, cuts them into named scenes of parsed commands, and plays, exports or
 * inspects those scenes. Loading registers a file's own scenes first, then those of the files it
 * includes, and last those of its replacement files, so this order decides which scene holds a
 * name. Playing looks a scene up by name and runs its command player. The inspecting methods work
 * on flattened command lists, in which nested commands follow their parent.
 */
#include "pumice/adv/adv_scene_player.h"

#include "engine/core/format.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_command_parser.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/commands/adv_flow_commands.h"
#include "pumice/adv/commands/adv_message_commands.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/config.h"

namespace Pumice::ADV {
namespace {

// A block needs white space after its opening brace, then the name, then a body that runs to the
// first closing brace. A body therefore cannot contain "}".
const Pattern& ScenePattern() {
  static const Pattern pattern(R"(\{\s(\S*)\s*([^}]*)\})");
  return pattern;
}

// Matches a character that is not allowed, so a hit means that the name breaks the rule.
const Pattern& SceneNameRule() {
  static const Pattern pattern(R"([^A-Z0-9\-_])");
  return pattern;
}

// The (?s) flag lets the dot match line breaks, so a file list may run over several lines.
const Pattern& DirectivePattern(const std::string& kind) {
  static const Pattern include(R"((?s)\(@include\s(.*?)\s@\))");
  static const Pattern replace(R"((?s)\(@replace\s(.*?)\s@\))");
  return kind == "include" ? include : replace;
}

// Depth first: each command comes directly before the commands nested in it, at every level.
void Flatten(const ADVCommandList& commands, ADVCommandList& flat) {
  for (const auto& command : commands) {
    flat.Add(command);
    if (const auto* nest = dynamic_cast<const IADVCommandNest*>(command.Get()))
      Flatten(nest->NestedCommandList(), flat);
  }
}

}  // namespace

ADVSceneData::ADVSceneData(const std::string& data, ADVCommandParser& parser, ADVCommandType goToAfterCommandType) {
  ADVLineReader lines(Split(data, '\n'));
  _player = New<ADVCommandPlayer>(parser.CreateCommandList(lines, false, goToAfterCommandType));
}

ADVCommandList ADVSceneData::GetCommandListAll() const {
  ADVCommandList flat;
  Flatten(_player->CommandList(), flat);
  return flat;
}

std::string ADVSceneData::CreateExportTextData(IADVExportDataConverter& converter) const {
  // Runs for each scene, so a converter used over a whole player is initialized again before every
  // scene and read out after it.
  converter.Initialize();
  for (const auto& command : GetCommandListAll()) converter.ReadCommand(command);
  return converter.GetExportData();
}

ADVScenePlayer::ADVScenePlayer(ADVFunctionProvider* provider)
    : _functionProvider(provider), _rootDir(ADVFolderPath::ScenarioDataFolderPath) {}

Task<> ADVScenePlayer::LoadFileAsync(std::string resourceName, bool readExternalFiles, bool replaceScene,
                                     std::string parentInfo, ADVCommandType goToAfterCommandType) {
  // Finished before any scene of the file is parsed.
  co_await ADVTable::LoadAllAsync();
  const std::string path =
      ADVUtility::NormalizePath(_rootDir + "/" + resourceName + Config::Instance().ScenarioFileExtension);
  const NullableString text = co_await ADVAssetLoader::LoadTextAsync(path);
  // A missing file is logged but does not throw, so the remaining files of a directive still load.
  if (text.IsAbsent()) {
    ADVDebugLog::LogError("対象のファイルが見つかりません : " + parentInfo + path);
    co_return;
  }
  RegisterScenes(Replace(text, "\r\n", "\n"), resourceName, replaceScene, parentInfo, goToAfterCommandType);
  ADVDebugLog::Log("ファイルを読み込みました : " + parentInfo + path);
  // Directives pass false here, so an included file's own directives are not followed. That keeps
  // loading one level deep and rules out endless include cycles.
  if (!readExternalFiles) co_return;
  // Replacement files come last so that they can override scenes from the file itself and from its
  // includes.
  co_await LoadDirectivesAsync(text, "include", resourceName, parentInfo);
  co_await LoadDirectivesAsync(text, "replace", resourceName, parentInfo);
}

void ADVScenePlayer::RegisterScenes(const std::string& text, const std::string& resourceName, bool replaceScene,
                                    const std::string& parentInfo, ADVCommandType goToAfterCommandType) {
  for (const auto& block : ScenePattern().Matches(text)) {
    const std::string& name = block.Groups[1];
    // Without replacement the scene registered first keeps the name, and only this block is
    // dropped; the rest of the file is still read.
    if (_scenes.ContainsKey(name) && !replaceScene) {
      ADVDebugLog::LogError("シーン名が重複しています:" + parentInfo + resourceName + ":" + name);
      continue;
    }
    if (SceneNameRule().IsMatch(name)) {
      ADVDebugLog::LogWarning("シーン名のルールが適用されていません、読み込みは行います:" + parentInfo + resourceName +
                              ":" + name);
    }
    // The second argument spells out the chain of files and the scene, for example "main =>
    // /sub:INTRO".
    ADVCommandParser parser(_functionProvider.Get(), parentInfo + resourceName + ":" + name);
    _scenes.Set(name, New<ADVSceneData>(block.Groups[2], parser, goToAfterCommandType));
  }
}

Task<> ADVScenePlayer::LoadDirectivesAsync(std::string text, std::string kind, std::string resourceName,
                                           std::string parentInfo) {
  const auto slash = resourceName.rfind('/');
  // A file at the root has no slash in its name, which leaves the folder empty.
  const std::string folder = slash == std::string::npos ? "" : resourceName.substr(0, slash);
  for (const auto& directive : DirectivePattern(kind).Matches(text)) {
    // Spaces are dropped before the split, so "a, b" names the files "a" and "b".
    for (const auto& name : Split(Replace(directive.Groups[1], " ", ""), ',')) {
      if (name.empty()) throw FormatError("(@" + kind + " @) に空のファイル名があります: " + resourceName);
      // Backslashes count as separators in this check, so "..\x" is refused like "../x". The throw
      // ends the whole load, while scenes registered so far remain.
      if (Split(Replace(name, "\\", "/"), '/').Contains("..")) {
        ADVDebugLog::LogError("シナリオフォルダの外は読み込めません : " + parentInfo + resourceName + " => " + name);
        throw FormatError("シナリオフォルダの外を指しています: " + name);
      }
      // A leading dot makes the name relative to the including file: in "ch1/a", "./b" becomes
      // "ch1/./b", while plain "b" becomes "/b" under the scenario root.
      const std::string path = (name.starts_with('.') ? folder : "") + "/" + name;
      ADVDebugLog::Log("インクルード予定のシーン : " + path);
      co_await LoadFileAsync(path, false, kind == "replace", parentInfo + resourceName + " => ", std::nullopt);
    }
  }
}

// The flag only decides whether an unknown name is logged; either way nothing is played.
Task<> ADVScenePlayer::PlaySceneAsync(std::string sceneName, bool notFoundError) {
  if (const auto scene = _scenes.GetValueOrDefault(sceneName)) return scene->DoCommandAsync();
  if (notFoundError) ADVDebugLog::LogError("選択されたシーンが存在しません => " + sceneName);
  return {};
}

// Skip mode lasts exactly as long as this task waits, and the pending completion doubles as the
// mark that a skip is running. A second call meanwhile logs an error and returns without touching
// the mode.
Task<> ADVScenePlayer::SkipSceneAsync() {
  if (_skipCompletion) {
    ADVDebugLog::LogError("既にスキップ処理を実行中です");
    co_return;
  }
  _skipCompletion.emplace();
  ADVPlayParams::Instance().IsSkipMode = true;
  co_await _skipCompletion->GetTask();
  _skipCompletion.reset();
  ADVPlayParams::Instance().IsSkipMode = false;
}

void ADVScenePlayer::CancelSkip() {
  // Only releases the waiting skip task, which then turns skip mode off itself. With no skip
  // running this does nothing.
  if (_skipCompletion) _skipCompletion->TrySetResult();
}

std::string ADVScenePlayer::CreateExportTextData(IADVExportDataConverter& converter) const {
  std::string text;
  for (const auto& [name, scene] : _scenes) text += scene->CreateExportTextData(converter);
  return text;
}

// Lists the target's commands, then those of the scenes it calls, directly or through others.
// Unknown scenes are passed over silently.
ADVCommandList ADVScenePlayer::GetCommandListWithCall(const std::string& targetScene) const {
  ADVCommandList commands;
  Set<std::string> visited;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    const auto scene = _scenes.GetValueOrDefault(name);
    // Each scene is taken once, which also ends call cycles: if A calls B and B calls A, the
    // result is A's commands followed by B's.
    if (!scene || !visited.Add(name)) return;
    const auto flat = scene->GetCommandListAll();
    commands.AddRange(flat);
    for (const auto& command : flat) {
      if (const auto call = command.As<ADVCommandCallScene>()) visit(call->SceneName());
    }
  };
  visit(targetScene);
  return commands;
}

void ADVScenePlayer::CollectResources(const ADVCommandList& commands, Set<std::string>& paths) {
  for (const auto& command : commands) {
    if (const auto* required = dynamic_cast<const IADVResourceRequiredCommand*>(command.Get())) {
      if (auto path = required->GetResourcePath(); !path.empty()) paths.Add(std::move(path));
    }
    // A message can carry commands within its text, which the flattened list does not show, so its
    // segments are searched as well.
    if (const auto message = command.As<ADVCommandMessage>()) {
      for (const auto& segment : message->CreateSubCommandList()) CollectResources(segment->CommandList(), paths);
    }
  }
}

Task<Set<std::string>> ADVScenePlayer::GetRequiredResourceListAsync(std::string resourceName) {
  // A separate player keeps this look-ahead from registering scenes in one that is playing. It
  // gets no function provider, since its commands are only inspected.
  const auto player = New<ADVScenePlayer>(nullptr);
  co_await player->LoadFileAsync(resourceName, true, false, "", std::nullopt);
  // The animated characters look their bundles up in the list.
  if (const auto bundles = AssetBundleAssetLoader::Instance) co_await bundles->UpdateListAsync();
  // The set merges resources that several commands or scenes share.
  Set<std::string> paths;
  for (const auto& [name, scene] : player->_scenes) CollectResources(scene->GetCommandListAll(), paths);
  co_return paths;
}

}  // namespace Pumice::ADV
