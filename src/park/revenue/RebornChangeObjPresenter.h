#pragma once

#include "engine/scene/Object.h"

namespace PlayRoom::Constructions {

/// On a model whose parts come in variants: shows the first variant of each.
class RebornChangeObjPresenter : public engine::Component {
public:
    using Variants = std::vector<engine::Ref<engine::Object>>;

    Variants changeList1;
    Variants changeList2;
    Variants changeList3;
    Variants changeList4;
    Variants changeList5;

private:
    void OnStart() override
    {
        for (const Variants* variants : {&changeList1, &changeList2, &changeList3, &changeList4, &changeList5}) {
            for (const auto& variant : *variants)
                variant->SetActive(&variant == &variants->front());
        }
    }
};

} // namespace PlayRoom::Constructions
