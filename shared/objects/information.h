#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

ENUM(InformationCategory, int, Information = Displayed(0, "お知らせ"), Campaign = Displayed(1, "キャンペーン"),
     Gacha = Displayed(2, "ガチャ"), Bug = Displayed(3, "不具合"), Maintenance = Displayed(4, "メンテナンス"),
     Important = Displayed(5, "重要"), Contents = Displayed(6, "コンテンツ"), Event = Displayed(7, "イベント"));

ENUM(InformationContentType, int, Text, Image);

/// One block of a notice: a text or a picture.
struct InformationContent : RefCounted {
  InformationContentType Type{};
  NullableString Data;  // The text, or the picture's path.
  RECORD(InformationContent, Type, Data);

  /// The picture and then the text, leaving out whichever is empty.
  static Array<Ref<InformationContent>> Create(std::string_view text, std::string_view imagePath);
};

/// An entry of a list whose cells unfold.
class ICommonExpandableListCellData {
 public:
  virtual ~ICommonExpandableListCellData() = default;

  virtual std::string GetTitle() const = 0;
  virtual Array<Ref<InformationContent>> GetContents() const = 0;
};

/// A button under a notice or a server-defined popup.
struct PopupButtonData : RefCounted {
  NullableString Text;
  NullableString CustomHref;  // An in-text link.
  bool IsPrimary = false;
  RECORD(PopupButtonData, Text, CustomHref, IsPrimary);
};

/// A notice written by the operators.
struct Information : RefCounted, ICommonExpandableListCellData {
  std::int64_t Id = 0;
  InformationCategory Category{};
  NullableString Title;
  NullableString BannerUrl;
  NullableString CustomHref;  // An in-text link.
  DateTime StartDate;
  Array<Ref<InformationContent>> Contents;
  Array<Ref<PopupButtonData>> Buttons;
  RECORD(Information, Id, Category, Title, BannerUrl, CustomHref, StartDate, Contents, Buttons);

  std::string GetTitle() const override { return Title; }
  Array<Ref<InformationContent>> GetContents() const override { return Contents; }
};

/// A frequently asked question with its answer.
struct FAQ : RefCounted, ICommonExpandableListCellData {
  int Id = 0;
  DateTime UpdateDate;
  NullableString Category;
  NullableString QuestionTitle;
  NullableString Question;
  NullableString AnswerTitle;
  NullableString Answer;
  bool IsImportant = false;
  int RecentAccessCount = 0;
  RECORD(FAQ, Id, UpdateDate, Category, QuestionTitle, Question, AnswerTitle, Answer, IsImportant, RecentAccessCount);

  std::string GetTitle() const override { return QuestionTitle; }
  Array<Ref<InformationContent>> GetContents() const override { return {}; }
};

}  // namespace Shared
