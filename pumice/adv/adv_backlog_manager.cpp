/*
 * Keeps the story's lines as data and shows them as nodes while the log panel is open.
 * RegisterMessage stores a line and, with the panel open, adds its node at once; Open builds nodes
 * for the whole log, and Close destroys them but leaves the data. The opener and the blocker's
 * button both toggle the panel. Clicking a node's voice icon stops the log's voice and then
 * replays that line.
 */
#include "pumice/adv/adv_backlog_manager.h"

#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_sound_manager.h"

namespace Pumice::ADV {

void ADVViewBacklogNode::Initialize(const BacklogData& data) {
  const std::string speaker = data.SpeakerName.value_or("");
  _name->SetText(speaker);
  _message->SetText(data.Message);
  SetActive(true);
  if (_nameView) _nameView->SetActive(!speaker.empty());
  if (data.CharacterId == -1) {
    const std::string& separator = ADVPlayParams::Instance().Config.MultipleSpeakerSeparator;
    // The empty check matters: find with an empty text succeeds at 0, which would make any speaker
    // count as several. With the separator "&", "A&B" hides the icon, while "A" keeps the picture
    // the icon already has, if there is one.
    const bool several = !separator.empty() && speaker.find(separator) != std::string::npos;
    if (several || !_icon->GetSprite()) _icon->SetActive(false);
  } else {
    LoadIconAsync(data.CharacterId).Forget();
  }
  _voiceIcon->SetActive(data.HasVoice());
}

Task<> ADVViewBacklogNode::LoadIconAsync(int characterId) {
  // Close may destroy the node during the load, so the wait is bound to the node's life.
  const auto sprite =
      co_await WhileAlive(ADVAssetLoader::LoadAsync<Sprite>(ADVFolderPath::GetCharacterIconPath(characterId)));
  if (sprite) {
    _icon->SetSprite(sprite);
    _icon->SetNativeSize();
  }
  _icon->SetActive(static_cast<bool>(sprite));
}

Observable<> ADVViewBacklogNode::OnClickVoiceIcon() const { return _voiceIcon->OnClick(); }

void ADVBacklogManager::Awake() {
  _logOpener->OnClick().Subscribe(this, [this] { OnClickLogEvent(); });
  if (_blocker) {
    if (const auto button = _blocker->GetComponent<Button>())
      button->OnClick().Subscribe(this, [this] { OnClickLogEvent(); });
  }
}

void ADVBacklogManager::RegisterMessage(BacklogData data) {
  _logData.Add(std::move(data));
  if (!IsOpen()) return;
  AddNode(_logData.Last());
  UpdateEmptyMessage();
}

void ADVBacklogManager::Open() {
  // Expects _nodes to be empty, as Close leaves it; a second Open without a Close would list the
  // lines twice.
  for (const auto& data : _logData) AddNode(data);
  _view->SetActive(true);
  if (_blocker) _blocker->SetActive(true);
  UpdateEmptyMessage();
  OnOpened.OnNext();
  // The list takes its size in the next layout; then it opens at the newest line, at the bottom of its bar.
  NextFrame(DestroyToken()).Then([self = Weak<ADVBacklogManager>(this)] {
    // The panel may be gone by the next frame, hence the weak reference.
    const auto manager = self.Lock();
    if (!IsAlive(manager)) return;
    if (manager->_contentScrollbar) {
      manager->_contentScrollbar->SetValue(0);
    } else if (manager->_contentScroll) {
      manager->_contentScroll->SetNormalizedPosition({0, 0});
    }
  });
}

void ADVBacklogManager::Close() {
  StopLogVoice();
  for (const auto& node : std::exchange(_nodes, {})) node->DestroyObject();
  _view->SetActive(false);
  if (_blocker) _blocker->SetActive(false);
}

void ADVBacklogManager::OnClickLogEvent() {
  if (_blocker ? _blocker->IsActiveSelf() : IsOpen()) {
    Close();
  } else {
    Open();
  }
}

Array<std::function<void()>> ADVBacklogManager::GetCurrentVoiceAction() const {
  return _logData.IsEmpty() ? Array<std::function<void()>>() : _logData.Last().VoiceAction;
}

void ADVBacklogManager::AddNode(const BacklogData& data) {
  const auto node = InstantiateBeside(_backlogNode);
  node->Initialize(data);
  // The voices are captured by value, so the click does not depend on a reference into _logData,
  // whose storage may move as lines are added.
  node->OnClickVoiceIcon().Subscribe(node, [this, voices = data.VoiceAction] {
    // Comes before StopLogVoice, so a click on a line without voices does not cut off another
    // line's.
    if (voices.IsEmpty()) return;
    StopLogVoice();
    for (const auto& voice : voices) voice();
  });
  _nodes.Add(node);
}

void ADVBacklogManager::UpdateEmptyMessage() {
  if (_emptyMessage) _emptyMessage->SetActive(_logData.IsEmpty());
}

void ADVBacklogManager::StopLogVoice() {
  const auto provider = GetComponentInParent<ADVFunctionProvider>();
  if (const auto sound = provider ? provider->Get<ADVSoundManager>() : nullptr) sound->StopLogVoice();
}

REGISTER(ADVViewBacklogNode, _name, _nameView, _message, _icon, _voiceIcon);
REGISTER(ADVBacklogManager, _view, _contentScroll, _contentScrollbar, _backlogNode, _blocker, _logOpener, _emptyMessage);

}  // namespace Pumice::ADV
