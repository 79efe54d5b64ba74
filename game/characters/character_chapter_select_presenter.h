#pragma once

#include "game/characters/character_scene_base.h"
#include "game/story/chapter_select/chapter_select_view.h"

namespace Game {

/// The panel of a card's episode: the card's illustration, under a lock until the player may read it.
class CardChapterInfoView : public ChapterInfoViewBase {
  COMPONENT(CardChapterInfoView, ChapterInfoViewBase);

 public:
  void SetData(const Ref<ChapterSelectableEpisode>& entry, CancellationToken token) override;

 private:
  /// Flashes and fades as another card comes.
  Ref<Image> _background;
  Ref<RawImage> _cardImage;
  Ref<GameObject> _lockedView;
};

/// Her story on the chapter carousel, in two tabs: her own episodes and those of her cards. The tab chosen lives in
/// the context, so a reload or a way back opens on it.
class CharacterChapterSelectPresenter : public CharacterSceneBase {
  COMPONENT(CharacterChapterSelectPresenter, CharacterSceneBase);

 public:
  /// From a link, "scene:CharacterChapterSelect,ID" for a character's; without an id, the first with cards.
  static Task<> LoadFromLinkAsync(Array<std::string> parameters);

 protected:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  Task<> InitializeInternalAsync() override;

 private:
  void ShowTab(int tab);

  Ref<Button> _characterSelectButton;
  Ref<Tab> _tab;
  Ref<ChapterSelectView> _chapterSelectView;
  /// By tab: her own episodes' panel, then the cards'.
  Array<Ref<ChapterInfoViewBase>> _infoViews;
};

}  // namespace Game
