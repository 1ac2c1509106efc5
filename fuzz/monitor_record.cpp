// Feeds arbitrary bytes to the readers of the debug monitor's records and to the check
// of a write's texts. The first byte chooses the reader; the rest is what arrived. A
// record's data never reach past its transport's buffer, and its texts and file
// block are formed as the monitor forms them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "gateway/logic/monitor_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t control = data[0];
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    switch (control % 3) {
    case 0:
    case 1: {
        const bool udp = control % 3 == 0;
        const std::optional<MonitorRecord> record = udp ? ParseUdpMonitorRecord(bytes) : ParseSerialMonitorRecord(bytes);
        if (!record)
            return 0;
        if (record->data.size() > (udp ? kMonitorUdpBufferSize : kMonitorSerialBufferSize))
            std::abort();
        const MonitorRecordTexts texts =
            FormatMonitorRecord(*record, udp ? MonitorTransport::Udp : MonitorTransport::Serial);
        const MonitorBlockForm form = udp ? MonitorBlockForm::Udp
                                          : (control & 0x80 ? MonitorBlockForm::SerialWrite
                                                            : MonitorBlockForm::SerialPolled);
        (void)FormatMonitorBlock(texts, form);
        break;
    }
    default: {
        // The address text, then the data text, split at the first 0 byte.
        const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::size_t cut = text.find('\0');
        const std::string address = text.substr(0, cut);
        const std::string values = cut == std::string::npos ? std::string() : text.substr(cut + 1);
        const MonitorWriteInput input = ParseMonitorWriteInput(address, values, kMonitorSerialMaxWriteBytes);
        if (input.message == 0) {
            if (input.data.size() > kMonitorSerialMaxWriteBytes || input.address < kMonitorWriteFirstAddress ||
                input.address + input.data.size() > kMonitorWriteLastAddress + 1u)
                std::abort();
            if (MakeMonitorWriteSerial(input.address, input.data).size() > kMonitorSerialBufferSize ||
                MakeMonitorWriteUdp(input.address, input.data).size() > kMonitorUdpBufferSize)
                std::abort();
        }
        break;
    }
    }
    return 0;
}
