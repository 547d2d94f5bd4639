#pragma once

#include "economy/shop/IAPDialog.h"

namespace PlayRoom::Constructions {

/// A zone in a store building's model, three levels below the construction's root. It opens the shop.
class StoreTriggerPresenter : public engine::Component {
public:
    IAPDialog::PageType triggerPageType{};

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace PlayRoom::Constructions
