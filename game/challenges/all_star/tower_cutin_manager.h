#pragma once

#include "game/live/show/cutin/live_cutin_manager_base.h"

namespace Game {

/// The cut-ins of an all-star live: each skill that fires slides in the next card of the deck, in the order that the
/// live drew, while its character says one of her general lines, and slides it out when the line has ended.
class TowerCutinManager : public LiveCutinManagerBase {
  COMPONENT(TowerCutinManager, LiveCutinManagerBase);

 public:
  /// The template that a floor's live makes in place of the members' cut-ins.
  static constexpr char TemplatePath[] = "Live/TowerCutinManager";

  /// Loads every picture and voice before the live starts, so that a cut-in only swaps what is ready.
  Task<> InitializeAsync(Array<Ref<Card>> cards) override;
  /// Shows the next card; past the last one it begins again with the first. Whose skill fired does not matter.
  void Play(int cardId) override;
  void Reset() override;

  bool IsPlayVoice() const { return _isPlayVoice; }
  void SetIsPlayVoice(bool isPlayVoice) { _isPlayVoice = isPlayVoice; }

  /// Which of her three sets of lines each entry speaks from: a character shown several times in a row takes them in
  /// turn, one shown alone the third.
  static Array<int> VoiceGroups(const Array<int>& characterIds);

 private:
  struct Data {
    Ref<CueSheet> Acb;
    int CueId = 0;
    /// Seconds: the line and a little after it.
    float Length = 0.2f;
    Ref<Texture> Sprite;
    float PosY = 0;
  };

  void Update() override;
  void Hide();

  Ref<RawImage> _renderer;
  Ref<Animation> _animation;
  std::string _beginClip;
  std::string _endClip;

  Array<Data> _dataList;
  int _index = 0;
  /// When the shown cut-in slides out; 0 while none is shown.
  double _hideTime = 0;
  bool _isPlayVoice = true;
};

}  // namespace Game
