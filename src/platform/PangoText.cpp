/*
 * Lays out paragraphs with Pango and paints them with cairo into sprites. `Measure` and `Draw`
 * both load the paragraph into the one shared `Typesetter`, which works in units of `EM`, and
 * scale its result to the size wanted. `Draw` paints in layers, from the outline through the rim
 * of thin letters to the letters themselves, then converts cairo's pixels for the sprite. Each
 * `Set` replaces the paragraph before it, so sizes and lines must be used before the next one.
 */
#include "platform/PangoText.h"

#include <pango/pangocairo.h>

namespace platform {
namespace {

using engine::Color;
using engine::Paragraph;
using engine::Vec2;

/// Everything is set at this size and then scaled, so that lines break alike however large they are drawn.
constexpr double EM = 64;
constexpr double LINE_PITCH = EM * engine::TextDevice::LINE_HEIGHT;
/// Below a line's top. It centres the capitals, and is the same whichever fonts a line falls back to.
constexpr double BASELINE = LINE_PITCH / 2 + EM * 0.35;
/// Room around the measured box for stacked accents and overhanging letters.
constexpr double OVERHANG = EM * 0.25;
/// Even its boldest weight is thinner than that of the fonts it falls back to, so its letters get a rim.
constexpr std::string_view THIN_FAMILY = "Quicksand";
constexpr double EMBOLDENING = EM * 0.014;

// The deleter is a plain function pointer, so it has to be passed in whenever one of these is
// made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over the caller's reference. The lambda is there because `g_object_unref` takes an untyped
// pointer.
template <class T>
Owned<T> OwnObject(T* object)
{
    return {object, [](T* owned) { g_object_unref(owned); }};
}

/// Pango takes only well-formed UTF-8.
std::string Repaired(const std::string& text)
{
    const Owned<char> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())),
                            [](char* owned) { g_free(owned); });
    return valid.get();
}

void SetSource(cairo_t* cairo, Color color)
{
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// `start` and `end` are byte offsets into the UTF-8 text, and `end` is not included.
void ColorRange(PangoAttrList* attributes, Color color, std::size_t start, std::size_t end)
{
    const auto wide = [](float channel) { return static_cast<guint16>(engine::Clamp01(channel) * 0xFFFF); };
    // Pango reads an alpha of 0 as not set, so a fully clear colour gets 1 of 65535 instead. The
    // list takes ownership of the attributes inserted into it.
    for (PangoAttribute* attribute : {pango_attr_foreground_new(wide(color.r), wide(color.g), wide(color.b)),
                                      pango_attr_foreground_alpha_new(std::max<guint16>(wide(color.a), 1))}) {
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(attributes, attribute);
    }
}

double WidthOf(PangoLayoutLine* line)
{
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return pango_units_to_double(logical.width);
}

// A stroke is centred on its path, so it must be twice as wide as it is to reach outwards. The
// inner half is covered when the letters are painted.
void Stroke(cairo_t* cairo, Color color, double reach)
{
    SetSource(cairo, color);
    cairo_set_line_width(cairo, 2 * reach);
    cairo_stroke(cairo);
}

/// It sits a little low, which lifts the letters off what is behind them.
void Outline(cairo_t* cairo, PangoLayoutLine* line, Color color, double width)
{
    cairo_rel_move_to(cairo, 0, width / 4);
    pango_cairo_layout_line_path(cairo, line);
    // The emboldening is added so that the rim of thin letters does not eat into the outline. A
    // width of 4 gives a reach of 4.896 and a drop of 1.
    Stroke(cairo, color, width + EMBOLDENING);
}

// Asks for the font that the item really uses, since fallback can give one line several fonts.
bool IsThin(const PangoItem& item)
{
    if (!item.analysis.font)
        return false;
    const Owned<PangoFontDescription> description(pango_font_describe(item.analysis.font), pango_font_description_free);
    return pango_font_description_get_family(description.get()) == THIN_FAMILY;
}

// Finds the colour Pango will fill this item with, so that its rim matches. A foreground attribute
// replaces only the red, green and blue, and an alpha attribute only the alpha, so their order in
// the list does not matter.
Color ColorOf(const PangoItem& item, Color color)
{
    constexpr float FULL = 0xFFFF;
    for (const GSList* link = item.analysis.extra_attrs; link; link = link->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(link->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& own = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            color = {own.red / FULL, own.green / FULL, own.blue / FULL, color.a};
        } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            color.a = static_cast<float>(reinterpret_cast<const PangoAttrInt*>(attribute)->value) / FULL;
        }
    }
    return color;
}

