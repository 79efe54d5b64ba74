#pragma once

#include <string>

#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// "音BGM": music by script name, faded in; it plays on after the story.
class ADVCommandBGM : public ADVCommandBase, public IADVResourceRequiredCommand {
  ADV_COMMAND(ADVCommandBGM, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;
  std::string GetResourcePath() const override;

 private:
  std::string _name;
  float _fadeTime = -1;
  int _volume = 100;
};

/// "音SE": a sound effect, once or looped, and optionally waited for. Skip mode plays none.
class ADVCommandSE : public ADVCommandBase {
  ADV_COMMAND(ADVCommandSE, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table);
  Task<> DoCommandAsync() override;
  const std::string& CueName() const { return _cueName; }

 private:
  std::string _cueName;
  int _loop = 0;
  int _waitForEnd = 0;
  int _volume = 100;
};

/// "音Voice": a line's voice, which the page turn stops, auto mode waits for and the backlog replays.
class ADVCommandVoice : public ADVCommandBase {
  ADV_COMMAND(ADVCommandVoice, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_cueName, ADVParamTable::Required); }
  Task<> DoCommandAsync() override;
  const std::string& CueName() const { return _cueName; }

 private:
  std::string _cueName;
};

/// "音BGM停止": the music fades out.
class ADVCommandStopBGM : public ADVCommandBase {
  ADV_COMMAND(ADVCommandStopBGM, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_fadeTime, ADVParamTable::Optional); }
  Task<> DoCommandAsync() override;

 private:
  float _fadeTime = -1;
};

/// "音SE停止": the effects fade out.
class ADVCommandStopSE : public ADVCommandBase {
  ADV_COMMAND(ADVCommandStopSE, ADVCommandBase);

 public:
  static void DeclareParams(ADVParamTable& table) { table.Unnamed(&Self::_fadeTime, ADVParamTable::Optional); }
  Task<> DoCommandAsync() override;

 private:
  float _fadeTime = -1;
};

/// "音停止": music, effects and voices stop.
class ADVCommandStopSound : public ADVCommandBase {
  ADV_COMMAND(ADVCommandStopSound, ADVCommandBase);

 public:
  Task<> DoCommandAsync() override;
};

}  // namespace Pumice::ADV
