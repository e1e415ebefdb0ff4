// The SDL shell around the window's screen: the window, its texture, the event loop that
// turns key presses and typed text into keys, the visible bell, and the end on closing.
#include "frontends/window/window_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <tuple>

#include "frontends/window/window_keys.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

constexpr char kTitle[] = "PLOTRIN";
// The window opens at twice the VGA screen when the display has room for it.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kPreferredScale = 2;
constexpr Uint32 kFlashMs = 120;
// How often a key wait looks whether a signal asked the program to end.
constexpr int kSignalPollMs = 100;

}  // namespace

struct WindowFrontend::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool graphicsShown = false;

    std::deque<Key> keys;
    bool quit = false;            // the session or the system ends the program
    bool closeAsked = false;      // the window's close button (or the window manager)
    bool closeAnswered = false;   // the program was asked once and showed its end menu
    bool (*interrupted)() = nullptr;
    bool dirty = true;       // the window lost its picture (exposed, resized)
    Uint32 flashUntil = 0;   // SDL ticks; 0 when no flash is running

    // What was presented last: mode, both generations, flash; equal means nothing to do.
    std::tuple<bool, uint64_t, uint64_t, bool> shown{false, ~uint64_t{0}, ~uint64_t{0}, false};

    ~Sdl()
    {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool flashing() const { return flashUntil != 0 && !SDL_TICKS_PASSED(SDL_GetTicks(), flashUntil); }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeAsked = true;
            } else {
                dirty = true;  // exposed, resized, restored: draw again
            }
            break;
        case SDL_KEYDOWN:
            if (const auto key = keyForScancode(event.key.keysym.scancode, event.key.keysym.mod)) {
                keys.push_back(*key);
            } else if (const auto control = keyForControl(event.key.keysym.sym, event.key.keysym.mod)) {
                keys.push_back(*control);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
                pointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release,
                        event.button.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right,
                        event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & (SDL_BUTTON_LMASK | SDL_BUTTON_RMASK)) != 0) {
                pointer(PointerAction::Drag,
                        (event.motion.state & SDL_BUTTON_LMASK) != 0 ? PointerButton::Left : PointerButton::Right,
                        event.motion.x, event.motion.y);
            }
            break;
        case SDL_TEXTINPUT: {
            const TypedKeys typed = keysForText(event.text.text);
            keys.insert(keys.end(), typed.keys.begin(), typed.keys.end());
            if (typed.refused > 0) {
                flashUntil = SDL_GetTicks() + kFlashMs;
            }
            break;
        }
        default:
            break;
        }
    }

    // A mouse event at a window position, as a pixel of the graphics screen; the text screen
    // takes no mouse. Drags in a row leave only the newest queued: the point follows it.
    void pointer(PointerAction action, PointerButton button, int windowX, int windowY)
    {
        if (!graphicsShown || texture == nullptr) {
            return;
        }
        int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        // High-density displays: the renderer has more pixels than the window has points.
        const double scaleX = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
        const double scaleY = windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1.0;
        const Placement p = placeScreen(textureWidth, textureHeight, true, outputWidth, outputHeight);
        const ImagePixel at = imagePixelAt(p, textureWidth, textureHeight, (windowX + 0.5) * scaleX, (windowY + 0.5) * scaleY);
        const Key key(PointerEvent{action, button, at.x, at.y});
        if (action == PointerAction::Drag && !keys.empty() && keys.back().isPointer() &&
            keys.back().pointer().action == PointerAction::Drag) {
            keys.back() = key;
            return;
        }
        keys.push_back(key);
    }

    void pump()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            handle(event);
        }
    }

    // Waits up to `ms` (forever when negative) for one event.
    void wait(int ms)
    {
        SDL_Event event;
        if ((ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, ms)) != 0) {
            handle(event);
        }
    }

    // A quit or a signal ends the program at once.
    void throwIfEnded() const
    {
        if (quit) {
            throw InputExhausted{"Fenster geschlossen", true};
        }
        if (interrupted != nullptr && interrupted()) {
            throw InputExhausted{"Programm durch ein Signal unterbrochen", true};
        }
    }

    // The first close asks the program (its end menu), the next one ends it.
    void throwIfCloseAsked()
    {
        if (!closeAsked) {
            return;
        }
        closeAsked = false;
        if (closeAnswered) {
            throw InputExhausted{"Fenster geschlossen", true};
        }
        closeAnswered = true;
        throw CloseRequested{};
    }

    void upload(const RgbImage& image)
    {
        if (texture == nullptr || textureWidth != image.width || textureHeight != image.height) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                        image.width, image.height);
            if (texture == nullptr) {
                return;
            }
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            textureWidth = image.width;
            textureHeight = image.height;
        }
        SDL_UpdateTexture(texture, nullptr, image.rgb.data(), image.width * 3);
    }

    // The texture into the renderer's target, scaled and centred on black.
    void draw()
    {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        if (texture == nullptr) {
            return;
        }
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const Placement p = placeScreen(textureWidth, textureHeight, graphicsShown, width, height);
        const SDL_Rect target{p.x, p.y, p.width, p.height};
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    }
};

