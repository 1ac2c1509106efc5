// Feeds arbitrary bytes to the reader of the Ethernet configuration image, and builds
// the image again from what it accepted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gateway/logic/ethernet_image.h"
#include "project/view_labels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ViewLabels labels = [] {
        ViewLabels l;
        l.Load();
        return l;
    }();
    const std::vector<uint8_t> image(data, data + size);  // exact size: a read past it is seen

    FIELDBUS fieldbus;
    SubnetConfigs configs;
    if (!ApplyEthernetUpload(image, fieldbus, configs, labels))
        return 0;
    for (const CONFIG& config : configs)
        if (config.nCommands < 0 || config.nCommands > kMaxCommands || config.nNodes > config.nCommands)
            std::abort();

    std::vector<uint8_t> rebuilt(kEthernetImageSize);
    if (BuildEthernetImage(rebuilt, fieldbus, configs, labels) != kEthernetImageSize)
        std::abort();
    // What was read comes back the same: the counts and every command slot in use
    // (scan type and byte swap as their codes are read back).
    for (std::size_t port = 0; port < 2; ++port) {
        const std::size_t block = kEthernetPortBlockOffset[port];
        for (std::size_t i = block + 32; i < block + 36; ++i)
            if (rebuilt[i] != image[i])
                std::abort();
        for (int k = 0; k < configs[port].nCommands; ++k) {
            const std::size_t slot = block + 36 + kEthernetCommandSlotSize * static_cast<std::size_t>(k);
            for (std::size_t i = slot; i < slot + 9; ++i)
                if (rebuilt[i] != image[i])
                    std::abort();
            if (rebuilt[slot + 9] != (image[slot + 9] != 0 ? 1 : 0) ||
                rebuilt[slot + 10] != (image[slot + 10] < 2 ? image[slot + 10] : 2))
                std::abort();
        }
    }
    return 0;
}
