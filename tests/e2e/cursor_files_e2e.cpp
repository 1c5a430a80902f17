// The cursor files of dist/ as the system loads them: the empty cursor that "Hide Cursor"
// puts in place of every system cursor, and the arrow that "Show Cursor" brings back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/robot.h"

namespace {

// A loaded cursor as pixels, top row first: '.' transparent, 'X' black, 'o' white,
// '?' anything else (an inverting or coloured pixel).
struct Picture {
    DWORD hotX = 0, hotY = 0;
    std::vector<std::string> rows;
    bool opaque(std::size_t x, std::size_t y) const {
        return y < rows.size() && x < rows[y].size() && rows[y][x] != '.';
    }
};

// The bitmap's pixels as 32-bit colours, top row first.
std::vector<DWORD> pixels(HBITMAP bitmap, int& width, int& height) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    width = info.bmWidth;
    height = info.bmHeight;
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    std::vector<DWORD> out(static_cast<std::size_t>(width) * height);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, height, out.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return out;
}

// A two-colour cursor keeps its transparency mask above its colour bits in one bitmap
// of twice the height; a colour cursor has a separate colour bitmap.
Picture picture(HCURSOR cursor) {
    Picture p;
    ICONINFO info{};
    if (!GetIconInfo(cursor, &info)) return p;
    p.hotX = info.xHotspot;
    p.hotY = info.yHotspot;
    int width = 0, maskHeight = 0;
    const std::vector<DWORD> mask = pixels(info.hbmMask, width, maskHeight);
    int height = maskHeight / 2;
    std::vector<DWORD> colours(mask.begin() + static_cast<std::size_t>(width) * height,
                               mask.end());
    if (info.hbmColor) {
        height = maskHeight;
        int colourWidth = 0, colourHeight = 0;
        colours = pixels(info.hbmColor, colourWidth, colourHeight);
        DeleteObject(info.hbmColor);
    }
    DeleteObject(info.hbmMask);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const bool transparent = (mask[at] & 0xffffff) != 0;
            const DWORD colour = colours[at] & 0xffffff;
            if (transparent)
                row += colour == 0 ? '.' : '?';
            else
                row += colour == 0 ? 'X' : colour == 0xffffff ? 'o' : '?';
        }
        p.rows.push_back(row);
    }
    return p;
}

HCURSOR load(const char* name) {
    const std::string path = robot::windowsPath(std::string(KIT_DIST_DIR "/") + name);
    return LoadCursorFromFileA(path.c_str());
}

TEST(CursorFilesE2E, EmptyCursorLoadsAndHidesEveryPixel) {
    HCURSOR cursor = load("null.cur");
    ASSERT_NE(cursor, nullptr);
    const Picture p = picture(cursor);
    ASSERT_EQ(p.rows.size(), 32u);
    for (const std::string& row : p.rows)
        EXPECT_EQ(row, std::string(32, '.'));
    DestroyCursor(cursor);
}

TEST(CursorFilesE2E, ArrowLoadsOutlinedWithItsHotspotAtTheTip) {
    HCURSOR cursor = load("arrow_m.cur");
    ASSERT_NE(cursor, nullptr);
    const Picture p = picture(cursor);
    ASSERT_EQ(p.rows.size(), 32u);
    for (const std::string& row : p.rows)
        ASSERT_EQ(row.find('?'), std::string::npos) << row;

    // The tip: the hotspot is a black pixel, and the arrow lies below and right of it.
    ASSERT_TRUE(p.opaque(p.hotX, p.hotY));
    EXPECT_EQ(p.rows[p.hotY][p.hotX], 'X');
    std::size_t white = 0;
    std::vector<std::string> beforeTip, openWhite;
    for (std::size_t y = 0; y < p.rows.size(); ++y) {
        for (std::size_t x = 0; x < p.rows[y].size(); ++x) {
            const std::string at = std::to_string(x) + "," + std::to_string(y);
            if (p.opaque(x, y) && (y < p.hotY || x < p.hotX)) beforeTip.push_back(at);
            if (p.rows[y][x] != 'o') continue;
            ++white;
            // The white inside is closed by the black outline.
            if (!p.opaque(x - 1, y) || !p.opaque(x + 1, y) || !p.opaque(x, y - 1) ||
                !p.opaque(x, y + 1))
                openWhite.push_back(at);
        }
    }
    EXPECT_EQ(beforeTip, std::vector<std::string>{}) << "pixels above or left of the hotspot";
    EXPECT_EQ(openWhite, std::vector<std::string>{}) << "white pixels beside transparent ones";
    EXPECT_GT(white, 20u);
    DestroyCursor(cursor);
}

}  // namespace
