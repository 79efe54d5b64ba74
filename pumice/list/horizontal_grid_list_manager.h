#pragma once

#include "pumice/list/list_manager.h"

namespace Pumice {

/// Columns that scroll sideways, of as many rows as fit.
template <class TView, class TData, class TContext = Unit>
class HorizontalGridListManager : public ListManager<TView, TData, TContext> {
  GENERIC_COMPONENT(HorizontalGridListManager, (ListManager<TView, TData, TContext>));

 public:
  int GetVisibleColumnCount() const { return this->VisibleLineCount(); }
  int GridRowCount() const { return this->LineLength(); }

 private:
  int Axis() const final { return 0; }
};

}  // namespace Pumice
