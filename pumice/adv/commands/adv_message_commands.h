#pragma once

#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "pumice/adv/adv_command.h"
#include "pumice/adv/adv_command_player.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// A run of message lines: typed into the target window while the sub-commands written after "＠" on each line run
/// along, recorded in the backlog, and waited on until the page turns.
class ADVCommandMessage : public ADVCommandBase {
  ADV_COMMAND(ADVCommandMessage, ADVCommandBase);

 public:
  /// One line of the message: its text and the sub-commands that start with it.
  class SubCommandData : public RefCounted {
   public:
    SubCommandData(std::string message, ADVCommandList commands)
        : Message(std::move(message)), _player(New<ADVCommandPlayer>(std::move(commands))) {}

    const ADVCommandList& CommandList() const { return _player->CommandList(); }
    /// The sub-commands, beside a timer of the line's typing.
    Task<> DoSubCommandAsync();
    void DoCancelAction() const { _player->DoCancelCommand(); }

    std::string Message;

   private:
    Ref<ADVCommandPlayer> _player;
  };

  ADVCommandMessage() = default;
  explicit ADVCommandMessage(std::string message) : _message(std::move(message)) {}

  const std::string& Message() const { return _message; }
  Task<> DoCommandAsync() override;
  Array<Ref<SubCommandData>> CreateSubCommandList() const;
  /// The text as the window shows it.
  std::string GetConvertedMessage() const;

 private:
  std::string CreateConvertedMessage(const Array<Ref<SubCommandData>>& segments) const;
  void AddLog(const std::string& text);
  Task<> ShowMessageAsync(std::string text, Array<Ref<SubCommandData>> segments);
  Task<> DoSubCommandAsync(Array<Ref<SubCommandData>> segments, CancellationToken token);
  /// A tap finished the typing early.
  void OnTapped(const Array<Ref<SubCommandData>>& segments);

  std::string _message;
  bool _isSubCommandFinish = false;
  Ref<SubCommandData> _currentSubCommand;
  std::optional<CancellationTokenSource> _segmentRun;
};

}  // namespace Pumice::ADV

namespace Pumice::ADV {

/// "話": the speaker of the following messages, shown on the window's name plate; none clears it.
class ADVCommandSpeaker : public ADVSubCommandBase, public IADVResourceRequiredCommand {
  ADV_COMMAND(ADVCommandSpeaker, ADVSubCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_speakerName, ADVParamTable::Optional); }
  Task<> DoCommandAsync() override;
  /// The speaker's icon.
  std::string GetResourcePath() const override;

 private:
  std::string _speakerName;
};

/// "タイトル": the title card. In skip mode it shows nothing.
class ADVCommandTitle : public ADVCommandBase {
  ADV_COMMAND(ADVCommandTitle, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_title, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;

 protected:
  virtual bool IsMain() const { return true; }

 private:
  std::string _title;
};

/// "サブタイトル": the subtitle card.
class ADVCommandSubTitle : public ADVCommandTitle {
  ADV_COMMAND(ADVCommandSubTitle, ADVCommandTitle);

 protected:
  bool IsMain() const override { return false; }
};

/// "ウインドウ作成": a new message window, registered under a name; "再生ウインドウ" makes it the target.
class ADVCommandCreateWindow : public ADVCommandBase {
  ADV_COMMAND(ADVCommandCreateWindow, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  std::string _prefabName;
};

/// "再生ウインドウ": the window that the following messages go to.
class ADVCommandSetTargetWindow : public ADVCommandBase {
  ADV_COMMAND(ADVCommandSetTargetWindow, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_targetName, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;

 private:
  std::string _targetName;
};

/// "ウインドウフォントサイズ": the target window's font size.
class ADVCommandChangeMessageWindowFontSize : public ADVSubCommandBase {
  ADV_COMMAND(ADVCommandChangeMessageWindowFontSize, ADVSubCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_size, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;

 private:
  float _size = 0;
};

}  // namespace Pumice::ADV
