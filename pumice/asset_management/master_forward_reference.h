#pragma once

#include "pumice/asset_management/master_base.h"

/// The same as `MASTER_REFERENCE` and `MASTER_REFERENCES` for a row of a table that this header only declares, so that
/// a change to the other row's header does not rebuild every file that includes this one. `Name()` is looked up where
/// it is called, and the file that calls it includes the other row's header. The table names it `&Row::Name<>`.
#define MASTER_FORWARD_REFERENCE(Target, Name)                                \
  template <class Row = Target>                                               \
  Ref<Row> Name() const {                                                     \
    return ::Pumice::Resolve<Row>(Name##PrimaryKey, Name##Cache);             \
  }                                                                           \
  int Name##PrimaryKey = 0;                                                   \
  mutable Ref<Target> Name##Cache
#define MASTER_FORWARD_REFERENCES(Target, Name)                               \
  template <class Row = Target>                                               \
  Array<Ref<Row>> Name() const {                                              \
    return ::Pumice::Resolve<Row>(Name##PrimaryKey, Name##Cache);             \
  }                                                                           \
  Array<int> Name##PrimaryKey;                                                \
  mutable Array<Ref<Target>> Name##Cache