void Embolden(cairo_t* cairo, PangoLayoutLine* line, Color color)
{
    double x = 0;
    double y = 0;
    // Read before the loop because a stroke clears the current point. Each thin run then moves the
    // pen to its own start.
    cairo_get_current_point(cairo, &x, &y);
    for (const GSList* link = line->runs; link; link = link->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(link->data);
        if (IsThin(*run->item)) {
            cairo_move_to(cairo, x, y);
            pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
            Stroke(cairo, ColorOf(*run->item, color), EMBOLDENING);
        }
        // Runs that get no rim still count, or the rims after them would sit too far left.
        x += pango_units_to_double(pango_glyph_string_get_width(run->glyphs));
    }
}

/// Clear pixels take the colour of the edge, so that filtering leaves no dark fringe.
std::vector<std::uint8_t> StraightRgba(cairo_surface_t* surface, Color edge)
{
    // Cairo may hold back drawing, so it must be flushed before its memory is read.
    cairo_surface_flush(surface);
    const std::size_t count =
        std::size_t(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface);
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const auto clear = glm::uvec3(glm::clamp(glm::vec3(edge.r, edge.g, edge.b), 0.0f, 1.0f) * 255.0f);
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // Each pixel is one 32-bit number with alpha in the top byte, then red, green and blue,
        // the colours already multiplied by alpha. With alpha 128, a stored red of 64 becomes 64 *
        // 255 / 128 = 127. An alpha of 0 cannot be divided by and takes the `clear` colour.
        const std::uint32_t alpha = source[i] >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t premultiplied = (source[i] >> (16 - 8 * channel)) & 0xFF;
            rgba[4 * i + channel] = alpha ? premultiplied * 0xFF / alpha : clear[channel];
        }
        rgba[4 * i + 3] = alpha;
    }
    return rgba;
}

} // namespace

/// Holds one paragraph at a time, set at the size `EM`.
class PangoText::Typesetter {
public:
    // Hinting and rounding would fit glyphs and their advances to whole pixels at the size `EM`,
    // and the error would grow or shrink with the scale. Grey antialiasing keeps coloured subpixel
    // fringes out of the picture.
    Typesetter()
    {
        const Owned<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    // The font size must not be 0; `Measure` and `Draw` return before this if it is. A wrap width
    // of 300 at font size 32 becomes 300 * 64 / 32 = 600. A width of 0 or less turns wrapping off.
    void Set(const Paragraph& paragraph)
    {
        UseFont(paragraph.font);
        const double wrapWidth = paragraph.wrapWidth * EM / paragraph.fontSize;
        pango_layout_set_width(layout.get(), wrapWidth > 0 ? pango_units_from_double(wrapWidth) : -1);

        const Owned<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
        std::string text;
        for (const engine::TextSpan& span : paragraph.spans) {
            // Offsets are taken from the repaired text, as repairing can change the number of
            // bytes and the colours would slip.
            const std::size_t start = text.size();
            text += Repaired(span.text);
            if (span.color)
                ColorRange(attributes.get(), *span.color, start, text.size());
        }
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        pango_layout_set_attributes(layout.get(), attributes.get());
    }

    // The height counts lines at the fixed pitch, as `DrawLines` spaces them, whatever heights the
    // fonts themselves have.
    Vec2 Size() const
    {
        double width = 0;
        for (PangoLayoutLine* line : Lines())
            width = std::max(width, WidthOf(line));
        return {width, pango_layout_get_line_count(layout.get()) * LINE_PITCH};
    }

    bool HasMissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()) > 0; }

    /// Calls `draw` for each line, with the pen at its start.
    void DrawLines(cairo_t* cairo, float alignment, const std::function<void(cairo_t*, PangoLayoutLine*)>& draw) const
    {
        const double width = Size().x;
        double baseline = BASELINE;
        for (PangoLayoutLine* line : Lines()) {
            // Lines are aligned within the widest one, not the wrap width. With a widest line of
            // 200, a line of 120 at alignment 0.5 starts at 40.
            cairo_move_to(cairo, (width - WidthOf(line)) * alignment, baseline);
            draw(cairo, line);
            baseline += LINE_PITCH;
        }
    }

