#pragma once

#include <string>
#include <vector>

namespace platform {

/// Opens web addresses outside the game.
class LinkOpener {
public:
    enum class Mode { Browser, RecordOnly };

    explicit LinkOpener(Mode mode) : _mode(mode) {}

    /// Anything but an http or https address is refused.
    void Open(const std::string& url);

    /// Oldest first.
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    Mode _mode;
    std::vector<std::string> _opened;
};

LinkOpener& Links();

/// Asks for the store's own rating prompt. A desktop has none, so the request is only logged.
void RequestStoreReview();

}  // namespace platform
