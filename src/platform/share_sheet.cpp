#include "platform/share_sheet.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/screenshot.h"
#include "engine/tween/tween.h"
#include "platform/overlay.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path FreePicturePath(const fs::path& folder) {
    for (int number = 1;; ++number) {
        fs::path file = folder / fmt::format("quorvel-{:03}.png", number);
        if (!fs::exists(file)) return file;
    }
}

/// Not at once, because a capture arrives while a frame is being drawn.
void ShowNoticeSoon(Notice notice, std::string detail) {
    engine::DelayedCall(0, [notice, detail = std::move(detail)] { ShowNotice(notice, detail); });
}

}  // namespace

void ShareSheet::CaptureScreen(std::string file) {
    Capture([file = std::move(file)](const engine::Image& frame) {
        try {
            engine::WriteFile(file, frame.EncodePng());
        } catch (const std::runtime_error& error) {
            engine::LogWarning("The screenshot cannot be saved: {}", error.what());
        }
    });
}

void ShareSheet::Share(const std::string& text, const std::string& link, const std::string& imageFile) const {
    SavePost(link.empty() ? text : text + '\n' + link, [&] { return engine::ReadFile(imageFile); });
}

void ShareSheet::ShareScreen(std::string text) {
    Capture([this, text = std::move(text)](const engine::Image& frame) {
        SavePost(text, [&] { return frame.EncodePng(); });
    });
}

template <class Receiver>
void ShareSheet::Capture(Receiver receiver) {
    ++_captureCount;
    engine::CaptureNextFrame([this, receiver = std::move(receiver)](const engine::Image& frame) {
        --_captureCount;
        receiver(frame);
    });
}

template <class PngSource>
void ShareSheet::SavePost(const std::string& text, PngSource png) const {
    try {
        const fs::path picture = FreePicturePath(fs::path(_dataDir) / "shared");
        engine::WriteFile(picture, png());
        engine::WriteFile(fs::path(picture).replace_extension(".txt"), text + '\n');
        engine::LogInfo("Shared as {}", picture.string());
        ShowNoticeSoon(Notice::Shared, picture);
    } catch (const std::runtime_error& error) {
        engine::LogWarning("Sharing failed: {}", error.what());
        ShowNoticeSoon(Notice::ShareFailed, _dataDir);
    }
}

}  // namespace platform
