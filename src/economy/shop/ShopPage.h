#pragma once

#include "engine/scene/Object.h"

/// One page of the shop. Its template's address is its class name.
class ShopPage : public engine::Component {
public:
    void Init()
    {
        isShowing = false;
        Self().SetActive(false);
    }

    void NeedShow(bool needShow)
    {
        if (std::exchange(isShowing, needShow) == needShow)
            return;
        Self().SetActive(needShow);
        needShow ? OnShown() : OnHidden();
    }

    /// For a gallery, when the shop closes.
    virtual void DestroyAllCells() {}

    /// Something was put on, so the shop should close.
    engine::Event<> OnUseButtonClicked;

protected:
    virtual void OnShown() = 0;
    virtual void OnHidden() {}

    bool isShowing = false;
};
