#include <fmt/format.h>
#include <vector>
#include <sys/stat.h>
