#pragma once

#include "core/kit/Style.h"

namespace kit {

/// A row of buttons of which one is lit; at first the first.
class TabBar : public engine::Component {
public:
    /// A tab's index, when it is tapped.
    engine::Event<int> onSelected;

    ui::Button& AddTab(std::string_view name, const Words& words, std::string_view icon = "");
    int Selected() const { return selected; }
    /// Lights a tab without raising `onSelected`.
    void Select(int index);

private:
    std::vector<engine::Ref<ui::Button>> tabs;
    int selected = 0;
};

/// About 80 high.
TabBar& Tabs(Parent parent, std::string_view name, const Place& place);

} // namespace kit
