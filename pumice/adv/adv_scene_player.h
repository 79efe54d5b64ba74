#pragma once

#include <string>

#include <optional>

#include "engine/core/map.h"
#include "engine/core/set.h"
#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_command_player.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVCommandParser;

/// One parsed scene of a story file.
class ADVSceneData : public RefCounted {
 public:
  ADVSceneData(const std::string& data, ADVCommandParser& parser, ADVCommandType goToAfterCommandType);

  Task<> DoCommandAsync() { return _player->DoCommandAsync(); }
  /// Every command, each block's followed by its nested ones.
  ADVCommandList GetCommandListAll() const;
  std::string CreateExportTextData(IADVExportDataConverter& converter) const;

 private:
  Ref<ADVCommandPlayer> _player;
};

/// Loads a story file with the files that its directives pull in, keeps its scenes by name, and plays them.
///
/// A file holds scene blocks, "{ NAME" then the scene's lines up to "}", and directives "(@include a, ./b @)" and
/// "(@replace c @)" anywhere: included scenes never override, replacing ones do.
class ADVScenePlayer : public RefCounted {
 public:
  explicit ADVScenePlayer(ADVFunctionProvider* provider);

  const Map<std::string, Ref<ADVSceneData>>& SceneDataDictionary() const { return _scenes; }
  const std::string& RootDir() const { return _rootDir; }
  void SetRootDir(std::string rootDir) { _rootDir = std::move(rootDir); }

  /// A missing file logs an error and registers nothing; a line that cannot become a command fails the load.
  Task<> LoadFileAsync(std::string resourceName, bool readExternalFiles, bool replaceScene, std::string parentInfo,
                       ADVCommandType goToAfterCommandType);
  /// Plays a registered scene to its end; a missing one is logged when `notFoundError` is set.
  Task<> PlaySceneAsync(std::string sceneName, bool notFoundError);

  /// Skip mode, until a choice or the end of the story.
  Task<> SkipSceneAsync();
  void CancelSkip();
  void OnFinish() { CancelSkip(); }
  bool IsSkipping() const { return _skipCompletion.has_value(); }

  std::string CreateExportTextData(IADVExportDataConverter& converter) const;
  /// The commands of a scene and of every scene it calls, each scene once.
  ADVCommandList GetCommandListWithCall(const std::string& targetScene) const;

  /// The files that a story and the files it pulls in need, each once. Commands inside message lines count too.
  static Task<Set<std::string>> GetRequiredResourceListAsync(std::string resourceName);
  /// The resources of one list of commands, added to `paths`.
  static void CollectResources(const ADVCommandList& commands, Set<std::string>& paths);

 private:
  void RegisterScenes(const std::string& text, const std::string& resourceName, bool replaceScene,
                      const std::string& parentInfo, ADVCommandType goToAfterCommandType);
  Task<> LoadDirectivesAsync(std::string text, std::string kind, std::string resourceName, std::string parentInfo);

  Weak<ADVFunctionProvider> _functionProvider;
  Map<std::string, Ref<ADVSceneData>> _scenes;
  std::string _rootDir;
  std::optional<TaskCompletionSource<>> _skipCompletion;
};

}  // namespace Pumice::ADV
