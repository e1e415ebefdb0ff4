// The window's pure parts: the screen as RGB pixels, its place in the window, and the keys.
// Built only with the window frontend (SDL2 found).
#ifdef PLOTRIN_HAVE_WINDOW

#include <gtest/gtest.h>

#include "model/frame.h"
#include "frontends/window/window_keys.h"
#include "frontends/window/window_screen.h"
#include "platform/font_8x16.h"
#include "platform/plattform.h"
#include "support/recording_frontend.h"

namespace plotrin {
namespace {

using testing::RecordingFrontend;

// Compares all three channels, so rendered pixels can be checked against expected colours with ==
// in the helpers and tests below.
bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Packs a colour as 0xRRGGBB so a failing EXPECT_EQ prints one readable number; for example {255,
// 255, 255} gives 0xFFFFFF.
uint32_t packed(Rgb c) { return static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b); }

// Counts the pixels of `image` that differ from the text screen drawn glyph by glyph.
int textPixelsWrong(const RgbImage& image, const TextScreen& text)
{
    const BitmapFont& font = consoleFont8x16();
    int wrong = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int column = x / 8 + 1, row = y / 16 + 1;
            // Each glyph line holds one bit per pixel column with the leftmost pixel in the high
            // bit: x % 8 == 0 tests 0x80 and x % 8 == 7 tests 0x01.
            bool on = (font.glyph(text.cell(column, row))[y % 16] & (0x80 >> (x % 8))) != 0;
            // Only the cursor's own cell lights its lower pixel lines, from kCursorFirstRow to 15,
            // whatever glyph stands there.
            if (column == text.cursorColumn() && row == text.cursorRow() && y % 16 >= kCursorFirstRow) {
                on = true;  // the underline cursor
            }
            // Each pixel must be exactly foreground or background, so any third colour in the
            // image counts as wrong.
            wrong += !(image.at(x, y) == (on ? kTextForeground : kTextBackground));
        }
    }
    return wrong;
}

TEST(WindowScreen, TextScreenInTheConsoleFont)
{
    RecordingFrontend keys;
    Plattform p(keys);
    mainmenue(p);
    p.gotoxy(5, 10);
    p.printf("Größe ÄÖÜ äöü ß");
    const RgbImage image = renderScreen(p);
    // The text screen is 80 columns of 8 pixels by 25 rows of 16 pixels.
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(textPixelsWrong(image, p.text()), 0);
    // The box really is there: its top left corner cell is not blank.
    int lit = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            lit += image.at(x, y) == kTextForeground;
        }
    }
    // A blank image would also match a blank text screen, so the count of lit pixels shows that
    // the frame and text were really drawn.
    EXPECT_GT(lit, 2000);
    // The cursor's underline sits under the cell after the text.
    const int cx = (p.text().cursorColumn() - 1) * 8, cy = (p.text().cursorRow() - 1) * 16;
    EXPECT_EQ(packed(image.at(cx, cy + 15)), packed(kTextForeground));
    EXPECT_EQ(packed(image.at(cx + 7, cy + 14)), packed(kTextForeground));
}

// Each adapter's screen is checked against its own framebuffer, through that adapter's palette,
// after the lines and the printed text.
TEST(WindowScreen, GraphicsScreenInItsPaletteColours)
{
    for (const int adapter : {bgi::kVga, bgi::kEga, bgi::kHercMono}) {
        RecordingFrontend keys;
        Plattform p(keys, adapter);
        int driver = bgi::kDetect, mode = 0;
        p.graph().initgraph(&driver, &mode, "");
        // Colour 0 is skipped, and each colour gets its own diagonal 20 pixels further right, so
        // lit pixels come only from drawn lines.
        for (int c = 1; c <= p.graph().getmaxcolor(); ++c) {
            p.graph().setcolor(c);
            p.graph().moveto(c * 20, 0);
            p.graph().lineto(c * 20 + 300, p.graph().getmaxy());
        }
        p.gotoxy(2, 3);
        p.printf("1. 17");
        const RgbImage image = renderScreen(p);
        const Framebuffer& fb = p.graph().framebuffer();
        ASSERT_EQ(image.width, fb.width);
        ASSERT_EQ(image.height, fb.height);
        int wrong = 0, lit = 0;
        for (int y = 0; y < fb.height; ++y) {
            for (int x = 0; x < fb.width; ++x) {
                wrong += !(image.at(x, y) == fb.palette[fb.at(x, y)]);
                lit += fb.at(x, y) != 0;
            }
        }
        EXPECT_EQ(wrong, 0) << adapter;
        // More than 300 non-zero framebuffer pixels show the lines were drawn, so the comparison
        // above did not pass on an empty screen.
        EXPECT_GT(lit, 300) << adapter;
    }
}

