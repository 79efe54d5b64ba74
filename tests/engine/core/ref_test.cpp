/*
 * Checks ownership through interface references, weak references after the object's end, and
 * assignment from within the owned object.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct INamed {
  virtual ~INamed() = default;
  virtual int Name() const = 0;
};

struct Link : RefCounted, INamed {
  Ref<Link> Next;
  int Name() const override { return 7; }
};

TEST(Ref, AnInterfaceReferenceOwnsAndAWeakOneDoesNot) {
  Ref<INamed> named = New<Link>();
  const Weak<Link> weak = named.As<Link>();
  EXPECT_EQ(named->Name(), 7);
  EXPECT_EQ(weak->Name(), 7);

  named = nullptr;
  EXPECT_FALSE(weak);
  EXPECT_THROW(weak->Name(), NullReferenceError);
  EXPECT_THROW(named->Name(), NullReferenceError);
}

TEST(Ref, MayBeAssignedFromWhatItOwns) {
  auto head = New<Link>();
  head->Next = New<Link>();
  head->Next->Next = New<Link>();
  // The old head holds the very reference being assigned. The new link must be retained before the
  // old one is released, or it would die with it.
  head = head->Next;
  head = std::move(head->Next);
  EXPECT_EQ(head->ReferenceCount(), 1);
}

}  // namespace
}  // namespace Engine
