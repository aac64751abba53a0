#pragma once

#include <string>

namespace Com {

bool IsIOS();
bool IsAndroid();
bool IsPad();

/// "N.N".
std::string GetAppVersion();

/// The memory in use at launch, in megabytes with one decimal.
inline std::string _totalMemory_str = "Loading";

void LoadTotalMemory();
void ShowMemoryUse();

}  // namespace Com
