#pragma once

#include <string>

namespace platform {

/// A desktop has nowhere to send a post, so sharing saves it in the user's data folder and says where.
class ShareSheet {
public:
    explicit ShareSheet(std::string dataDir) : _dataDir(std::move(dataDir)) {}

    const std::string& DataDir() const { return _dataDir; }

    /// Writes the next frame that is drawn to `file`, as a PNG. A failure is logged, and leaves no file.
    void CaptureScreen(std::string file);

    /// True until that frame has been drawn.
    bool IsCapturing() const { return _captureCount > 0; }

    void Share(const std::string& text, const std::string& link, const std::string& imageFile) const;

    /// Shares `text` with the next frame that is drawn.
    void ShareScreen(std::string text);

private:
    template <class Receiver>
    void Capture(Receiver receiver);

    template <class PngSource>
    void SavePost(const std::string& text, PngSource png) const;

    std::string _dataDir;
    int _captureCount = 0;
};

ShareSheet& Sharing();

}  // namespace platform
