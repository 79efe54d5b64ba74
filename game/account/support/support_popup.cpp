/*
 * Runs the support page: it loads the notices and FAQs once the popup is open, then shows one of
 * four views as the carousel's selection changes. The same FAQ array feeds the keyword search, the
 * category search and the most read list, so a search asks the server for nothing more. The
 * category search goes from a grid of groups to a result view, whose sort model redraws its list
 * through an event. The FAQ lists share one static set of ids, which keeps an access from being
 * counted twice.
 */
#include "game/account/support/support_popup.h"

#include "engine/ui/text_field.h"
#include "game/account/support/contact_popup.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/category_carousel.h"
#include "game/ui/sort_filter/sort_filter_button_view.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/helpers/enum_helper.h"
#include "shared/services/support_service.h"

namespace Game {

using Shared::FAQ;

REGISTER(TopicsListCell);
REGISTER(TopicsListManager);
REGISTER(FAQListCell, _id, _updateDate, _category, _questionTitle, _question, _answerTitle, _answer, _contactButton);
REGISTER(FAQListManager);
REGISTER(FAQKeywordSearchView, _keywordInput, _listManager);
REGISTER(FAQCategoryListCell, _title);
REGISTER(FAQCategoryListManager);
REGISTER(FAQListSortPopupView);
REGISTER(FAQListSortPopup);
REGISTER(FAQCategorySearchResultView, _title, _sortFilterButtonView, _listManager);
REGISTER(FAQCategorySearchView, _listManager, _resultView);
REGISTER(SupportPopup, _carousel, _topics, _keywordSearch, _categorySearch, _mostAccessedFAQs, _adviceButton);
const Route route = Route::ToPopup<SupportPopup>("popup:SupportPopup");

// The questions.

namespace {

/// Whether it was counted matters to nobody here: the id stays counted either way.
Task<> CountAccessAsync(int id) {
  const auto counted = co_await ApiClient::Create<ISupportService>().CountFAQAccessAsync(id).Settled();
  static_cast<void>(counted);
}

}  // namespace

void FAQListCell::Awake() {
  CommonExpandableListCell::Awake();
  // The category is read at the tap, not here, so a cell that has been given another question
  // since asks about the one it shows.
  AddSE(_contactButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<ContactPopup>(std::string(_data->Category));
  });
}

Task<> FAQListCell::SetExpandDataAsync() {
  if (!_data) co_return;
  _id->SetText(Format("No:{0}", _data->Id));
  _updateDate->SetText(_data->UpdateDate.ToString("yyyy/MM/dd HH:mm"));
  _category->SetText(_data->Category);
  _questionTitle->SetText(_data->QuestionTitle);
  _question->SetText(_data->Question);
  _answerTitle->SetText(_data->AnswerTitle);
  _answer->SetText(_data->Answer);
}

// The base runs first, so that the loop goes over the cells of the new list.
void FAQListManager::SetList(const Array<Ref<FAQ>>& dataList) {
  ExpandableVerticalListManager::SetList(dataList);
  for (const Ref<FAQListCell>& cell : _itemViews) {
    // The cell is captured as a plain pointer: a Ref kept by a subscription to the cell's own
    // event would let the cell hold itself alive.
    cell->OnToggle().Subscribe(cell, [cell = cell.Get()](bool opens) {
      const int id = cell->FAQId();
      // The order matters: a closing, or a cell without data, returns before Add and leaves the
      // set alone. If question 12 is opened, closed and opened again in another list, the first
      // opening adds 12 and sends the count, the closing stops at `!opens`, and the second opening
      // stops because Add finds 12 there.
      if (!opens || id < 0 || !CountedFAQs.Add(id)) return;
      CountAccessAsync(id).Forget();
    });
  }
}

void FAQKeywordSearchView::Initialize(Array<Ref<FAQ>> faqs) {
  _listManager->SetList({});
  // The handler keeps the full array, so a change of keyword searches all the questions again and
  // not the last matches. Deleting a letter can therefore bring questions back.
  _keywordInput->Field()->OnValueChanged().Subscribe(this, [this, faqs](const std::string& keyword) {
    _listManager->SetList(FindFAQsByKeyword(faqs, keyword));
  });
}

// By category.

void FAQCategoryListCell::UpdateData(const FAQGroup& group) {
  _title->SetText(GameText::FAQCountOfCategory.Format(group.Category, group.FAQs.Count()));
}

std::string FAQListSortPopup::PopupTitle() const { return GameText::FAQSort; }

