/*
 * Turns a sprite, or a plain rectangle, into quads for the painter. Painting settles the box
 * first, narrows the painter with cuts for a partial fill, then lays down the picture and, during
 * a sweep, a band of light over it. Both layers go through the same slicing step with the same box
 * and border, so they line up. Cuts on a painter add up, so areas that are painted apart each get
 * a copy of it.
 */
#include "engine/ui/Image.h"

#include "engine/base/Single.h"
#include "engine/ui/Painter.h"

#include <numbers>

namespace engine::ui {
namespace {

constexpr Box WHOLE_SPRITE{{0, 0}, {1, 1}};
// Points right and down, across the band. Its length is close to 1, so distances along it stay in
// the units of the rectangle.
constexpr Vec2 SHINE_DIRECTION{0.92f, -0.39f};
constexpr float SHINE_HALF_WIDTH = 26;
/// The band is this many strips on top of each other, so that it has soft sides.
constexpr int SHINE_STRIPS = 3;
constexpr float SHINE_STRIP_ALPHA = 0.22f;

struct Silhouettes {
    std::map<SpritePtr, SpritePtr> bySprite;
};

/// The sprite in pure white.
SpritePtr SilhouetteOf(const SpritePtr& sprite)
{
    if (!sprite)
        return nullptr;
    // A new entry starts out null and is filled once; later frames of a sweep find it here.
    SpritePtr& silhouette = Single<Silhouettes>().bySprite[sprite];
    if (!silhouette) {
        auto pixels = sprite->Pixels();
        // Four bytes make a pixel. The fourth, its alpha, stays as it is, so that the silhouette
        // keeps the sprite's shape.
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 0xFF;
        silhouette = std::make_shared<Sprite>(sprite->Width(), sprite->Height(), std::move(pixels));
    }
    return silhouette;
}

Vec2 SizeOf(const Sprite& sprite)
{
    return {sprite.Width(), sprite.Height()};
}

std::array<Vec2, 4> SliceLines(const Box& outer, const Box& inner)
{
    return {outer.min, inner.min, inner.max, outer.max};
}

// Three columns and three rows lie between the four lines; row 0 is the bottom one.
Box Slice(const std::array<Vec2, 4>& lines, int column, int row)
{
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

} // namespace

void Image::SetSliced(Insets value, float unitsPerPixel)
{
    border = value;
    borderScale = unitsPerPixel;
}

void Image::Shine(Seconds duration)
{
    // A sweep still under way would go on writing the same position.
    shine.Kill();
    shinePosition = 0;
    shine = TweenFloat(*this, 0, 1, duration, [this](float value) { shinePosition = value; }).SetEase(Ease::Linear);
}

Box Image::DrawnBox() const
{
    const Box box = GetRect().LocalBox().Grown(Vec2(overhang));
    if (!keepAspect || !sprite)
        return box;
    const Vec2 ratio = box.Size() / SizeOf(*sprite);
    // A box of 200 by 100 and a sprite of 50 by 50 give the ratios 4 and 2. The smaller one
    // counts, so 100 by 100 is drawn about the centre.
    return Box{box.Center(), box.Center()}.Grown(SizeOf(*sprite) * std::min(ratio.x, ratio.y) / 2.0f);
}

void Image::Paint(Painter& painter)
{
    if (fillAmount <= 0 || (hiddenWhenEmpty && !sprite))
        return;
    const Box box = DrawnBox();
    if (fillAmount < 1) {
        if (fill == Fill::Radial)
            return PaintRadially(painter, box);
        // The cut crops the picture instead of squeezing it: at 0.25, a box 200 wide shows its
        // left 50.
        painter.Cut(box.At(Vec2(fillAmount)), fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
    }
    PaintLayers(painter, box);
}

void Image::PaintRadially(const Painter& painter, const Box& box) const
{
    // Two lines can cut out half a turn at most, so the right and the left half are painted apart.
    const float angle = fillAmount * 2 * std::numbers::pi_v<float>;
    // At right angles to the sweep's edge, towards the part already swept. At a quarter it is (0,
    // 1), which together with the cut to the right half leaves the top right quarter.
    const Vec2 behindSweep(-std::cos(angle), std::sin(angle));
    const bool pastHalf = fillAmount > 0.5f;

    Painter swept = painter;
    swept.Cut(box.Center(), {pastHalf ? -1 : 1, 0});
    swept.Cut(box.Center(), behindSweep);
    PaintLayers(swept, box);
    if (pastHalf) {
        Painter rightHalf = painter;
        rightHalf.Cut(box.Center(), {1, 0});
        PaintLayers(rightHalf, box);
    }
}

void Image::PaintLayers(const Painter& painter, const Box& box) const
{
    PaintSlices(painter, sprite, box, Tint());
    if (shinePosition > 0 && shinePosition < 1)
        PaintShine(painter, box);
}

void Image::PaintShine(const Painter& painter, const Box& box) const
{
    const Vec2 beyond = SHINE_DIRECTION * SHINE_HALF_WIDTH;
    // Runs from half a band outside the top left corner to half a band outside the bottom right
    // one, so that the light neither pops up nor breaks off inside the picture.
    const Vec2 middle = glm::mix(box.At({0, 1}) - beyond, box.At({1, 0}) + beyond, shinePosition);
    for (int strip = 1; strip <= SHINE_STRIPS; ++strip) {
        const Vec2 reach = beyond * static_cast<float>(strip) / static_cast<float>(SHINE_STRIPS);
        Painter band = painter;
        band.Cut(middle - reach, SHINE_DIRECTION);
        band.Cut(middle + reach, -SHINE_DIRECTION);
        // White replaces the tint here, so the widget's opacity has to be multiplied in
        // separately.
        PaintSlices(band, SilhouetteOf(sprite), box, WHITE.WithAlpha(SHINE_STRIP_ALPHA * Alpha()));
    }
}

void Image::PaintSlices(const Painter& painter, const SpritePtr& picture, const Box& box, Color color) const
{
    if (!picture || border.Total() == Vec2(0))
        return painter.Quad(picture, box, WHOLE_SPRITE, color);

    // The lower limit of 1 avoids a division by zero on an axis without borders. Borders of 20 and
    // 20 in a box 30 wide give 0.75: each shrinks to 15, and the middle, now without width, is
    // dropped by `Quad`.
    const Vec2 room = box.Size() / glm::max(border.Total(), Vec2(1));
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const auto places = SliceLines(box, {box.min + low * scale, box.max - high * scale});
    const auto texels = SliceLines(WHOLE_SPRITE, {low / SizeOf(*picture), 1.0f - high / SizeOf(*picture)});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.Quad(picture, Slice(places, column, row), Slice(texels, column, row), color);
    }
}

} // namespace engine::ui
