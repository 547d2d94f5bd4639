/*
 * Builds materials from JSON or from a bare colour. The JSON is read into a plain record first,
 * and only then is its colour text parsed; a `Failure` from either step leaves the constructor.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"

#include <charconv>

namespace engine {
namespace {

struct MaterialFile {
    std::string color = "#FFFFFF";
    float emission = 0;
    bool unlit = false;
    bool translucent = false;

    void Describe(Record& record)
    {
        record("color", color)("emission", emission)("unlit", unlit)("translucent", translucent);
    }
};

Color ParseColor(std::string_view text)
{
    // The length alone tells whether there is an alpha. Eight hex digits just fit the 32 bits of
    // `digits`, and a stray character stops the parse before `end`.
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool fits = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    if (!fits || std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        throw Failure("not a colour: " + std::string(text));
    // `#FF800080` gives the colour FF8000 and the alpha 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255) : Color::Hex(digits);
}

} // namespace

Material::Material(std::string_view address, const std::string& json) : name(AssetName(address))
{
    std::string error;
    const auto file = FromJson<MaterialFile>(json, &error);
    if (!file)
        throw Failure(error);
    // Unlike in the constructor from a colour, an alpha below 1 does not make this material
    // translucent; the file's own flag decides.
    color = ParseColor(file->color);
    emission = file->emission;
    unlit = file->unlit;
    translucent = file->translucent;
}

MaterialPtr LoadMaterial(std::string_view address)
{
    return LoadAsset<Material>(address);
}

MaterialPtr MakeMaterial(Color color)
{
    return std::make_shared<Material>(color);
}

} // namespace engine
