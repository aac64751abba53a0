#include "platform/window.h"

#include <algorithm>
#include <clocale>
#include <optional>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <langinfo.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "platform/end_requests.h"
#include "platform/event_translation.h"
#include "platform/save_store.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, the tables that its globals held look leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace platform {
namespace {

constexpr glm::ivec2 kMinSizePoints{400, 225};

bool ConnectToDisplay() {
    // With none of these there is no desktop, and looking for one would only print the libraries' own complaints.
    constexpr const char* kDesktopVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    if (std::ranges::none_of(kDesktopVariables, [](const char* name) { return SDL_getenv(name) != nullptr; }) ||
        SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    // SDL falls back on these when it finds no display.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// A software rasteriser takes and frees many megabytes in every frame. Giving them back to the system each time, as
/// the C library would, can double what a crowded frame costs this thread.
void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 48 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMebibyte);
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

std::optional<WindowNotice> ToNotice(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowNotice::Closed;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowNotice::Minimized;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowNotice::Restored;
        default: return std::nullopt;
    }
}

}  // namespace

std::string BreakIntoLines(std::string_view sentence, std::size_t width) {
    // Japanese is written without spaces, and may break between any two of its characters, but not before the marks
    // that close a clause.
    constexpr std::string_view kNeverFirst[] = {"、", "。", "）", "」"};
    std::string lines;
    std::size_t lineWidth = 0;
    bool isSpaced = false;
    for (std::size_t at = 0; at < sentence.size();) {
        if (sentence[at] == ' ') {
            isSpaced = true;
            ++at;
            continue;
        }
        // A piece is a word, or one wide character, whose first byte in UTF-8 is 0xe0 or above.
        const auto isWide = [&](std::size_t i) { return static_cast<unsigned char>(sentence[i]) >= 0xe0; };
        std::size_t end = at + 1;
        if (isWide(at)) {
            while (end < sentence.size() && (static_cast<unsigned char>(sentence[end]) & 0xc0) == 0x80) ++end;
        } else {
            while (end < sentence.size() && sentence[end] != ' ' && !isWide(end)) ++end;
        }
        const std::string_view piece = sentence.substr(at, end - at);
        const std::size_t pieceWidth = isWide(at) ? 2 : piece.size();
        const bool mayBreak = std::ranges::find(kNeverFirst, piece) == std::end(kNeverFirst);
        if (lineWidth > 0 && lineWidth + isSpaced + pieceWidth > width && mayBreak) {
            lines += '\n';
            lineWidth = 0;
        } else if (lineWidth > 0 && isSpaced) {
            lines += ' ';
            ++lineWidth;
        }
        lines += piece;
        lineWidth += pieceWidth;
        isSpaced = false;
        at = end;
    }
    return lines;
}

void ShowStopNotice(const std::string& sentence, int exitStatus) {
    // The box does not wrap its text.
    constexpr std::size_t kLineWidth = 72;
    const std::string lines = BreakIntoLines(sentence, kLineWidth);
    if (IsEndRequested() || !ConnectToDisplay()) return;
    // The box reads its text in the locale that the environment names, which must read UTF-8 for Japanese to show.
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (!locale || std::string_view(nl_langinfo(CODESET)) != "UTF-8") setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_CTYPE, "C");
    // Whatever could be kept has been by now.
    RunUnlessEndRequested(exitStatus,
                          [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvel", lines.c_str(), nullptr); });
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowConfig& config) {
    if (config.isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Where there is no OpenGL, GLX ends the process with an X error, while EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!(config.isOffscreen ? SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 : ConnectToDisplay())) {
        Fail(IsPlayerJapanese() ? "ウィンドウを開けるディスプレイがありません。"
                                : "There is no display to open a window on.");
    }

    KeepFreedMemory();
    AskForContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (config.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.size.x,
                               config.size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Fail(fmt::format(fmt::runtime(IsPlayerJapanese() ? "このコンピュータでは OpenGL ES 3.0 が使えません（{}）。"
                                                         : "This computer offers no OpenGL ES 3.0 ({})."),
                         SDL_GetError()));
    }

    if (!config.isOffscreen) {
        SDL_SetWindowMinimumSize(_window, kMinSizePoints.x, kMinSizePoints.y);
        SDL_GL_SetSwapInterval(1);
    }
    StopTextInput();
}

Window::~Window() { Close(); }

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

std::vector<WindowNotice> Window::PollEvents(engine::InputState& input) {
    std::vector<WindowNotice> notices;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto translated = TranslateEvent(event, PixelSize(), PixelsPerPoint())) input.Push(*translated);
        if (const auto notice = ToNotice(event)) notices.push_back(*notice);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
    }
    return notices;
}

void Window::StartTextInput(engine::Vec2 caret) {
    const glm::ivec2 point(caret / PixelsPerPoint());
    const SDL_Rect area{point.x, point.y, 1, 1};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::StopTextInput() {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Window::SetIcon(glm::ivec2 size, const std::uint8_t* rgba) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void Window::ReturnFreedMemory() { malloc_trim(0); }

void Window::Present() { SDL_GL_SwapWindow(_window); }

void Window::FinishDrawing() { glFinish(); }

void Window::Fail(const std::string& sentence) {
    Close();
    throw std::runtime_error(sentence);
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return engine::Vec2(PixelSize()) / engine::Vec2(glm::max(points, 1));
}

}  // namespace platform
