/*
 * Runs the script commands that show text: messages, speakers, title cards and message windows. A
 * message is split into lines, each with its own sub-commands; the joined text goes to the backlog
 * and the message manager, while a separate run steps through the lines in time with the typing. A
 * tap breaks that run off and jumps to the last line. The speaker set by one command stays in the
 * message manager, where the next message reads it for its backlog entry, so the speaker command
 * has to come first.
 */
#include "pumice/adv/commands/adv_message_commands.h"

#include "engine/async/waits.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_backlog_manager.h"
#include "pumice/adv/adv_character_views.h"
#include "pumice/adv/adv_command_parser.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_parameter_managers.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"

namespace Pumice::ADV {
namespace {

// The full-width sign takes three bytes in UTF-8, so it is kept as a string rather than a char. An
// ASCII "@" does not split a line.
constexpr std::string_view SubCommandMark = "\uFF20";

}  // namespace

// The line lasts as long as the slowest of its parts, the typing timer or a sub-command. The
// typing time is cut to whole milliseconds: 3 UTF-16 units at 0.0625 seconds each give 0.1875,
// which becomes 187 and then 0.187 seconds.
Task<> ADVCommandMessage::SubCommandData::DoSubCommandAsync() {
  const float seconds = ADVPlayParams::Instance().TextSpeed() * static_cast<float>(Utf16Length(Message));
  std::vector<Task<>> runs{Delay(static_cast<float>(static_cast<int>(seconds * 1000)) / 1000)};
  for (const auto& command : CommandList()) runs.push_back(command->DoCommandAsync());
  return WhenAll(std::move(runs));
}

// "Hello＠a＠b" becomes the text "Hello" and a reader over "a" and "b". Each call builds new
// sub-command objects, so a list made only for its text does not touch one that is running.
Array<Ref<ADVCommandMessage::SubCommandData>> ADVCommandMessage::CreateSubCommandList() const {
  Array<Ref<SubCommandData>> segments;
  ADVCommandParser parser(FunctionProvider(), "");
  for (const auto& line : Split(_message, '\n')) {
    auto pieces = Split(line, SubCommandMark);
    std::string text = pieces.RemoveFirst();
    ADVLineReader reader(std::move(pieces));
    segments.Add(New<SubCommandData>(std::move(text), parser.CreateCommandList(reader, true)));
  }
  return segments;
}

std::string ADVCommandMessage::CreateConvertedMessage(const Array<Ref<SubCommandData>>& segments) const {
  // Conversion sees the lines joined again without their sub-commands, so those never reach the
  // window or the backlog.
  return ConvertMessage(
      *this, Join("\n", segments.Select([](const Ref<SubCommandData>& segment) { return segment->Message; })));
}

std::string ADVCommandMessage::GetConvertedMessage() const { return CreateConvertedMessage(CreateSubCommandList()); }

Task<> ADVCommandMessage::DoCommandAsync() {
  ADVDebugLog::Log("メッセージ　コマンドを実行");
  const auto segments = CreateSubCommandList();
  const std::string text = CreateConvertedMessage(segments);
  AddLog(text);
  return ShowMessageAsync(text, segments);
}

// The voice action is taken out of the manager, so a voice belongs to one backlog entry and a
// following message without a voice gets none. The speaker's id and name stay for the messages
// after it.
void ADVCommandMessage::AddLog(const std::string& text) {
  const auto messages = Get<ADVMessageManager>();
  const auto backlog = Get<ADVBacklogManager>();
  if (!messages || !backlog) return;
  backlog->RegisterMessage({text, messages->LastSpeakerCharacterId, std::exchange(messages->LastVoiceAction, {}),
                            messages->LastSpeakerName});
}

Task<> ADVCommandMessage::ShowMessageAsync(std::string text, Array<Ref<SubCommandData>> segments) {
  // The old run has to be cancelled before `emplace` replaces its source, or it would go on
  // stepping through its lines beside the new one. The new run is not awaited, and it starts even
  // without a message manager.
  if (_segmentRun) _segmentRun->Cancel();
  _segmentRun.emplace();
  // Cancelling the run only stops it before its next line.
  DoSubCommandAsync(segments, _segmentRun->Token()).Forget();
  const auto messages = Get<ADVMessageManager>();
  if (!messages) co_return;
  co_await messages->ShowMessageAsync(
      text, [this, segments] { OnTapped(segments); },
      [segments] {
        if (!segments.IsEmpty()) segments.Last()->DoCancelAction();
      });
}

Task<> ADVCommandMessage::DoSubCommandAsync(Array<Ref<SubCommandData>> segments, CancellationToken token) {
  // A message of one line counts as finished from the start, so a tap neither cancels nor restarts
  // its sub-commands.
  _isSubCommandFinish = segments.Count() == 1;
  for (int index = 0; index < segments.Count(); ++index) {
    _currentSubCommand = segments[index];
    // The token is read only between lines. With three lines and a tap during the first, the run
    // wakes at index 1, sees the cancellation and throws, so the second line's sub-commands are
    // never started.
    if (token.IsCancellationRequested()) {
      if (index == segments.Count() - 1) _isSubCommandFinish = true;
      throw OperationCanceled();
    }
    co_await segments[index]->DoSubCommandAsync();
  }
  _isSubCommandFinish = true;
}

// The sub-commands of the current line are cancelled and those of the last line start at once,
// since the whole text is now shown. `_isSubCommandFinish` is set before that start, so another
// tap does not start them again.
void ADVCommandMessage::OnTapped(const Array<Ref<SubCommandData>>& segments) {
  if (segments.Count() > 1 && _currentSubCommand) {
    std::exchange(_currentSubCommand, nullptr)->DoCancelAction();
  }
  if (_isSubCommandFinish) return;
  _isSubCommandFinish = true;
  segments.Last()->DoSubCommandAsync().Forget();
  if (_segmentRun) _segmentRun->Cancel();
}

Task<> ADVCommandSpeaker::DoCommandAsync() {
  ADVDebugLog::Log("話　コマンドを実行");
  // The two managers are looked up separately, so the name still changes when there are no view
  // objects, and the other way round.
  if (const auto messages = Get<ADVMessageManager>()) {
    messages->UpdateSpeaker(_speakerName, ADVCharacterManager::GetCharacterId(_speakerName));
  }
  if (const auto objects = Get<ADVViewObjectManager>()) {
    ADVCharacterManager::SetSpeakerBrightness(objects->GetAll<ADVViewCharacter>(), _speakerName);
  }
  return {};
}

std::string ADVCommandSpeaker::GetResourcePath() const {
  // A name that is not in the table falls back to id 0, so there is a path even for an unknown
  // speaker.
  return ADVFolderPath::GetCharacterIconPath(ADVTable::CharacterId.GetValueOrDefault(_speakerName, 0));
}

Task<> ADVCommandTitle::DoCommandAsync() {
  ADVDebugLog::Log("タイトル　コマンドを実行");
  const auto messages = Get<ADVMessageManager>();
  if (!messages) return {};
  // The message window is hidden before the card appears. The card's task is returned, so whoever
  // awaits the command waits for the card.
  messages->Hide();
  return messages->ShowTitleAsync(_title, IsMain());
}

void ADVCommandCreateWindow::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("Prefab名", &Self::_prefabName, ADVParamTable::Optional);
}

