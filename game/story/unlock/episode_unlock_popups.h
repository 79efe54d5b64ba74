#pragma once

#include <functional>

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class UnitInfoView;
class UnitLogo;

/// Tells of unit chapters that have just become readable, and leads to them.
class EpisodeUnlockPopupBase : public ZVNPopupContentBase {
  COMPONENT(EpisodeUnlockPopupBase, ZVNPopupContentBase);

 protected:
  /// Ends when "閉じる" closes the popup; "ストーリーへ" closes it, starts `toStory` and ends as cancelled, so that
  /// whoever showed it goes no further.
  Task<> SetupAsync(std::function<Task<>()> toStory);
};

/// One chapter: its preview, its unit, and its title.
class EpisodeUnlockPopup : public EpisodeUnlockPopupBase {
  COMPONENT(EpisodeUnlockPopup, EpisodeUnlockPopupBase);

 public:
  Task<> ShowAsync(Ref<EpisodeMaster> episode);

 private:
  Ref<RawImage> _thumbnail;
  Ref<UnitInfoView> _unitInfo;
  /// The layout's text is the format: {0} the unit, {1} the title.
  Ref<Text> _description;
};

class EpisodeUnlockListNode : public Component {
  COMPONENT(EpisodeUnlockListNode, Component);

 public:
  /// A copy of this row beside it, for `episode`; the task is its preview's.
  Task<> CreateInstanceAsync(const Ref<EpisodeMaster>& episode);

 private:
  Ref<RawImage> _thumbnail;
  Ref<UnitLogo> _unitLogo;
  Ref<Text> _title;
};

/// Several chapters, a row each.
class EpisodeUnlockListPopup : public EpisodeUnlockPopupBase {
  COMPONENT(EpisodeUnlockListPopup, EpisodeUnlockPopupBase);

 public:
  Task<> ShowAsync(Array<Ref<EpisodeMaster>> episodes);
  /// Where "ストーリーへ" leads: the chapters of their unit and season when they share one, else the units of the
  /// first one's season. The season and the unit, which is 0 for the units.
  static std::pair<int, int> Destination(const Array<Ref<EpisodeMaster>>& episodes);

 private:
  Ref<EpisodeUnlockListNode> _nodeBase;
};

}  // namespace Game