TEST(WindowScreen, PlacedByWholeFactorsInTheMonitorShape)
{
    struct Case {
        int imageWidth, imageHeight;
        bool graphics;
        int windowWidth, windowHeight;
        Placement expected;
    };
    // The image is scaled by the largest whole factor that fits and then centred: 640x480 in
    // 1300x1000 becomes 1280x960 at ((1300-1280)/2, (1000-960)/2) = (10, 20). Graphics screens
    // fill a 4:3 area whatever their pixel count, while text keeps square pixels: 640x400 becomes
    // 1280x800 at y = 80. A window smaller than the image gets a fraction: 500x375 at y = 25/2 =
    // 12. A zero-width window gives an empty placement.
    const Case cases[] = {
        {640, 480, true, 1280, 960, {0, 0, 1280, 960}},
        {640, 480, true, 1300, 1000, {10, 20, 1280, 960}},
        {640, 480, true, 1900, 1000, {310, 20, 1280, 960}},   // height decides
        {640, 480, true, 1920, 1440, {0, 0, 1920, 1440}},
        {640, 400, false, 1280, 960, {0, 80, 1280, 800}},     // text: square pixels
        {640, 350, true, 1280, 960, {0, 0, 1280, 960}},       // EGA fills the 4:3 screen
        {720, 348, true, 1440, 1080, {0, 0, 1440, 1080}},     // so does Hercules
        {640, 480, true, 500, 400, {0, 12, 500, 375}},        // too small: a fraction
        {640, 480, true, 0, 400, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Placement p = placeScreen(c.imageWidth, c.imageHeight, c.graphics, c.windowWidth, c.windowHeight);
        // Tying the four fields lets one expectation compare the whole placement and print both
        // sides on failure.
        EXPECT_EQ(std::tie(p.x, p.y, p.width, p.height),
                  std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
            << c.imageWidth << "x" << c.imageHeight << " in " << c.windowWidth << "x" << c.windowHeight;
    }
}

// Every image pixel's area in the window maps back to that pixel, for whole and fractional
// factors and the EGA screen stretched to 4:3.
TEST(WindowScreen, WindowPointsMapBackToTheImagePixel)
{
    struct Case {
        int imageWidth, imageHeight, windowWidth, windowHeight;
    };
    // The cases cover a whole factor with margins, EGA's 350 lines stretched to 960, and a window
    // smaller than the image.
    for (const Case& c : {Case{640, 480, 1300, 1000}, Case{640, 350, 1280, 960}, Case{640, 480, 500, 400}}) {
        const Placement p = placeScreen(c.imageWidth, c.imageHeight, true, c.windowWidth, c.windowHeight);
        // Steps of 7 and 11 sample pixels spread over the whole image rather than every one.
        for (int x = 0; x < c.imageWidth; x += 7) {
            for (int y = 0; y < c.imageHeight; y += 11) {
                // The middle of the window area that shows image pixel (x, y).
                const double wx = p.x + (x + 0.5) * p.width / c.imageWidth;
                const double wy = p.y + (y + 0.5) * p.height / c.imageHeight;
                // The middle of each area stays clear of the borders between pixels, where
                // rounding could pick a neighbour; for 1300x1000 the pixel x = 0 maps to wx = 10 +
                // 0.5 * 1280 / 640 = 11.
                const ImagePixel back = imagePixelAt(p, c.imageWidth, c.imageHeight, wx, wy);
                ASSERT_EQ(back.x, x) << c.windowWidth << "x" << c.windowHeight;
                ASSERT_EQ(back.y, y) << c.windowWidth << "x" << c.windowHeight;
            }
        }
        // A point just above and left of the placement is outside the image and comes back with a
        // negative x.
        EXPECT_LT(imagePixelAt(p, c.imageWidth, c.imageHeight, p.x - 1.0, p.y - 1.0).x, 0) << "beside it";
    }
}

TEST(WindowKeys, ControlLettersByTheLayoutsLetter)
{
    EXPECT_EQ(keyForControl(SDLK_z, KMOD_LCTRL), Key(keys::kCtrlZ));
    EXPECT_EQ(keyForControl(SDLK_y, KMOD_RCTRL), Key(keys::kCtrlY));
    // Ctrl with a letter other than Z or Y gives that letter's control code, 1 for A.
    EXPECT_EQ(keyForControl(SDLK_a, KMOD_LCTRL), Key(1));
    EXPECT_FALSE(keyForControl(SDLK_z, KMOD_NONE).has_value());
    EXPECT_FALSE(keyForControl(SDLK_z, KMOD_LCTRL | KMOD_RALT).has_value()) << "AltGr is not Ctrl";
    // A digit with Ctrl gives no control key.
    EXPECT_FALSE(keyForControl(SDLK_1, KMOD_LCTRL).has_value());
}

TEST(WindowKeys, ScanCodesOfTheKeysThatTypeNoText)
{
    struct Case {
        SDL_Scancode scancode;
        Uint16 modifiers;
        int code;  // 0: no key (it arrives as text)
    };
    const Case cases[] = {
        {SDL_SCANCODE_UP, KMOD_NONE, keys::kUp},
        {SDL_SCANCODE_DOWN, KMOD_NONE, keys::kDown},
        {SDL_SCANCODE_LEFT, KMOD_NONE, keys::kLeft},
        {SDL_SCANCODE_RIGHT, KMOD_SHIFT, keys::kRight},
        {SDL_SCANCODE_HOME, KMOD_NONE, keys::kHome},
        {SDL_SCANCODE_END, KMOD_NONE, keys::kEnd},
        {SDL_SCANCODE_PAGEUP, KMOD_NONE, keys::kPgUp},
        {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, keys::kPgDn},
        {SDL_SCANCODE_INSERT, KMOD_NONE, keys::kIns},
        {SDL_SCANCODE_DELETE, KMOD_NONE, keys::kDel},
        {SDL_SCANCODE_F1, KMOD_NONE, keys::kF1},
        {SDL_SCANCODE_F4, KMOD_NONE, keys::kF4},
        {SDL_SCANCODE_F8, KMOD_NONE, keys::kF8},
        {SDL_SCANCODE_F10, KMOD_NONE, keys::kF10},
        {SDL_SCANCODE_F12, KMOD_NONE, 256 + 134},
        {SDL_SCANCODE_RETURN, KMOD_NONE, keys::kReturn},
        {SDL_SCANCODE_KP_ENTER, KMOD_NUM, keys::kReturn},
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, keys::kEsc},
        {SDL_SCANCODE_BACKSPACE, KMOD_NONE, keys::kBackspace},
        {SDL_SCANCODE_TAB, KMOD_NONE, 9},
        // The keypad: editing keys with NumLock off, digits (as text) with it on.
        {SDL_SCANCODE_KP_8, KMOD_NONE, keys::kUp},
        {SDL_SCANCODE_KP_6, KMOD_NONE, keys::kRight},
        {SDL_SCANCODE_KP_3, KMOD_NONE, keys::kPgDn},
        {SDL_SCANCODE_KP_0, KMOD_NONE, keys::kIns},
        {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, keys::kDel},
        {SDL_SCANCODE_KP_5, KMOD_NONE, 0},
        {SDL_SCANCODE_KP_8, KMOD_NUM, 0},
        {SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 0},
        // Letters, digits and space come as text.
        {SDL_SCANCODE_A, KMOD_NONE, 0},
        {SDL_SCANCODE_1, KMOD_NONE, 0},
        {SDL_SCANCODE_SPACE, KMOD_NONE, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Key> key = keyForScancode(c.scancode, c.modifiers);
        // A missing key reads as 0, so the cases whose keys arrive as text compare against 0.
        EXPECT_EQ(key ? key->code() : 0, c.code) << SDL_GetScancodeName(c.scancode) << " mod " << c.modifiers;
    }
}

TEST(WindowKeys, TypedTextBecomesCodePage437)
{
    const TypedKeys typed = keysForText("aZ9 äöüÄÖÜß€q");
    std::vector<int> codes;
    for (const Key k : typed.keys) {
        codes.push_back(k.code());
    }
    // The umlauts and ß map to their code page 437 bytes, and the q after the euro sign still
    // comes through.
    const std::vector<int> expected = {'a', 'Z', '9', ' ', 0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 'q'};
    // The euro sign is skipped without ending the text, so the list is one shorter than the
    // input's characters.
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(typed.refused, 1);  // the euro sign has no code page 437 form
}

}  // namespace
}  // namespace plotrin

#endif  // PLOTRIN_HAVE_WINDOW