Task<> ADVCommandCreateWindow::DoCommandAsync() {
  ADVDebugLog::Log("ウインドウ作成　コマンドを実行");
  ADVDebugLog::Log("Create Window: " + _objectName);
  const auto messages = Get<ADVMessageManager>();
  if (!messages) co_return;
  // An omitted prefab name is passed as no value rather than as an empty string. The window is
  // registered only once it has been created, so a command that targets it by name has to wait for
  // this one.
  const auto window =
      co_await messages->CreateWindowAsync(_prefabName.empty() ? std::nullopt : std::optional(_prefabName));
  if (const auto objects = Get<ADVViewObjectManager>()) objects->Add(_objectName, window);
}

Task<> ADVCommandSetTargetWindow::DoCommandAsync() {
  ADVDebugLog::Log("再生ウインドウ　コマンドを実行");
  ADVDebugLog::Log("Set Message Window " + _targetName);
  const auto messages = Get<ADVMessageManager>();
  const auto objects = Get<ADVViewObjectManager>();
  if (!messages) return {};
  // Without an object manager the target is set to null, not left as it was.
  messages->SetTargetWindow(objects ? objects->Get(_targetName).As<ADVViewMessageWindow>() : nullptr);
  return {};
}

Task<> ADVCommandChangeMessageWindowFontSize::DoCommandAsync() {
  const auto messages = Get<ADVMessageManager>();
  // The size goes to the window that is the target now; without a target the command does nothing.
  if (messages && messages->TargetWindow()) messages->TargetWindow()->SetFontSize(_size);
  return {};
}

// `ADVCommandMessage` has no keyword here: it is built directly from its text.
ADV_REGISTER(ADVCommandSpeaker, "話");
ADV_REGISTER(ADVCommandTitle, "タイトル");
ADV_REGISTER(ADVCommandSubTitle, "サブタイトル");
ADV_REGISTER(ADVCommandCreateWindow, "ウインドウ作成");
ADV_REGISTER(ADVCommandSetTargetWindow, "再生ウインドウ");
ADV_REGISTER(ADVCommandChangeMessageWindowFontSize, "ウインドウフォントサイズ");

}  // namespace Pumice::ADV
