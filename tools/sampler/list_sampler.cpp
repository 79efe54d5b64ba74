/*
 * Puts the list and navigation widgets to work on small made-up data, in two independent
 * components. ListSampler switches one long list between tabs and fills a grid, a strip and an
 * accordion beside it. NavigationSampler fills the carousels and the page selector, and lets two
 * slots trade their labels through the swapper, which ends in sliding notices. The small classes
 * between them bind the generic widgets to a cell and a data type. Both components write the
 * latest choice into their own report text.
 */
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "game/app/settings/checkable_save_data.h"
#include "game/ui/list/expandable_vertical_list.h"
#include "game/ui/list/horizontal_sliding_view.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/list/swapper.h"
#include "game/ui/navigation/category_carousel.h"
#include "game/ui/navigation/multi_page_selector.h"
#include "game/ui/navigation/prerendered_carousel.h"
#include "game/ui/navigation/sliding_window.h"
#include "game/ui/navigation/tab.h"
#include "tools/sampler/sample_list.h"

namespace Game {

// The cell and the list are declared in a header that several sources include, so their
// registration stands here, where it happens once.
REGISTER(SampleCell, _label);
REGISTER(SampleList);

namespace {

// The sideways counterpart of SampleList, over the same cell type.
class SampleStrip : public SelectableHorizontalGridListManager<SampleCell, int> {
  COMPONENT(SampleStrip, SelectableHorizontalGridListManager);
};
REGISTER(SampleStrip);

/// A question that opens to its answer.
class SampleQuestion : public ExpandableVerticalListItemViewBase<int> {
  COMPONENT(SampleQuestion, ExpandableVerticalListItemViewBase);
  void UpdateData(const int& number) override { _title->SetText(Format("質問 {0}", number)); }
  // The answer is built from the text that UpdateData put into the title, so the row must have
  // received its number first. Nothing is awaited, and co_return is there to make the function a
  // coroutine.
  Task<> SetExpandDataAsync() override {
    _answer->SetText(_title->GetText() + " の答えです。\n行を開いたときに、初めて読み込まれます。");
    co_return;
  }
  Ref<Text> _title;
  Ref<Text> _answer;
};
REGISTER(SampleQuestion, _title, _answer);

class SampleQuestions : public ExpandableVerticalListManager<SampleQuestion, int> {
  COMPONENT(SampleQuestions, ExpandableVerticalListManager);
};
REGISTER(SampleQuestions);

/// Tabs over a long list, a grid, a strip and an accordion.
class ListSampler : public Component {
  COMPONENT(ListSampler, Component);

  void Start() override {
    const auto toggles = _tab->Create({"すべて", Tab::Caption("新着", 3), Tab::Caption("履歴", 150)});
    // The bound function takes the data to show and the index of the tab it belongs to, so the
    // index has to match the toggle's place.
    const auto show = ScrollToggleExtensions::Bind(toggles, _list);
    // The counts line up with the captions by position: 10000 rows for the first tab, 3 for the
    // second and none for the third, which shows the list when it is empty.
    for (int index = 0; const int count : {10'000, 3, 0}) {
      // The capture is by value because the handler runs long after the loop has moved index and
      // count on.
      toggles[index]->OnValueChanged().Subscribe(this, [=](bool isOn) {
        // A change of tab also tells the toggle that goes off, and that call must not fill the
        // list.
        if (isOn) show(Range(1, count), index);
      });
      ++index;
    }
    _grid->SetList(Range(101, 500));
    _strip->SetList(Range(701, 50));
    _questions->SetList(Range(1, 9));
    // Both lists give plain numbers, so one handler can serve the merged stream.
    _list->OnSelected().Merge(_grid->OnSelected()).Subscribe(this, [this](int number) {
      _report->SetText(Format("{0} を選びました", number));
    });
  }

  Ref<Tab> _tab;
  Ref<SampleList> _list;
  Ref<SampleList> _grid;
  Ref<SampleStrip> _strip;
  Ref<SampleQuestions> _questions;
  Ref<Text> _report;
};
REGISTER(ListSampler, _tab, _list, _grid, _strip, _questions, _report);

/// A page that is built when it is first seen.
class SamplePage : public PrerenderedCarouselCellView<int> {
  COMPONENT(SamplePage, PrerenderedCarouselCellView);
  void Render() override { _label->SetText(Format("PAGE {0}", _data)); }
  Ref<Text> _label;
};
REGISTER(SamplePage, _label);

class SamplePageCell : public PrerenderedCarouselCell<SamplePage> {
  COMPONENT(SamplePageCell, PrerenderedCarouselCell);
};
REGISTER(SamplePageCell);

class SamplePages : public PrerenderredCarousel<SamplePage, int> {
  COMPONENT(SamplePages, PrerenderredCarousel);
};
REGISTER(SamplePages);

/// A numbered deck button.
class SampleDeckCell : public MultiPageSelectorCell<int> {
  COMPONENT(SampleDeckCell, MultiPageSelectorCell);

