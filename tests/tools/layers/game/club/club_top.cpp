#include "../friends/friend_list.h"
