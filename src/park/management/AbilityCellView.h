#pragma once

#include "park/management/AbilityRowCellView.h"

/// A cell of the management centre's list.
class AbilityCellView : public engine::Component {
public:
    static constexpr int ROWS = 3;

    std::array<engine::Ref<AbilityRowCellView>, ROWS> abilityRowCellViews;
    std::string cellIdentifier;

    /// Rows beyond the last model are hidden.
    void SetData(const std::vector<KRGame::ManagementCenterModel*>& models, std::size_t startIndex)
    {
        for (std::size_t index = startIndex; const auto& row : abilityRowCellViews) {
            row->Self().SetActive(index < models.size());
            if (index < models.size())
                row->SetData(*models[index]);
            ++index;
        }
    }
};
