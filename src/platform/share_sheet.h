#pragma once

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/overlay.h"

namespace platform {

/// A desktop has nowhere to send a post, so sharing saves it in the user's data folder and says where.
///
/// Captured frames are encoded and written on a thread of their own, one after another, since that takes longer than
/// a frame lasts.
class ShareSheet {
public:
    explicit ShareSheet(std::string dataDir) : _dataDir(std::move(dataDir)) {}
    ~ShareSheet();
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    const std::string& DataDir() const { return _dataDir; }

    /// Writes the next frame that is drawn to `file`, as a PNG. A failure is logged, and leaves no file.
    void CaptureScreen(std::string file);

    /// True until that frame has been drawn.
    bool IsCapturing() const { return _captureCount > 0; }

    /// True until every frame captured has been written, or has failed to be.
    bool IsSaving() const { return !_writes.empty(); }

    /// Says which posts have been saved since the last call. Once a frame.
    void Update();

    void Share(const std::string& text, const std::string& link, const std::string& imageFile) const;

    /// Shares `text` with the next frame that is drawn.
    void ShareScreen(std::string text);

private:
    /// What to tell the player once a write has finished, if anything.
    struct Outcome {
        std::optional<Notice> notice;
        std::string detail;
    };

    /// Encodes `frame` and hands its bytes to `write` away from the main thread.
    template <class Write>
    void Capture(Write write);

    template <class PngSource>
    Outcome SavePost(const std::string& text, PngSource png) const;

    std::string _dataDir;
    int _captureCount = 0;

    mutable std::mutex _writing;                ///< Held by each write, so that two never pick the same file name.
    std::vector<std::future<Outcome>> _writes;  ///< Last, since each waits in its destructor for the write to end.
};

ShareSheet& Sharing();

}  // namespace platform