private:
    void UseFont(const engine::Font& wanted)
    {
        if (font == wanted)
            return;
        font = wanted;
        const Owned<PangoFontDescription> description(pango_font_description_new(), pango_font_description_free);
        pango_font_description_set_family(description.get(), wanted.families.c_str());
        pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
        // An absolute size is not scaled by the screen's resolution, as a size in points would be.
        pango_font_description_set_absolute_size(description.get(), EM * PANGO_SCALE);
        pango_context_set_font_description(context.get(), description.get());
        pango_context_set_language(context.get(), pango_language_from_string(wanted.language.c_str()));
        // The layout must be told that its context has changed, or it could keep lines set in the
        // old font.
        pango_layout_context_changed(layout.get());
    }

    // The lines belong to the layout and are valid only until it changes, so they must not be kept
    // past the next `Set`.
    std::vector<PangoLayoutLine*> Lines() const
    {
        std::vector<PangoLayoutLine*> lines;
        for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next)
            lines.push_back(static_cast<PangoLayoutLine*>(link->data));
        return lines;
    }

    // Must stay above `layout`, which is created from it.
    Owned<PangoContext> context = OwnObject(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    Owned<PangoLayout> layout = OwnObject(pango_layout_new(context.get()));
    std::optional<engine::Font> font;
};

PangoText::PangoText() : typesetter(std::make_unique<Typesetter>()) {}

PangoText::~PangoText() = default;

engine::TextMetrics PangoText::Measure(const Paragraph& paragraph)
{
    if (paragraph.fontSize <= 0)
        return {};
    typesetter->Set(paragraph);
    return {typesetter->Size() * static_cast<float>(paragraph.fontSize / EM), typesetter->HasMissingGlyphs()};
}

engine::TextPicture PangoText::Draw(const Paragraph& paragraph, const engine::TextInk& ink, float pixelsPerUnit)
{
    const double scale = paragraph.fontSize * pixelsPerUnit / EM;
    // Written this way round so that NaN is turned away too.
    if (!(scale > 0))
        return {};
    typesetter->Set(paragraph);
    const double outline = ink.outlineWidth * EM / paragraph.fontSize;
    // In whole pixels, on all four sides. Font size 32 at 2 pixels per unit gives scale 1; an
    // outline of 2 is then 4 in `EM` units, and the margin is 16 + 4 + 1 = 21.
    const int margin = static_cast<int>(std::ceil((OVERHANG + outline) * scale)) + 1;
    const auto size = glm::ivec2(glm::ceil(typesetter->Size() * static_cast<float>(scale))) + 2 * margin;
    const Owned<cairo_surface_t> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y),
                                         cairo_surface_destroy);
    // Cairo refuses sizes it cannot hold, and the picture is then empty.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {};

    const Owned<cairo_t> owned(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cairo = owned.get();
    // Moved before scaling, because the margin is already in pixels.
    cairo_translate(cairo, margin, margin);
    cairo_scale(cairo, scale, scale);
    // Mitred joins would throw spikes from the sharp corners of letters.
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    if (outline > 0) {
        // All lines are outlined before any letter is painted, so that no outline covers the
        // letters of the line above.
        typesetter->DrawLines(cairo, paragraph.alignment,
                              [&](auto*, PangoLayoutLine* line) { Outline(cairo, line, ink.outlineColor, outline); });
    }
    typesetter->DrawLines(cairo, paragraph.alignment,
                          [&](auto*, PangoLayoutLine* line) { Embolden(cairo, line, ink.color); });
    // The strokes left their own colour behind. Spans without a colour are painted in the one set
    // here.
    SetSource(cairo, ink.color);
    typesetter->DrawLines(cairo, paragraph.alignment, pango_cairo_show_layout_line);

    auto rgba = StraightRgba(surface.get(), outline > 0 ? ink.outlineColor : ink.color);
    return {std::make_shared<engine::Sprite>(size.x, size.y, std::move(rgba)), margin};
}

} // namespace platform

// Fontconfig keeps its parsed configuration behind offsets instead of pointers, so the leak checker takes it for lost.
// Only a sanitized build calls this.
extern "C" const char* __lsan_default_suppressions()
{
    // Matches leaks that have this library in their allocation stack.
    return "leak:libfontconfig\n";
}
