/*
 * Keeps rectangles sized and lined up. Layouts are listed while enabled, and an update runs those
 * that are invalid or whose children have changed, pass after pass, until a pass finds nothing to
 * do or the limit is reached. A group first measures its lines, then resizes itself if it fits its
 * content, and only then places the members, since their positions depend on its final size.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Single.h"

#include <numeric>

namespace engine::ui {
namespace {

/// A change travels one level of nesting in each pass.
constexpr int MOST_PASSES = 16;

// Plain pointers that own nothing: a layout is in here from `OnEnable` to `OnDisable`.
struct ActiveLayouts {
    std::vector<Layout*> all;
};

/// Shares counted from the top left, the way that children are lined up.
Vec2 FromTopLeft(Vec2 share)
{
    return {share.x, 1 - share.y};
}

} // namespace

void Layout::InvalidateOn(const Object& object)
{
    for (Layout* layout : object.GetAll<Layout>())
        layout->Invalidate();
}

void Layout::OnEnable()
{
    Single<ActiveLayouts>().all.push_back(this);
    Invalidate();
}

void Layout::OnDisable()
{
    if (auto* layouts = FindSingle<ActiveLayouts>())
        std::erase(layouts->all, this);
}

void UpdateLayout()
{
    bool changed = true;
    for (int pass = 0; changed && pass < MOST_PASSES; ++pass) {
        changed = false;
        for (Layout* layout : Single<ActiveLayouts>().all) {
            const auto children = layout->Self().Children();
            // Comparing the children catches those added, removed or reordered without a call to
            // `Invalidate`.
            if (layout->valid && std::ranges::equal(children, layout->arranged))
                continue;
            Guarded([&] { layout->Arrange(); });
            layout->arranged.assign(children.begin(), children.end());
            // Set after `Arrange`, so that an invalidation of this layout by its own resizing does
            // not run it again. The change calls for another pass, as layouts earlier in the list
            // may have become invalid.
            layout->valid = changed = true;
        }
    }
}

LayoutGroup& LayoutGroup::SetSpacing(float value)
{
    return Change(spacing, value);
}

LayoutGroup& LayoutGroup::SetPadding(Insets value)
{
    return Change(padding, value);
}

LayoutGroup& LayoutGroup::SetAlignment(Vec2 value)
{
    return Change(alignment, value);
}

LayoutGroup& LayoutGroup::SetStretchesChildren(bool value)
{
    return Change(stretchesChildren, value);
}

LayoutGroup& LayoutGroup::SetFitsContent(bool value)
{
    return Change(fitsContent, value);
}

LayoutGroup& LayoutGroup::SetLanes(int count)
{
    // `LineLengths` divides by this number, so it must not fall below 1.
    return Change(lanes, std::max(count, 1));
}

// A child that is switched off stays among the children, so the comparison in `UpdateLayout` does
// not notice; it takes an `Invalidate` to close the gap.
std::vector<Rect*> LayoutGroup::Members() const
{
    std::vector<Rect*> members;
    for (const Object* child : Self().Children()) {
        if (Rect* rect = child->Get<Rect>(); rect && child->IsActiveSelf() && !rect->IgnoresLayout())
            members.push_back(rect);
    }
    return members;
}

std::vector<float> LayoutGroup::LineLengths(std::span<Rect* const> members) const
{
    // Rounded up: 7 members in 3 lanes make 3 lines, and none make no line. Each line thus has at
    // least one member, which `PlaceLine` relies on.
    std::vector<float> lengths((members.size() + lanes - 1) / lanes);
    for (std::size_t i = 0; i < members.size(); ++i)
        lengths[i / lanes] = std::max(lengths[i / lanes], members[i]->Size()[Along()]);
    // Flexible members share out spare room only in a single lane of a given size; a group that
    // fits its content has none to spare.
    if (lanes > 1 || fitsContent)
        return lengths;

    // One spacing is added because each member takes one off, though there is one gap fewer. With
    // 300 units, spacing 10, a fixed 100 and weights 1 and 2, 180 is left, shared as 60 and 120.
    float left = (GetRect().Size() - padding.Total())[Along()] + spacing;
    float weights = 0;
    for (const Rect* member : members) {
        left -= spacing + (member->Flexibility() > 0 ? 0 : member->Size()[Along()]);
        weights += member->Flexibility();
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->Flexibility() > 0)
            lengths[i] = std::max(left, 0.0f) * members[i]->Flexibility() / weights;
        // What a capped text gives up is not shared out again; it counts as free room for the
        // alignment in `Arrange`.
        if (const Text* text = members[i]->Self().Get<Text>(); text && text->HugsContent() && Along() == 0)
            lengths[i] = std::min(lengths[i], text->PreferredWidth());
    }
    return lengths;
}

void LayoutGroup::Arrange()
{
    const auto members = Members();
    const auto lengths = LineLengths(members);
    const float gaps = spacing * std::max(static_cast<float>(lengths.size()) - 1, 0.0f);
    const float total = std::accumulate(lengths.begin(), lengths.end(), gaps) + padding.Total()[Along()];
    if (fitsContent)
        direction == Direction::Horizontal ? GetRect().SetWidth(total) : GetRect().SetHeight(total);

    // Read after the resize above. With 60 units to spare, a centred group starts 30 in; if the
    // lines are too long, the negative start lets them stick out equally at both ends.
    float start = (GetRect().Size()[Along()] - total) * FromTopLeft(alignment)[Along()];
    for (std::size_t line = 0; line < lengths.size(); ++line) {
        const auto rest = std::span(members).subspan(line * lanes);
        PlaceLine(rest.first(std::min<std::size_t>(lanes, rest.size())), start, lengths[line]);
        start += lengths[line] + spacing;
    }
}

void LayoutGroup::PlaceLine(std::span<Rect* const> line, float start, float length)
{
    const int across = 1 - Along();
    const auto laneCount = static_cast<float>(lanes);
    const float room = (GetRect().Size() - padding.Total())[across] + spacing;
    // The pitch includes one gap, as does the room: 320 units with spacing 10 and 3 lanes give 330
    // / 3 = 110, so members are 100 wide. Without stretching, the first member sets the pitch for
    // its whole line.
    const float pitch = stretchesChildren ? room / laneCount : line.front()->Size()[across] + spacing;

    Vec2 corner(padding.left, padding.top);
    corner[Along()] += start;
    // Counts all lanes, even in a last line that is not full, so that its members stay in line
    // with those before.
    corner[across] += (room - pitch * laneCount) * FromTopLeft(alignment)[across];
    for (Rect* member : line) {
        Vec2 size = member->Size();
        if (member->Flexibility() > 0)
            size[Along()] = length;
        if (stretchesChildren)
            size[across] = pitch - spacing;
        // Positions refer to the pivot, and `corner` counts downwards while the rectangle's y goes
        // up: a corner at 40, a height of 20 and a centred pivot give -50.
        const Vec2 pivot = corner + size * FromTopLeft(member->Pivot());
        member->SetAnchor(Align::TOP_LEFT).SetSize(size).SetAnchoredPosition({pivot.x, -pivot.y});
        corner[across] += pitch;
    }
}

// Changes only the side that its direction names: with a limit of 200, a text 260 wide gets a
// rectangle 200 wide.
void TextFitter::Arrange()
{
    const Text& text = Self().Require<Text>();
    if (direction == Direction::Horizontal)
        GetRect().SetWidth(std::min(text.PreferredWidth(), limit));
    else
        GetRect().SetHeight(std::min(text.PreferredHeight(), limit));
}

} // namespace engine::ui
