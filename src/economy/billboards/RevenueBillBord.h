#pragma once

#include "economy/effects/CollectionAnimationPresenter.h"
#include "park/revenue/BaseBillBoard.h"

/// Shows what waits in a store, and drains when it is collected. A board that shows no money has no rows.
class RevenueBillBord : public BaseBillBoard {
public:
    // The rows. The second may be absent.
    engine::Ref<engine::ui::Rect> coinCapacity;
    engine::Ref<engine::ui::Rect> diamondCapacity;
    engine::Ref<engine::ui::Text> coinCapacityText;
    engine::Ref<engine::ui::Text> diamondCapacityText;
    engine::Ref<engine::ui::Slider> coinCapacitySlider;
    engine::Ref<engine::ui::Slider> diamondCapacitySlider;
    engine::Ref<engine::ui::LayoutGroup> layoutGroup;
    /// Its height follows the rows.
    engine::Ref<engine::ui::Rect> bgImage;
    /// Without one nothing flies, and a collection never completes.
    engine::Ref<CollectionAnimationPresenter> collectionAnimationPresenter;

    /// For a template: the child "Canvas" of `holder`, with a title and, if asked for, both rows.
    static RevenueBillBord& Build(engine::Object& holder, bool withRows = true);

    /// An empty store hides the board, by switching its parent off. A collection hides it once its coins are drained.
    RevenueBillBord& SetCoinCapacity(double cur, double max);
    RevenueBillBord& SetDiamondCapacity(double cur, double max);
    RevenueBillBord& SetCoinCapacityActive(bool active) { return SetRowActive(coinCapacity, active); }
    RevenueBillBord& SetDiamondCapacityActive(bool active) { return SetRowActive(diamondCapacity, active); }
    void RefreshHeight();

    void PlayDealGoodsAnim(engine::Action onSliderEmpty, engine::Action onCollectionCompleted);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    RevenueBillBord& SetRowActive(engine::ui::Rect* row, bool active);
    void FlyMoney(engine::Action onCompleted);

    double coinCount = 0;
    double diamondCount = 0;
    /// With one row.
    float originalHeight = 130;
};
