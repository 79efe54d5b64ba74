/*
 * Builds the exception's text, to which the error text is added on a line of its own unless it is
 * blank.
 */
#include "engine/rpc/rpc_exception.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Engine {

RpcException::RpcException(int statusCode, std::string detail, const std::string& errorText)
    : Error(Format("RPC status {0}: {1}{2}", statusCode, detail, IsBlank(errorText) ? "" : "\n" + errorText)),
      _statusCode(statusCode),
      _detail(std::move(detail)) {}

}  // namespace Engine
