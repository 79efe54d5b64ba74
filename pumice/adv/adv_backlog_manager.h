#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/field.h"
#include "engine/ui/scrollbar.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVFunctionProvider;

/// One line of the backlog.
struct BacklogData {
  /// As shown, tags included; a choice as the script wrote it.
  std::string Message;
  int CharacterId = -1;
  /// Replays the line's voices; empty when it has none.
  Array<std::function<void()>> VoiceAction;
  std::optional<std::string> SpeakerName;

  bool HasIcon() const { return CharacterId != -1; }
  bool HasVoice() const { return !VoiceAction.IsEmpty(); }
};

/// One line of the open backlog.
class ADVViewBacklogNode : public Component {
  COMPONENT(ADVViewBacklogNode, Component);

 public:
  void Initialize(const BacklogData& data);
  Observable<> OnClickVoiceIcon() const;

 private:
  Task<> LoadIconAsync(int characterId);

  Ref<Text> _name;
  OptionalRef<GameObject> _nameView;
  Ref<Text> _message;
  Ref<Image> _icon;
  Ref<Button> _voiceIcon;
};

/// Every line the story has shown, and the panel that scrolls back through them and replays their voices.
class ADVBacklogManager : public Component {
  COMPONENT(ADVBacklogManager, Component);

 public:
  void RegisterMessage(BacklogData data);
  virtual void Open();
  virtual void Close();
  void OnClickLogEvent();
  bool IsOpen() const { return _view && _view->IsActiveSelf(); }
  /// The voices of the newest line; empty when there is none.
  Array<std::function<void()>> GetCurrentVoiceAction() const;
  const Array<BacklogData>& LogData() const { return _logData; }
  /// Told each time the panel opens, for its animation.
  Subject<> OnOpened;

 protected:
  void Awake() override;

 private:
  void AddNode(const BacklogData& data);
  void UpdateEmptyMessage();
  void StopLogVoice();

  Ref<GameObject> _view;
  OptionalRef<ScrollRect> _contentScroll;
  /// The list's upright bar: where in the log the reader is, and a way to go there.
  OptionalRef<Scrollbar> _contentScrollbar;
  Ref<ADVViewBacklogNode> _backlogNode;
  OptionalRef<GameObject> _blocker;
  Ref<Button> _logOpener;
  OptionalRef<GameObject> _emptyMessage;
  Array<BacklogData> _logData;
  Array<Ref<ADVViewBacklogNode>> _nodes;
};

}  // namespace Pumice::ADV
