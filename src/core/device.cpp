/*
 * Answers questions about the device, the app's version and its memory use from what the platform
 * layer reports.
 */
#include "core/device.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/build_settings.h"
#include "platform/device.h"

namespace Com {
namespace {

std::string Megabytes(std::int64_t bytes) {
    // Whole division drops a partial kilobyte: 1,572,864 bytes are 1536 kilobytes and give "1.5".
    const std::int64_t wholeKilobytes = bytes / 1024;
    return fmt::format("{:.1f}", static_cast<double>(wholeKilobytes) / 1024);
}

}  // namespace

bool IsIOS() { return platform::OperatingSystem().starts_with("iOS"); }

bool IsAndroid() { return platform::OperatingSystem().starts_with("Android"); }

// Goes by the model's name, whatever its case, and not by the system.
bool IsPad() { return engine::Contains(engine::ToLower(platform::DeviceModel()), "ipad"); }

std::string GetAppVersion() { return std::string(platform::AppVersion()); }

// A snapshot without a unit, which stays as it is until the next call.
void LoadTotalMemory() { _totalMemory_str = Megabytes(platform::ReservedMemoryBytes()); }

void ShowMemoryUse() {
    engine::LogInfo("1.割り当てメモリ/確保してる総メモリ= {} MB/{} MB", Megabytes(platform::AllocatedMemoryBytes()),
                    Megabytes(platform::ReservedMemoryBytes()));
}

}  // namespace Com
