#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {
class InputState;
}

namespace platform {

struct WindowConfig {
    std::string title = "Quorvel";
    glm::ivec2 size{1280, 720};
    bool isFullscreen = false;

    /// Needs no display. Its frames can be drawn and read back like any other's.
    bool isOffscreen = false;
};

enum class WindowNotice { Closed, Minimized, Restored };

/// Shows a player who started the game from the desktop why it cannot go on, in a box of its own, and waits for them
/// to close it. Without a desktop, or once the game has been asked to end, it does nothing; asked while the box is
/// up, the process ends at once with `exitStatus`, the game's status once the box is closed.
void ShowStopNotice(const std::string& sentence, int exitStatus);

/// Lines of at most `width` columns, where a Japanese character takes two, breaking between words and between
/// Japanese characters. A word longer than the width has a line of its own.
std::string BreakIntoLines(std::string_view sentence, std::size_t width);

/// The game's window. Its OpenGL ES 3.0 context, with depth and stencil, is current for as long as it lives, so make
/// it before the engine and let it go after.
class Window {
public:
    /// Throws std::runtime_error, with a sentence for the player, when there is no display or no OpenGL ES.
    explicit Window(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Of the surface that is drawn on, which on a high-DPI screen has more pixels than the window has points.
    glm::ivec2 PixelSize() const;

    /// Passes touches, keys and text on to `input`, and returns what else has happened.
    std::vector<WindowNotice> PollEvents(engine::InputState& input);

    /// Lets the keyboard and the input method write text. Candidates pop up near `caret`, in pixels.
    void StartTextInput(engine::Vec2 caret);
    void StopTextInput();

    /// `rgba` has four bytes a pixel, top row first.
    void SetIcon(glm::ivec2 size, const std::uint8_t* rgba);

    void Present();

    /// While there is a window, freed memory is kept for the next frame. This hands it back to the system.
    static void ReturnFreedMemory();

    /// Waits until the device has drawn all it was given, for measuring.
    void FinishDrawing();

private:
    [[noreturn]] void Fail(const std::string& sentence);
    void Close();
    engine::Vec2 PixelsPerPoint() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace platform
