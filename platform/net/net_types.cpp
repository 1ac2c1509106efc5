#include "platform/net/net_types.h"

#include <cerrno>

namespace platform::net {

std::string Endpoint::ToString() const
{
    return std::to_string(address[0]) + '.' + std::to_string(address[1]) + '.' + std::to_string(address[2]) + '.' +
           std::to_string(address[3]) + ':' + std::to_string(port);
}

const char* NetErrorName(NetError error)
{
    switch (error) {
    case NetError::None: return "none";
    case NetError::TimedOut: return "timed out";
    case NetError::Refused: return "refused";
    case NetError::Unreachable: return "unreachable";
    case NetError::Closed: return "closed";
    case NetError::Reset: return "reset";
    case NetError::Cancelled: return "cancelled";
    case NetError::AddressInUse: return "address in use";
    case NetError::NotOpen: return "not open";
    case NetError::Other: return "other";
    }
    return "?";
}

NetError NetErrorFromErrno(int number)
{
    switch (number) {
    case 0: return NetError::None;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETIMEDOUT:
    case EINPROGRESS: return NetError::TimedOut;
    case ECONNREFUSED: return NetError::Refused;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN: return NetError::Unreachable;
    case EPIPE:
    case ENOTCONN: return NetError::Closed;
    case ECONNRESET:
    case ECONNABORTED: return NetError::Reset;
    case EADDRINUSE: return NetError::AddressInUse;
    case EBADF: return NetError::NotOpen;
    default: return NetError::Other;
    }
}

}  // namespace platform::net
