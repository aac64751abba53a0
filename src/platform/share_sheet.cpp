/*
 * Saves screenshots and shared posts as files, and queues the notices that tell the player about
 * posts. Capture() waits for the next frame, then starts a thread that encodes and writes it; the
 * future goes into _writes, where Update() collects the result on a later frame. Share() instead
 * does its work on the calling thread. Both paths take _writing around the whole save, and both
 * end in SavePost() when there is a post to save.
 */
#include "platform/share_sheet.h"

#include <chrono>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/screenshot.h"
#include "engine/tween/tween.h"
#include "platform/overlay.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Takes the lowest free number: with 001 and 003 present it gives 002. The name is only looked up,
// not reserved, so the caller holds _writing until the picture exists.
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

ShareSheet::~ShareSheet() {
    // Whatever was captured is still written, even as the game quits.
    for (std::future<Outcome>& write : _writes) write.wait();
}

void ShareSheet::CaptureScreen(std::string file) {
    Capture([file = std::move(file)](const engine::Image& frame) -> Outcome {
        try {
            engine::WriteFile(file, frame.EncodePng());
        } catch (const std::runtime_error& error) {
            engine::LogWarning("The screenshot cannot be saved: {}", error.what());
        }
        // With no notice in it, Update() drops this write without a word to the player.
        return {};
    });
}

void ShareSheet::Share(const std::string& text, const std::string& link, const std::string& imageFile) const {
    // May block the caller while a captured frame is still being written.
    const std::lock_guard lock(_writing);
    const Outcome outcome =
        SavePost(link.empty() ? text : text + '\n' + link, [&] { return engine::ReadFile(imageFile); });
    ShowNoticeSoon(*outcome.notice, outcome.detail);
}

void ShareSheet::ShareScreen(std::string text) {
    Capture([this, text = std::move(text)](const engine::Image& frame) {
        return SavePost(text, [&] { return frame.EncodePng(); });
    });
}

void ShareSheet::Update() {
    std::erase_if(_writes, [](std::future<Outcome>& write) {
        // A zero wait only polls, so unfinished writes stay in the list for a later frame.
        if (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        try {
            // get() rethrows what the thread threw, such as a failed allocation, which the
            // runtime_error handlers inside the writes let through.
            if (const Outcome outcome = write.get(); outcome.notice) ShowNotice(*outcome.notice, outcome.detail);
        } catch (const std::exception& error) {
            engine::LogError("A picture could not be saved: {}", error.what());
        }
        return true;
    });
}

template <class Write>
void ShareSheet::Capture(Write write) {
    ++_captureCount;
    engine::CaptureNextFrame([this, write = std::move(write)](engine::Image frame) {
        // The count falls in the same callback that adds the write, so IsSaving() takes over where
        // IsCapturing() ends.
        --_captureCount;
        _writes.push_back(std::async(std::launch::async, [this, write, frame = std::move(frame)] {
            const std::lock_guard lock(_writing);
            return write(frame);
        }));
    });
}

template <class PngSource>
ShareSheet::Outcome ShareSheet::SavePost(const std::string& text, PngSource png) const {
    try {
        const fs::path picture = FreePicturePath(fs::path(_dataDir) / "shared");
        // png() runs before the file is opened for writing, and inside the try, so a runtime_error
        // from encoding or reading also ends as ShareFailed.
        engine::WriteFile(picture, png());
        engine::WriteFile(fs::path(picture).replace_extension(".txt"), text + '\n');
        engine::LogInfo("Shared as {}", picture.string());
        return {Notice::Shared, picture.string()};
    } catch (const std::runtime_error& error) {
        engine::LogWarning("Sharing failed: {}", error.what());
        return {Notice::ShareFailed, _dataDir};
    }
}

}  // namespace platform
