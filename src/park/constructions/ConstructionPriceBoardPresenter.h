#pragma once

#include "park/constructions/ConstructionItemModel.h"
#include "park/ground/PriceBoardPresenter.h"

namespace ZOKA::KRGame::PlayRoom {

/// Shows what is left to pay for a construction, while coins can buy it.
class ConstructionPriceBoardPresenter : public engine::Component {
public:
    /// The sign, on the same object.
    engine::Ref<::PriceBoardPresenter> board;

    void RefreshModel(ConstructionItemModel* model);
};

} // namespace ZOKA::KRGame::PlayRoom
