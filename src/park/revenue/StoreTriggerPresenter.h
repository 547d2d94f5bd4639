#pragma once

#include "economy/shop/IAPDialog.h"

namespace PlayRoom::Constructions {

/// A zone in a store building's model, three levels below the construction's root. It opens the shop.
class StoreTriggerPresenter : public engine::Component {
public:
    /// The zone with its mark on the ground and this presenter.
    static constexpr std::string_view ADDRESS = "Prefabs/Constructions/Objects/StoreTrigger";

    IAPDialog::PageType triggerPageType{};

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace PlayRoom::Constructions
