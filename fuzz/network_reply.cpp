// Feeds arbitrary bytes to the readers of what an EtherNet/IP gateway sends back over
// the network: a device-search datagram and the replies to a configuration write or read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "gateway/logic/ethernet_packet.h"
#include "gateway/logic/search_datagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    if (const auto reply = ParseSearchReply(bytes)) {
        if (size < kSearchReplyMinimum)
            std::abort();
        // The texts shown in the device list are always well formed.
        if (reply->IpText().size() > 15 || reply->MacText().size() != 17)
            std::abort();
    }
    (void)ReadPacketHead(bytes);
    (void)ReadPacketCommand(bytes);
    (void)CheckWriteReply(bytes);
    (void)CheckReadReply(bytes);
    return 0;
}
