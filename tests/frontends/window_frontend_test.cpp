// The SDL window on SDL's offscreen driver: screenshots compared with what the platform holds,
// keys from events, resizing, the visible bell, and the end when the window is closed.
// Built only with the window frontend (SDL2 found).
#ifdef PLOTRIN_HAVE_WINDOW

#include "frontends/window/window_frontend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "model/frame.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace plotrin {
namespace {

// SDL's offscreen driver loads and unloads the system's graphics libraries, and its first
// present with the software renderer keeps memory in them that the leak checker cannot
// attribute once they are unloaded; allocations while a window test runs are not checked.
class SdlAllocationsUnchecked {
public:
#if defined(__SANITIZE_ADDRESS__)
    SdlAllocationsUnchecked() { __lsan_disable(); }
    ~SdlAllocationsUnchecked() { __lsan_enable(); }
#else
    SdlAllocationsUnchecked() = default;
#endif
    SdlAllocationsUnchecked(const SdlAllocationsUnchecked&) = delete;
    SdlAllocationsUnchecked& operator=(const SdlAllocationsUnchecked&) = delete;
};

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
uint32_t packed(Rgb c) { return static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b); }

void pushKey(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushText(const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

class WindowFrontendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The offscreen driver's OpenGL surface keeps its first size when the window is
        // resized; SDL's software renderer follows it.
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        window_ = makeWindowFrontend();
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }

    // A key is asked for and typed; the window shows the screen when a key is asked for.
    void presentNow(Plattform& p)
    {
        pushText("x");
        ASSERT_EQ(p.getch(), 'x');
    }

    SdlAllocationsUnchecked unchecked_;  // first: it outlives the window
    std::unique_ptr<WindowFrontend> window_;
};

// Counts the screenshot's pixels that differ from `expected` (image pixel to colour) placed
// by a whole factor at (left, top), black around it.
int pixelsWrong(const RgbImage& shot, int left, int top, int factorX, double factorY, int width, int height,
                const std::function<Rgb(int, int)>& expected)
{
    int wrong = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            Rgb want{0, 0, 0};
            if (x >= left && y >= top && x < left + width * factorX && y < top + static_cast<int>(height * factorY)) {
                want = expected((x - left) / factorX, static_cast<int>((y - top) / factorY));
            }
            wrong += !(shot.at(x, y) == want);
        }
    }
    return wrong;
}

TEST_F(WindowFrontendTest, ShowsTheTitleBoxAndThePicture)
{
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1280, 960);
    Plattform p(*window_);
    mainmenue(p);
    p.gotoxy(3, 5);
    p.printf("Wählen Sie: ÄÖÜß");
    presentNow(p);
    const RgbImage text = window_->screenshot();
    ASSERT_EQ(text.width, 1280);
    ASSERT_EQ(text.height, 960);
    const RgbImage expectedText = renderScreen(p);
    EXPECT_EQ(pixelsWrong(text, 0, 80, 2, 2.0, 640, 400, [&](int x, int y) { return expectedText.at(x, y); }), 0);

    int driver = bgi::kDetect, mode = 0;
    p.graph().initgraph(&driver, &mode, "");
    p.graph().setcolor(14);
    p.graph().moveto(0, 0);
    p.graph().lineto(639, 479);
    p.graph().circle(320, 240, 100);
    presentNow(p);
    const Framebuffer& fb = p.graph().framebuffer();
    EXPECT_EQ(pixelsWrong(window_->screenshot(), 0, 0, 2, 2.0, 640, 480,
                          [&](int x, int y) { return fb.palette[fb.at(x, y)]; }),
              0);
}

TEST_F(WindowFrontendTest, ResizedWindowScalesByWholeFactors)
{
    Plattform p(*window_);
    int driver = bgi::kDetect, mode = 0;
    p.graph().initgraph(&driver, &mode, "");
    p.graph().moveto(10, 10);
    p.graph().lineto(600, 400);
    presentNow(p);
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    ASSERT_NE(sdlWindow, nullptr);
    SDL_SetWindowSize(sdlWindow, 1000, 700);
    presentNow(p);
    const RgbImage shot = window_->screenshot();
    ASSERT_EQ(shot.width, 1000);
    ASSERT_EQ(shot.height, 700);
    const Framebuffer& fb = p.graph().framebuffer();
    EXPECT_EQ(pixelsWrong(shot, 180, 110, 1, 1.0, 640, 480, [&](int x, int y) { return fb.palette[fb.at(x, y)]; }),
              0);
}

TEST_F(WindowFrontendTest, KeysFromKeyPressesAndTypedText)
{
    Plattform p(*window_);
    pushKey(SDL_SCANCODE_RIGHT);
    pushKey(SDL_SCANCODE_F3);
    pushKey(SDL_SCANCODE_KP_4);             // NumLock off: cursor left
    pushKey(SDL_SCANCODE_A);                // a letter's key press: its text follows
    pushText("a");
    pushText("äß");
    pushKey(SDL_SCANCODE_KP_ENTER, KMOD_NUM);
    pushKey(SDL_SCANCODE_BACKSPACE);
    pushKey(SDL_SCANCODE_ESCAPE);
    const int expected[] = {keys::kRight, keys::kF3, keys::kLeft, 'a', 0x84, 0xE1, keys::kReturn,
                            keys::kBackspace, keys::kEsc};
    for (const int code : expected) {
        EXPECT_EQ(p.readKeyCode(), code);
    }
}

