/*
 * Keeps the tabs in the order they were added and lights the selected one. A tap selects first and
 * then raises `onSelected`, so listeners already see the new index.
 */
#include "core/kit/TabBar.h"

#include "core/kit/Controls.h"
#include "core/kit/Groups.h"

namespace kit {

ui::Button& TabBar::AddTab(std::string_view name, const Words& words, std::string_view icon)
{
    auto& tab = Button(*this, name, Flexible(ui::RectOf(Self()).Height()), Tone::Plain, words, icon);
    tab.onClick.Add(*this, [this, index = static_cast<int>(tabs.size())] {
        Select(index);
        onSelected(index);
    });
    tabs.emplace_back(tab);
    // Tones the new tab too, which lights the first one added.
    Select(selected);
    return tab;
}

void TabBar::Select(int index)
{
    selected = index;
    for (int i = 0; i < std::ssize(tabs); ++i)
        SetTone(*tabs[i], i == selected ? Tone::Coin : Tone::Plain);
}

TabBar& Tabs(Parent parent, std::string_view name, const Place& place)
{
    return Row(parent, name, place, GAP / 2).Self().Add<TabBar>();
}

} // namespace kit
