#pragma once

#include "devserver/prelude.h"
#include "engine/serialization/schema.h"
#include "shared/services/user_response.h"

namespace DevServer {

class Call;

/// A handle on one account for the length of a call.
///
/// Whatever a handler changes in the records that it gets from here is saved when the handler returns, and forgotten
/// when it throws.
class Account {
 public:
  Account(Call& call, std::int64_t id) : _call(&call), _id(id) {}

  std::int64_t Id() const { return _id; }
  Call& CurrentCall() const { return *_call; }

  /// The record that the client receives at login.
  Ref<UserResponse> User() const { return Get<UserResponse>(); }

  /// The account's one record of a class that a feature declares for itself. The first use makes it, and calls its
  /// `OnCreate(const Account&)` if it has one. Add new members at the end, so that saved records still read.
  template <class T>
  Ref<T> Get() const {
    bool isNew = false;
    const Ref<T> record = static_cast<T*>(Load(SchemaOf<Ref<T>>(), isNew));
    if constexpr (requires { record->OnCreate(*this); }) {
      if (isNew) record->OnCreate(*this);
    }
    return record;
  }

  /// What this call has changed in the inventory, in the form that answers carry. See accounts/rewards.h.
  Ref<Inventory> Changes() const;

  bool operator==(const Account&) const = default;

 private:
  RefCounted* Load(const Schema& type, bool& isNew) const;

  Call* _call;
  std::int64_t _id;
};

}  // namespace DevServer
