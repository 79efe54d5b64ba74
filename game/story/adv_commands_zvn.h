#pragma once

#include <string>

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/adv/adv_background.h"
#include "pumice/adv/commands/adv_image_commands.h"
#include "shared/objects/card.h"
#include "pumice/live2d/adv_live2d_commands.h"

namespace Game {

/// "ゆれ": view objects shake, characters included, for a fixed time.
class ADVCommandShakeZVN : public Pumice::ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandShakeZVN, Pumice::ADV::ADVSubCommandBase);

 public:
  static void DeclareParams(Pumice::ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  float _duration = 0.24f;
  float _strength = 50;
  int _vibrato = 50;
};

/// "ライブへ移動": the story hands over to its live, which resumes it after this command.
class ADVCommandMoveToLive : public Pumice::ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandMoveToLive, Pumice::ADV::ADVSubCommandBase);

 public:
  static void DeclareParams(Pumice::ADV::ADVParamTable& table) {
    table.Unnamed(&Self::_liveId, Pumice::ADV::ADVParamTable::Required);
  }
  Task<> DoCommandAsync() override;

 private:
  int _liveId = 0;
};

/// "ウインドウ非表示": the message window fades out and empties.
class ADVCommandHideMessageWindow : public Pumice::ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandHideMessageWindow, Pumice::ADV::ADVSubCommandBase);

 public:
  static void DeclareParams(Pumice::ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _objectName;
  int _fade = 1;
};

/// "画面フィルム表示" and "画面フィルム非表示": a screen film, by its name in the effect table.
class ADVCommandShowEffect : public Pumice::ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandShowEffect, Pumice::ADV::ADVSubCommandBase);

 public:
  static void DeclareParams(Pumice::ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _filmName;
  std::string _layer;
  float _fade = 0.2f;
  int _wait = 0;
};

class ADVCommandHideEffect : public Pumice::ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandHideEffect, Pumice::ADV::ADVSubCommandBase);

 public:
  static void DeclareParams(Pumice::ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 private:
  std::string _filmName;
  float _fade = 0.2f;
  int _wait = 0;
};

/// "フェードイン" covers the story with black or white; "フェードアウト" uncovers it.
class ADVCommandFadeIn : public Pumice::ADV::ADVSubCommandBase {
  ADV_COMMAND(ADVCommandFadeIn, Pumice::ADV::ADVSubCommandBase);

 public:
  static void DeclareParams(Pumice::ADV::ADVParamTable& table);
  Task<> DoCommandAsync() override;

 protected:
  virtual bool Covers() const { return true; }

 private:
  std::string _color;
  float _fade = 0.2f;
  int _wait = 1;
};

class ADVCommandFadeOut : public ADVCommandFadeIn {
  ADV_COMMAND(ADVCommandFadeOut, ADVCommandFadeIn);

 protected:
  bool Covers() const override { return false; }
};

/// The game's background: a picture keeps its own shape, and a card's illustration leans towards her head.
class ADVViewBackgroundZVN : public Pumice::ADV::ADVViewBackground {
  COMPONENT(ADVViewBackgroundZVN, Pumice::ADV::ADVViewBackground);

 public:
  void UpdateSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) override;

  /// The card whose illustration is shown, if any.
  Ref<Card> Card;
};

/// "背景ZVN": a background, or a card's illustration named "card_chara_<id>_<0 or 1>".
class ADVCommandBackgroundImageZVN : public Pumice::ADV::ADVCommandBackgroundImage {
  ADV_COMMAND(ADVCommandBackgroundImageZVN, Pumice::ADV::ADVCommandBackgroundImage);

 public:
  Task<> DoCommandAsync() override;
  std::string GetResourcePath() const override;
};

/// "Live2Dキャラ作成ZVN": a character of the cast, in the costume that the story or the last deck gives her.
class ADVCommandCreateLive2DCharacterZVN : public Pumice::Addons::Live2D::ADVCommandCreateLive2DCharacter {
  ADV_COMMAND(ADVCommandCreateLive2DCharacterZVN, Pumice::Addons::Live2D::ADVCommandCreateLive2DCharacter);

 public:
  /// The cards of the deck that played last, whose costumes the characters wear.
  static inline Array<Ref<CardMaster>> ClothCards;

  void Initialize() override;
};

}  // namespace Game
