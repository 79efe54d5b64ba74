#pragma once

#include "pumice/list/list_manager.h"

namespace Pumice {

/// Rows that scroll up and down, of as many columns as fit.
template <class TView, class TData, class TContext = Unit>
class VerticalGridListManager : public ListManager<TView, TData, TContext> {
  GENERIC_COMPONENT(VerticalGridListManager, (ListManager<TView, TData, TContext>));

 public:
  int GetVisibleRowCount() const { return this->VisibleLineCount(); }
  int GridColumnCount() const { return this->LineLength(); }

 private:
  int Axis() const final { return 1; }
};

}  // namespace Pumice