void FAQCategorySearchResultView::Initialize() {
  _listManager->SetList({});
  // The handlers look up _model at the tap, because SetData replaces it with each category; before
  // the first category it is null and a tap does nothing. Neither calls Refresh: redrawing is left
  // to the OnUpdateSetting subscription that SetData makes.
  AddSE(_sortFilterButtonView->OnClickSortDirectionButton()).Subscribe(this, [this] {
    if (_model) _model->ToggleSortDirection();
  });
  AddSE(_sortFilterButtonView->OnClickSortTypeButton()).Subscribe(this, [this]() -> Task<> {
    if (!_model) return Task<>::Completed();
    return ShowPopupAsync<FAQListSortPopup>(Ref<SortFilterModelBase>(_model));
  });
}

void FAQCategorySearchResultView::SetData(const FAQGroup& group) {
  _title->SetText(GameText::FAQCountOfCategory.Format(group.Category, group.FAQs.Count()));
  // The model is new for each category, but its default save data is the one shared setting, so
  // the chosen order carries over.
  _model = New<FAQListModel>(group.FAQs);
  // This subscription belongs to the view and can outlive the model it was made for. The
  // comparison drops events from a model that has since been replaced, and the weak reference
  // keeps the model from holding itself through its own event.
  _model->OnUpdateSetting().Subscribe(this, [this, model = Weak<FAQListModel>(_model)](const Ref<SortFilterSetting>&) {
    if (model.Lock() == _model) Refresh();
  });
  Refresh();
}

void FAQCategorySearchResultView::Refresh() {
  _listManager->SetList(_model->CurrentFilteredData());
  _sortFilterButtonView->SetButtonTexts(*_model);
}

void FAQCategorySearchView::Initialize(const Array<Ref<FAQ>>& faqs) {
  _resultView->Initialize();
  _listManager->SetList(GroupFAQsByCategory(faqs));
  _listManager->OnSelected().Subscribe(this, [this](const FAQGroup& group) {
    SoundPlayer::Play(OutgameSE::OK);
    ToggleCategoryList(false);
    _resultView->SetData(group);
  });
}

// One of the two is active at a time. OnEnable passes true, so coming back to this view starts at
// the grid, not at the last result.
void FAQCategorySearchView::ToggleCategoryList(bool showCategory) {
  _listManager->SetActive(showCategory);
  _resultView->SetActive(!showCategory);
}

// The page.

void SupportPopup::Awake() {
  // ShowCategory and ShowAsync reach the views only through this map, so a new category needs an
  // entry here or selecting it leaves the page blank.
  _views = {{SupportCategory::Topics, _topics->GetGameObject()},
            {SupportCategory::KeywordSearch, _keywordSearch->GetGameObject()},
            {SupportCategory::CategorySearch, _categorySearch->GetGameObject()},
            {SupportCategory::MostAccessedFAQs, _mostAccessedFAQs->GetGameObject()}};
}

void SupportPopup::ShowCategory(SupportCategory category) {
  for (const auto& [shown, view] : _views) view->SetActive(shown == category);
}

Task<> SupportPopup::ShowAsync(bool hasCloseButton, std::optional<float> lineShrink) {
  SetTitle("サポート");
  // The views are hidden before the popup appears, so that no unfilled list is seen while the data
  // is on its way.
  for (const auto& [category, view] : _views) view->SetActive(false);
  co_await Base::ShowAsync(hasCloseButton, lineShrink);

  const Ref<SupportData> data = co_await ApiClient::Create<ISupportService>().GetSupportDataAsync();
  _topics->SetList(data->Topics);
  _keywordSearch->Initialize(data->FAQs);
  _categorySearch->Initialize(data->FAQs);
  _mostAccessedFAQs->SetList(MostAccessedFAQs(data->FAQs, 5));

  _carousel->SetData(EnumHelper::GetValues<SupportCategory>().Select(&EnumHelper::GetName<SupportCategory>));
  // The cast relies on the enum's values running from 0 in the carousel's order: index 2 is
  // CategorySearch.
  _carousel->OnSelectedChanged().Subscribe(this, [this](int index) { ShowCategory(static_cast<SupportCategory>(index)); });
  // Tapping the entry that is already selected is the way back from a category's questions to the
  // grid; for the other entries it does nothing.
  _carousel->OnClickedSelectedCell().Subscribe(this, [this](int index) {
    if (index == static_cast<int>(SupportCategory::CategorySearch)) _categorySearch->ToggleCategoryList(true);
  });
  AddSE(_adviceButton->OnClick()).Subscribe(this, [] {
    return ShowPopupAsync<ContactPopup>(std::string(GameText::ContactMailSubject));
  });
}

}  // namespace Game
