#pragma once

#include "devserver/frame/account.h"

namespace DevServer {

/// The comments of the flowers that an account has put up, by flower. A flower is bought with its first comment in the
/// exchange shop, and the comment is changed in the birthday hall.
struct FlowerComments : RefCounted {
  Map<int, NullableString> Comments;
  RECORD(FlowerComments, Comments);
};

}  // namespace DevServer