std::unique_ptr<WindowFrontend> makeWindowFrontend()
{
    // Without a display there is no window, whatever SDL would fall back to; its offscreen and
    // dummy drivers only when SDL_VIDEODRIVER asks for them.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool driverRequested = requested != nullptr && requested[0] != '\0';
    if (!driverRequested && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        return nullptr;
    }
    // The program watches its signals itself (an interrupt is not a closed window), and a
    // closed window is a question to the program, not its end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return nullptr;
    }
    const std::string_view driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!driverRequested && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto sdl = std::make_unique<WindowFrontend::Sdl>();
    int scale = kPreferredScale;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        (usable.w < kScreenWidth * scale || usable.h < kScreenHeight * scale)) {
        scale = 1;
    }
    sdl->window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kScreenWidth * scale, kScreenHeight * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdl->window == nullptr) {
        return nullptr;
    }
    SDL_SetWindowMinimumSize(sdl->window, kScreenWidth, kScreenHeight);
    sdl->renderer = SDL_CreateRenderer(sdl->window, -1, 0);
    if (sdl->renderer == nullptr) {
        sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdl->renderer == nullptr) {
        return nullptr;
    }
    SDL_StartTextInput();
    return std::unique_ptr<WindowFrontend>(new WindowFrontend(std::move(sdl)));
}

WindowFrontend::WindowFrontend(std::unique_ptr<Sdl> sdl) : sdl_(std::move(sdl)) {}

WindowFrontend::~WindowFrontend() = default;

void WindowFrontend::watchSignals(bool (*interrupted)()) { sdl_->interrupted = interrupted; }

Key WindowFrontend::nextKey(const Plattform& screen)
{
    for (;;) {
        sdl_->pump();
        sdl_->throwIfEnded();
        // Drawing is cheap here, so the window is up to date even for keys typed ahead.
        present(screen);
        if (!sdl_->keys.empty()) {
            const Key key = sdl_->keys.front();
            sdl_->keys.pop_front();
            return key;
        }
        // A close counts after the keys typed before it.
        sdl_->throwIfCloseAsked();
        // While the bell's flash runs, wake up to end it; with signals watched, to see them.
        int wait = sdl_->interrupted != nullptr ? kSignalPollMs : -1;
        if (sdl_->flashing()) {
            const int flash = static_cast<int>(sdl_->flashUntil - SDL_GetTicks());
            wait = wait < 0 ? flash : std::min(wait, flash);
        }
        sdl_->wait(wait);
    }
}

void WindowFrontend::delay(const Plattform& screen, int milliseconds)
{
    const Uint32 deadline = SDL_GetTicks() + static_cast<Uint32>(std::max(milliseconds, 0));
    for (;;) {
        sdl_->pump();
        // Closing the window does not wait for the pause to end.
        sdl_->throwIfEnded();
        sdl_->throwIfCloseAsked();
        present(screen);
        const Uint32 now = SDL_GetTicks();
        if (SDL_TICKS_PASSED(now, deadline)) {
            return;
        }
        Uint32 until = deadline;
        if (sdl_->flashing() && SDL_TICKS_PASSED(deadline, sdl_->flashUntil)) {
            until = sdl_->flashUntil;
        }
        sdl_->wait(std::min(static_cast<int>(until - now), kSignalPollMs));
    }
}

void WindowFrontend::bell(const Plattform& screen)
{
    sdl_->flashUntil = SDL_GetTicks() + kFlashMs;
    present(screen);
}

void WindowFrontend::present(const Plattform& screen)
{
    const bool graphics = screen.graph().graphicsScreenShown();
    const bool flash = sdl_->flashing();
    if (!flash) {
        sdl_->flashUntil = 0;
    }
    const auto now = std::make_tuple(graphics, screen.text().generation(), screen.graph().generation(), flash);
    if (now == sdl_->shown && !sdl_->dirty) {
        return;
    }
    // Unchanged contents only need drawing again; a change needs a new texture.
    if (now != sdl_->shown || sdl_->texture == nullptr) {
        RgbImage image = renderScreen(screen);
        if (flash) {
            invert(image);
        }
        sdl_->graphicsShown = graphics;
        sdl_->upload(image);
    }
    sdl_->shown = now;
    sdl_->dirty = false;
    sdl_->draw();
    SDL_RenderPresent(sdl_->renderer);
}

void WindowFrontend::setTitle(std::string_view cp437)
{
    SDL_SetWindowTitle(sdl_->window, fromCp437(cp437).c_str());
}

RgbImage WindowFrontend::screenshot()
{
    sdl_->draw();
    RgbImage image;
    SDL_GetRendererOutputSize(sdl_->renderer, &image.width, &image.height);
    image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), image.width * 3);
    return image;
}

}  // namespace plotrin
