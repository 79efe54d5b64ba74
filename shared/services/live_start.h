#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/item_enums.h"
#include "shared/objects/stamina.h"

namespace Shared {

/// Names the DJ booth set list that a live plays.
struct DJBoothLiveData : RefCounted {
  std::int64_t UserIdx = 0;  // The booth's owner.
  NullableString Title;
  RECORD(DJBoothLiveData, UserIdx, Title);
};

/// What the player has chosen for a live.
struct LiveStartRequest : RefCounted {
  int VoltageUseCount = 0;
  int DeckId = 0;
  int BoostUseCount = 0;  // Event stock spent instead of voltage.
  Ref<DJBoothLiveData> DJBoothData;
  int AssistStatus = 0;  // 8 taps, 4 scratches, 2 slider, 1 no speed changes.
  RECORD(LiveStartRequest, Getter(_chartIds, &LiveStartRequest::ChartIds), VoltageUseCount, DeckId, BoostUseCount,
         Getter(_eventAggregationId, &LiveStartRequest::EventAggregationId), DJBoothData, AssistStatus);

  // A live's start information derives these two from its other choices.
  virtual Array<int> ChartIds() const { return _chartIds; }
  virtual void SetChartIds(Array<int> chartIds) { _chartIds = std::move(chartIds); }
  virtual int EventAggregationId() const { return _eventAggregationId; }
  virtual void SetEventAggregationId(int id) { _eventAggregationId = id; }

 private:
  Array<int> _chartIds;
  int _eventAggregationId = 0;
};

/// The server's leave to play, with what it cost.
struct LiveStartResponse : RefCounted {
  std::int64_t PlayIdx = 0;
  Map<int, int> AffectedStocks;  // Stock id to new amount.
  Map<StaminaCategory, Ref<Stamina>> Staminas;
  RECORD(LiveStartResponse, PlayIdx, AffectedStocks, Staminas);
};

}  // namespace Shared
