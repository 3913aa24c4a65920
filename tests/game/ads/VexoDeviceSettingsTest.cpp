// tests/game/ads/VexoDeviceSettingsTest.cpp
#include "game/ads/VexoDeviceSettings.h"

#include <gtest/gtest.h>

namespace {

using game::VexoDeviceSettings;

// Feeds a table of operating system strings and memory sizes to isLowEndDevice and compares each
// answer with the row's flag. One exact system counts as low-end even with 4096 MB. On the others
// the line runs between 1023 MB, which is low-end, and 1024 MB, which is not, while 0 stands for
// an unreadable size and does not count as short.
struct DeviceCase {
    const char* why;
    const char* operatingSystem;
    int memory;  ///< MB
    bool lowEnd;
};

const DeviceCase kCases[] = {
    {"the limited system, whatever its memory", "Android OS 8.1.0 / API-27", 4096, true},
    {"exactly the limit and another system", "Android OS 9 / API-28", 1024, false},
    {"just under the limit", "Linux 6.1.0-18-amd64 x86_64 (Debian GNU/Linux 12)", 1023, true},
    {"a desktop", "Linux 6.1.0-18-amd64 x86_64 (Debian GNU/Linux 12)", 16000, false},
    {"memory that could not be read", "Linux 6.1.0 x86_64", 0, false},
    {"a neighbouring version", "Android OS 8.0.0 / API-26", 2048, false},
};

TEST(VexoDeviceSettings, MarksTheLimitedSystemAndMachinesShortOfMemory) {
    for (const DeviceCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VexoDeviceSettings::isLowEndDevice(c.operatingSystem, c.memory), c.lowEnd);
    }
}

}  // namespace
