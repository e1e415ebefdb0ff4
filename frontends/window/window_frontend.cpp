// The SDL shell around the window's screen: the window, its texture, the event loop that
// turns key presses and typed text into keys, the visible bell, and the end on closing.
#include "frontends/window/window_frontend.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <tuple>

#include "frontends/window/window_keys.h"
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

}  // namespace

struct WindowFrontend::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool graphicsShown = false;

    std::deque<Key> keys;
    bool closed = false;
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
            closed = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closed = true;
            } else {
                dirty = true;  // exposed, resized, restored: draw again
            }
            break;
        case SDL_KEYDOWN:
            if (const auto key = keyForScancode(event.key.keysym.scancode, event.key.keysym.mod)) {
                keys.push_back(*key);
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

    void throwIfClosed() const
    {
        if (closed) {
            throw InputExhausted{"Fenster geschlossen"};
        }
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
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

Key WindowFrontend::nextKey(const Plattform& screen)
{
    attached_ = &screen;
    for (;;) {
        sdl_->pump();
        sdl_->throwIfClosed();
        // Drawing is cheap here, so the window is up to date even for keys typed ahead.
        present(screen);
        if (!sdl_->keys.empty()) {
            const Key key = sdl_->keys.front();
            sdl_->keys.pop_front();
            return key;
        }
        // While the bell's flash runs, wake up to end it.
        sdl_->wait(sdl_->flashing() ? static_cast<int>(sdl_->flashUntil - SDL_GetTicks()) : -1);
    }
}

void WindowFrontend::delay(int milliseconds)
{
    const Uint32 deadline = SDL_GetTicks() + static_cast<Uint32>(std::max(milliseconds, 0));
    for (;;) {
        sdl_->pump();
        sdl_->throwIfClosed();  // closing the window does not wait for the pause to end
        if (attached_ != nullptr) {
            present(*attached_);
        }
        const Uint32 now = SDL_GetTicks();
        if (SDL_TICKS_PASSED(now, deadline)) {
            return;
        }
        Uint32 until = deadline;
        if (sdl_->flashing() && SDL_TICKS_PASSED(deadline, sdl_->flashUntil)) {
            until = sdl_->flashUntil;
        }
        sdl_->wait(static_cast<int>(until - now));
    }
}

void WindowFrontend::bell()
{
    sdl_->flashUntil = SDL_GetTicks() + kFlashMs;
    if (attached_ != nullptr) {
        present(*attached_);
    }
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