 public:
  // For number 7 the selected cell reads [7] in the tag's colour, and the others show the bare
  // number.
  void UpdateContent(const int& number, bool isSelected) override {
    GetComponent<Button>()->SetText(Format(isSelected ? "<color=#27E0F5>[{0}]" : "{0}", number));
  }
};
REGISTER(SampleDeckCell);

class SampleDecks : public MultiPageSelector<SampleDeckCell, int> {
  COMPONENT(SampleDecks, MultiPageSelector);
};
REGISTER(SampleDecks);

/// A notice that stays for a second.
class SampleNotice : public HorizontalSlidingCell<std::string> {
  COMPONENT(SampleNotice, HorizontalSlidingCell);

 public:
  void Initialize(const std::string& text) override { _label->SetText(text); }

 private:
  // The token is handed to the delay, so the wait can be cut short when the notice is cancelled.
  Task<> WaitStandbyAnimationAsync(CancellationToken token) override { return Delay(1, token); }
  Ref<Text> _label;
};
REGISTER(SampleNotice, _label);

class SampleNotices : public HorizontalSlidingView<SampleNotice, std::string> {
  COMPONENT(SampleNotices, HorizontalSlidingView);
};
REGISTER(SampleNotices);

/// Seen entries that are forgotten with the page.
class SeenEntries : public RefCounted, public ICheckableSaveData {
  bool IsChecked(int id) const override { return _ids.Contains(id); }
  void MarkAsChecked(const Array<int>& ids) override { _ids.AddRange(ids); }
  Array<int> _ids;
};

/// The carousels, the page selector, slot swapping, notices and a side window.
class NavigationSampler : public Component {
  COMPONENT(NavigationSampler, Component);

  void Start() override {
    // Entries 1 and 3 share the caption アイテム. The handler below receives an array of names, not a
    // single one, and joins it into one line.
    const Array<ShopCategoryCarousel::Entry<std::string>> goods = {
        {1, "アイテム", "ドリンク"}, {2, "楽曲", "新曲"},     {3, "アイテム", "チケット"},
        {4, "衣装", "ステージ衣装"}, {5, "称号", "常連の証"}, {6, "スタンプ", "拍手"}};
    _shop->SetDataAndOnDataSelected(goods, New<SeenEntries>(), New<ShopCategoryCarouselContext>())
        .Subscribe(this, [this](const Array<std::string>& names) { _report->SetText(Join("・", names)); });
    _pages->SetData(Range(1, 4));
    _decks->SetData(Range(1, 12));
    // A deck can be selected only once the selector has its data.
    _decks->Select(7);
    _window->OnPushOpenButton().Subscribe(this, [this] { _window->Toggle(); });

    // The swapper is set up before the slots are wired, since each tap asks it for its state.
    _swapper->Initialize();
    for (int index = 0; index < _slots.Count(); ++index) {
      _slots[index]->OnClick().Subscribe(this, [this, index] { return TapSlotAsync(index); });
    }
  }

  // Taps count only while the swapper is active. Every tap hands over the slot's index and
  // rectangle together with the exchange to run, and the swapper calls that with the two indexes
  // once it has a pair.
  Task<> TapSlotAsync(int index) {
    if (!_swapper->IsActive()) co_return;
    const auto exchange = [this](int first, int second) { return ExchangeAsync(first, second); };
    co_await _swapper->SelectSwapTargetAsync(index, _slots[index]->GetRectTransform(), exchange);
  }

  Task<> ExchangeAsync(int first, int second) {
    // Both labels are read before either is written; otherwise the first slot's text would be
    // lost. Slots reading A and B end as B and A, and the notices name A, then B.
    const Array<std::string> names = {_slots[first]->Label()->GetText(), _slots[second]->Label()->GetText()};
    _slots[first]->SetText(names[1]);
    _slots[second]->SetText(names[0]);
    // The notices are not awaited, so the exchange is over for the swapper while they are still
    // sliding.
    _notices->ShowAsync(names.Select([](const std::string& name) { return name + " を移動しました"; })).Forget();
    co_return;
  }

  Ref<ShopCategoryCarousel> _shop;
  Ref<SamplePages> _pages;
  Ref<SampleDecks> _decks;
  Ref<SlidingWindow> _window;
  Ref<Swapper> _swapper;
  Array<Ref<Button>> _slots;
  Ref<SampleNotices> _notices;
  Ref<Text> _report;
};
REGISTER(NavigationSampler, _shop, _pages, _decks, _window, _swapper, _slots, _notices, _report);

}  // namespace
}  // namespace Game
