#pragma once

#include <deque>
#include <string>

#include "engine/core/random.h"
#include "game/app/display/ring_buffer.h"
#include "game/prelude.h"
#include "game/story/adv_starter_zvn.h"

namespace Game {

/// The look of the comments' text.
struct ADVLiveDanmakuFontSetting {
  int Size = 50;
  Color Color = Engine::Color::Black;
};

/// One comment, with its viewer's icon; its template moves it across the picture.
class ADVLiveDanmakuCommentView : public Component {
  COMPONENT(ADVLiveDanmakuCommentView, Component);

 public:
  void Render(const Ref<Sprite>& icon, const std::string& comment, const ADVLiveDanmakuFontSetting& fontSetting);

 private:
  void InitializeCommentText(const ADVLiveDanmakuFontSetting& fontSetting);

  Ref<Image> _icon;
  Ref<GameObject> _commentObject;
  Ref<Text> _commentText;
};

/// A screen film of viewers' comments that keep coming over the story while it shows.
class ADVLiveDanmakuEffectController : public ADVEffectController {
  COMPONENT(ADVLiveDanmakuEffectController, ADVEffectController);

 public:
  /// Hands out the items in a new random order each cycle, each once a cycle.
  template <class T>
  class Picker {
   public:
    explicit Picker(Array<T> items) : _items(std::move(items)) {}
    T Get() {
      if (_itemQueue.empty()) {
        _items = Random::Shuffled(std::move(_items));
        _itemQueue.assign(_items.begin(), _items.end());
      }
      T item = _itemQueue.front();
      _itemQueue.pop_front();
      return item;
    }

   private:
    Array<T> _items;
    std::deque<T> _itemQueue;
  };

  /// Ends once the film has faded in; the comments then come for as long as it is shown.
  Task<> ShowAsync(float fadeTime) override;

 protected:
  void Start() override;

 private:
  Task<> CommentLoopAsync();

  Ref<ADVLiveDanmakuCommentView> _commentViewBase;
  Ref<RectTransform> _commentContainer;
  std::string _commentText;
  Array<int> _iconCharacters;
  int _fontSize = 40;
  Color _fontColor = Color::White;
  float _minCommentTime = 0.5f;
  float _maxCommentTime = 1;
  RingBuffer<ADVLiveDanmakuCommentView> _commentViewBuffer;
  bool _isLooping = false;
};

}  // namespace Game
