/*
 * Logs what RunGuarded caught, which keeps the logger out of the header.
 */
#include "engine/base/callback.h"

#include "engine/base/log.h"

namespace engine {

void ReportFailedCallback(const std::exception& error) { LogError("A callback failed: {}", error.what()); }

}  // namespace engine