TEST_F(WindowFrontendTest, ClosingTheWindowEndsTheInput)
{
    Plattform p(*window_);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    try {
        p.getch();
        FAIL() << "no end of input";
    } catch (const InputExhausted& e) {
        EXPECT_STREQ(e.reason, "Fenster geschlossen");
    }
    // Also during a pause, without waiting for its end.
    SDL_PushEvent(&quit);
    const Uint32 start = SDL_GetTicks();
    EXPECT_THROW(p.delay(5000), InputExhausted);
    EXPECT_LT(SDL_GetTicks() - start, 4000u);
}

// The close button asks the program first (its end menu); a second close ends it.
TEST_F(WindowFrontendTest, FirstCloseAsksTheProgramTheSecondEndsIt)
{
    Plattform p(*window_);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = 1;
    pushText("a");
    SDL_PushEvent(&close);
    EXPECT_EQ(p.getch(), 'a');  // the key typed before the close comes first
    EXPECT_THROW(p.getch(), CloseRequested);
    pushText("4");
    EXPECT_EQ(p.getch(), '4');
    SDL_PushEvent(&close);
    try {
        p.getch();
        FAIL() << "no end of input";
    } catch (const InputExhausted& e) {
        EXPECT_STREQ(e.reason, "Fenster geschlossen");
        EXPECT_TRUE(e.fromOutside);
    }
}

TEST_F(WindowFrontendTest, BellFlashesTheScreenBriefly)
{
    Plattform p(*window_);
    p.printf("Text");
    presentNow(p);
    // (0, 80) is the top left pixel of the text screen, below the black margin.
    EXPECT_EQ(packed(window_->screenshot().at(0, 80)), 0x000000u);
    p.printf("\a");
    EXPECT_EQ(packed(window_->screenshot().at(0, 80)), 0xFFFFFFu);  // inverted
    EXPECT_EQ(packed(window_->screenshot().at(0, 0)), 0x000000u);   // the margin stays black
    p.delay(300);
    EXPECT_EQ(packed(window_->screenshot().at(0, 80)), 0x000000u);
}

}  // namespace
}  // namespace plotrin

#endif  // PLOTRIN_HAVE_WINDOW

namespace plotrin {
namespace {

void pushMouse(Uint32 type, Uint8 button, Uint32 state, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.state = state;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// On the graphics screen, shown twice its size, mouse events arrive as pixels of the screen;
// drags in a row count only with their last position; Ctrl+Z and Ctrl+Y are keys; the title
// is the window's.
TEST_F(WindowFrontendTest, MouseOnTheGraphicsScreenAndControlKeys)
{
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1280, 960);
    Plattform p(*window_);
    int driver = bgi::kDetect, mode = 0;
    p.graph().initgraph(&driver, &mode, "");
    presentNow(p);
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 201, 101);
    pushMouse(SDL_MOUSEMOTION, 0, SDL_BUTTON_LMASK, 210, 120);
    pushMouse(SDL_MOUSEMOTION, 0, SDL_BUTTON_LMASK, 220, 140);
    pushMouse(SDL_MOUSEMOTION, 0, 0, 230, 150);  // no button held: no event
    pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 221, 141);
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 1279, 959);
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 10, 10);  // not used
    SDL_Event ctrl{};
    ctrl.type = SDL_KEYDOWN;
    ctrl.key.keysym.scancode = SDL_SCANCODE_Z;
    ctrl.key.keysym.sym = SDLK_z;
    ctrl.key.keysym.mod = KMOD_LCTRL;
    ASSERT_EQ(SDL_PushEvent(&ctrl), 1);
    ctrl.key.keysym.scancode = SDL_SCANCODE_Y;
    ctrl.key.keysym.sym = SDLK_y;
    ASSERT_EQ(SDL_PushEvent(&ctrl), 1);
    const Key expected[] = {
        Key(PointerEvent{PointerAction::Press, PointerButton::Left, 100, 50}),
        Key(PointerEvent{PointerAction::Drag, PointerButton::Left, 110, 70}),
        Key(PointerEvent{PointerAction::Release, PointerButton::Left, 110, 70}),
        Key(PointerEvent{PointerAction::Press, PointerButton::Right, 639, 479}),
        Key(keys::kCtrlZ),
        Key(keys::kCtrlY),
    };
    for (const Key& k : expected) {
        EXPECT_EQ(formatKeys({p.readKey()}), formatKeys({k}));
    }
    p.setTitle("PLOTRIN - M\x84" "rz.pld");
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "PLOTRIN - März.pld");
}

}  // namespace
}  // namespace plotrin
