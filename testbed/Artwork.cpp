/*
 * Supplies the template pictures for the testbed table. Get loads a bitmap from the executable's
 * resources, or a placeholder check when it is missing, adds seeded noise capped by the template's
 * tolerance, and caches the result per id. kTemplates gives each template's size and tolerance;
 * TemplateSize and the noise cap both look it up.
 */
#include "testbed/Artwork.h"

#include "toolkit/GdiHandles.h"

#include <algorithm>
#include <random>

namespace {

struct TemplateInfo
{
    int id;
    int width, height;
    int tolerance; // the smallest per-channel tolerance of any search for this template
};

// Ids not listed here get no size and no noise.
const TemplateInfo kTemplates[] = {
    // Anchors and screen kinds.
    {998, 7, 23, 35},
    {997, 6, 25, 35},
    {996, 7, 25, 35},
    {994, 23, 23, 0},
    {237, 17, 17, 0},
    {232, 17, 17, 0},
    {226, 17, 17, 10},
    {216, 19, 19, 10},
    {213, 19, 19, 10},
    {229, 19, 19, 10},
    {236, 15, 15, 10},
    {235, 15, 15, 10},
    {210, 19, 19, 10},
    {157, 19, 19, 25},
    {167, 13, 13, 25},
    {169, 13, 13, 25},
    {205, 17, 17, 25},
    {206, 17, 17, 25},
    {204, 15, 15, 0},
    {230, 12, 27, 5},
    {231, 12, 27, 5},
    {988, 23, 23, 25},
    // Buttons, dialogs and marks.
    {166, 100, 22, 25},
    {995, 33, 28, 25},
    {243, 23, 6, 25},
    {244, 23, 6, 25},
    {241, 14, 13, 25},
    {242, 14, 13, 25},
    {238, 26, 15, 25},
    {239, 26, 15, 25},
    {233, 31, 13, 25},
    {234, 31, 13, 25},
    {227, 21, 21, 25},
    {228, 22, 21, 25},
    {214, 139, 34, 25},
    {215, 139, 34, 25},
    {211, 14, 14, 25},
    {212, 14, 14, 25},
    {188, 26, 15, 25},
    {170, 19, 10, 0},
    {203, 15, 5, 25},
    {187, 11, 11, 15},
    {225, 4, 9, 25},
    {207, 13, 13, 15},
    {224, 4, 11, 25},
    {185, 11, 11, 15},
    {186, 11, 11, 15},
    {217, 13, 16, 25},
    {218, 13, 16, 25},
    {222, 11, 14, 25},
    {189, 13, 13, 15},
    {223, 5, 11, 25},
    {196, 11, 11, 15},
    // Party dice, rolling and held, faces 6 to 1 and the wild die.
    {171, 27, 17, 15},
    {174, 23, 19, 15},
    {172, 24, 19, 15},
    {175, 25, 17, 15},
    {176, 26, 19, 15},
    {173, 22, 19, 15},
    {183, 18, 15, 15},
    {182, 25, 24, 15},
    {180, 24, 22, 15},
    {178, 26, 24, 15},
    {179, 23, 23, 15},
    {181, 24, 25, 15},
    {177, 26, 22, 15},
    {184, 20, 19, 15},
    // Variant dice, rolling and held. Their search is loose, so noise stays at the party dice's.
    {194, 21, 16, 15},
    {191, 22, 21, 15},
    {192, 23, 17, 15},
    {195, 23, 17, 15},
    {190, 23, 19, 15},
    {193, 17, 17, 15},
    {198, 19, 20, 15},
    {201, 19, 20, 15},
    {202, 20, 20, 15},
    {199, 22, 23, 15},
    {200, 21, 20, 15},
    {197, 21, 19, 15},
};

const TemplateInfo* FindTemplate(int id)
{
    for (const TemplateInfo& info : kTemplates) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

// Stands in for a template that the resources do not hold yet: a two-tone check of the
// right size, its colours taken from the id so that no two placeholders look alike.
Picture Placeholder(int id, SIZE size)
{
    Picture picture;
    picture.width = size.cx;
    picture.height = size.cy;
    // The first colour comes from the id; the second differs from it by an XOR, so the two tones
    // never match.
    uint32_t a = 0x404040 + static_cast<uint32_t>(id * 2654435761u) % 0x808080;
    uint32_t b = a ^ 0x5a5a5a;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            picture.pixels.push_back(((x / 2 + y / 2) % 2) ? a : b);
    }
    return picture;
}

uint32_t AddNoise(uint32_t pixel, int amplitude, std::mt19937& random)
{
    std::uniform_int_distribution<int> step(-amplitude, amplitude);
    uint32_t result = 0;
    // Blue, green and red at shifts 0, 8 and 16 each move by up to amplitude and are clamped, so
    // 250 plus 10 gives 255; the top byte comes out zero.
    for (int shift = 0; shift <= 16; shift += 8) {
        int channel = static_cast<int>((pixel >> shift) & 0xff) + step(random);
        result |= static_cast<uint32_t>(std::clamp(channel, 0, 255)) << shift;
    }
    return result;
}

} // namespace

SIZE TemplateSize(int id)
{
    const TemplateInfo* info = FindTemplate(id);
    return info ? SIZE{info->width, info->height} : SIZE{0, 0};
}

Picture Artwork::Load(int id) const
{
    // Resources of the executable itself; a missing bitmap falls back to the placeholder, whose
    // size is (0,0) for an unlisted id.
    ScopedBitmap hBitmap(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id),
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!hBitmap)
        return Placeholder(id, TemplateSize(id));
    BITMAP bm = {};
    GetObjectA(hBitmap, sizeof(bm), &bm);
    Picture picture;
    picture.width = bm.bmWidth;
    picture.height = bm.bmHeight;
    picture.pixels.resize(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bm.bmWidth;
    // A negative height asks GetDIBits for top-down rows, so row 0 of pixels is the picture's top
    // row.
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(WindowDC(nullptr), hBitmap, 0, bm.bmHeight, picture.pixels.data(), &info, DIB_RGB_COLORS);
    // Clears the unused top byte, so each pixel holds only its three colour bytes, as the
    // placeholder's do.
    for (uint32_t& pixel : picture.pixels)
        pixel &= 0xffffff;
    return picture;
}

const Picture& Artwork::Get(int id)
{
    auto found = m_cache.find(id);
    if (found != m_cache.end())
        return found->second;
    Picture picture = Load(id);
    const TemplateInfo* info = FindTemplate(id);
    // Noise never exceeds the template's tolerance, and an unlisted id or a tolerance of 0 gets
    // none; e.g. m_noise 20 on a template of tolerance 15 gives 15.
    int amplitude = std::min(m_noise, info ? info->tolerance : 0);
    if (amplitude > 0) {
        // Seeded by template, so a repaint shows the same pixels.
        std::mt19937 random(m_seed * 1000003u + static_cast<unsigned>(id));
        for (uint32_t& pixel : picture.pixels)
            pixel = AddNoise(pixel, amplitude, random);
    }
    // std::map keeps references to its elements valid across later inserts, so callers may hold
    // the returned picture while other ids load.
    return m_cache.emplace(id, std::move(picture)).first->second;
}
