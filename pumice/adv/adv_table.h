#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "engine/math/vector.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// The setting tables that turn the short names of the scripts into files, cues, ids, places and kinds. They are
/// loaded once for the process, from "adv/settings/<name>.txt": one entry a line, fields split at either colon.
class ADVTable {
 public:
  /// Where a face lies on a character's picture.
  static inline Map<std::string, Vector2> CharacterFacePosition;
  static inline Map<std::string, int> CharacterId;
  static inline Map<std::string, int> FaceId;
  /// Script name of a piece of music to its cue sheet.
  static inline Map<std::string, std::string> BGM;
  static inline Map<std::string, std::string> SE;
  static inline Map<std::string, Vector2> Position;
  static inline Map<std::string, std::string> Item;
  static inline Map<std::string, std::string> Background;
  static inline Map<std::string, int> BackgroundTransition;
  static inline Map<std::string, std::string> CharacterTint;
  static inline Map<std::string, std::string> BackgroundTint;
  static inline Map<std::string, std::string> Effect;
  static inline Map<std::string, std::string> TransparentLayer;
  static inline Map<std::string, int> TransparentLayerType;
  static inline Map<std::string, int> TransparentLayerTransition;

  /// Loads every table the first time; later calls end at once. A value that does not parse fails it.
  static Task<> LoadAllAsync();
  /// Makes the next `LoadAllAsync` read the files again.
  static void ClearInitializedFlag() { _isInitialized = false; }

  static Task<Map<std::string, std::string>> LoadStringAsync(std::string fileName);
  static Task<Map<std::string, int>> LoadIntAsync(std::string fileName);
  static Task<Map<std::string, Vector2>> LoadVector2Async(std::string fileName);

 private:
  /// The fields of a line, split at ":" and "：".
  using Fields = Array<std::string>;
  template <class V>
  static Task<Map<std::string, V>> LoadAsync(std::string fileName, std::function<V(const Fields&)> convert,
                                             int fieldCount);

  static inline bool _isInitialized = false;
};

}  // namespace Pumice::ADV
