#pragma once

#include "game/account/support/common_expandable_list_cell.h"
#include "game/account/support/support_rules.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/full_screen_popup.h"
#include "game/ui/sort_filter/sort_filter_popup.h"
#include "game/ui/sort_filter/sort_filter_view.h"

namespace Game {

class CategoryCarousel;
class InputField;
class SortFilterButtonView;

/// The views of the support page, in the carousel's order; each name is its entry there.
ENUM(SupportCategory, int, Topics = Displayed(0, "ゲーム内のお知らせ"), KeywordSearch = Displayed(1, "キーワード検索"),
     CategorySearch = Displayed(2, "カテゴリーから探す"), MostAccessedFAQs = Displayed(3, "注目のFAQ"));

class TopicsListCell : public CommonExpandableListCell<Ref<Shared::Information>> {
  COMPONENT(TopicsListCell, CommonExpandableListCell);
};

class TopicsListManager : public ExpandableVerticalListManager<TopicsListCell, Ref<Shared::Information>> {
  COMPONENT(TopicsListManager, ExpandableVerticalListManager);
};

/// A question, and once opened its answer, with a way to ask support about its category.
class FAQListCell : public CommonExpandableListCell<Ref<Shared::FAQ>> {
  COMPONENT(FAQListCell, CommonExpandableListCell);

 public:
  /// -1 without one.
  int FAQId() const { return _data ? _data->Id : -1; }

 protected:
  void Awake() override;
  Task<> SetExpandDataAsync() override;

 private:
  Ref<Text> _id;
  Ref<Text> _updateDate;
  Ref<Text> _category;
  Ref<Text> _questionTitle;
  Ref<Text> _question;
  Ref<Text> _answerTitle;
  Ref<Text> _answer;
  Ref<Button> _contactButton;
};

/// Questions, each of which tells the server that it was read the first time that it is opened in a run of the game,
/// in whichever list.
class FAQListManager : public ExpandableVerticalListManager<FAQListCell, Ref<Shared::FAQ>> {
  COMPONENT(FAQListManager, ExpandableVerticalListManager);

 public:
  static inline Set<int> CountedFAQs;

  void SetList(const Array<Ref<Shared::FAQ>>& dataList) override;
};

/// The questions whose title holds what the player types.
class FAQKeywordSearchView : public Component {
  COMPONENT(FAQKeywordSearchView, Component);

 public:
  void Initialize(Array<Ref<Shared::FAQ>> faqs);

 private:
  Ref<InputField> _keywordInput;
  Ref<FAQListManager> _listManager;
};

class FAQCategoryListCell : public SelectableListItemViewBase<FAQGroup> {
  COMPONENT(FAQCategoryListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const FAQGroup& group) override;

 private:
  Ref<Text> _title;
};

class FAQCategoryListManager : public SelectableVerticalGridListManager<FAQCategoryListCell, FAQGroup> {
  COMPONENT(FAQCategoryListManager, SelectableVerticalGridListManager);
};

class FAQListSortPopupView : public SortFilterViewBase<FakeEnum, FAQSortType> {
  COMPONENT(FAQListSortPopupView, SortFilterViewBase);
};

class FAQListSortPopup : public SortFilterPopup {
  COMPONENT(FAQListSortPopup, SortFilterPopup);

 protected:
  std::string PopupTitle() const override;
};

/// One category's questions in the order that the player chose for all of them.
class FAQCategorySearchResultView : public Component {
  COMPONENT(FAQCategorySearchResultView, Component);

 public:
  void Initialize();
  void SetData(const FAQGroup& group);

 private:
  void Refresh();

  Ref<Text> _title;
  Ref<SortFilterButtonView> _sortFilterButtonView;
  Ref<FAQListManager> _listManager;
  Ref<FAQListModel> _model;
};

/// The categories, and the questions of the one chosen.
class FAQCategorySearchView : public Component {
  COMPONENT(FAQCategorySearchView, Component);

 public:
  void Initialize(const Array<Ref<Shared::FAQ>>& faqs);
  /// The grid of categories, or the chosen one's questions.
  void ToggleCategoryList(bool showCategory);

 private:
  void OnEnable() override { ToggleCategoryList(true); }

  Ref<FAQCategoryListManager> _listManager;
  Ref<FAQCategorySearchResultView> _resultView;
};

/// The in-game notices and the questions that players ask, with ways to search them, and a way to write to support.
class SupportPopup : public FullScreenPopupContentBase {
  COMPONENT(SupportPopup, FullScreenPopupContentBase);

 public:
  Task<> ShowAsync(bool hasCloseButton = true, std::optional<float> lineShrink = {}) override;

 private:
  void Awake() override;
  void ShowCategory(SupportCategory category);

  Ref<CategoryCarousel> _carousel;
  Ref<TopicsListManager> _topics;
  Ref<FAQKeywordSearchView> _keywordSearch;
  Ref<FAQCategorySearchView> _categorySearch;
  Ref<FAQListManager> _mostAccessedFAQs;
  Ref<Button> _adviceButton;
  Map<SupportCategory, Ref<GameObject>> _views;
};

}  // namespace Game
