#pragma once

#include "dinos/roster/DinoModel.h"
#include "engine/ui/Ui.h"

class DinoNestedDialog;
class NestPresenter;

/// The nest dialog's list: those who could move in, then those who live there, then the free places.
class DinoNestedCellViewPresenter : public engine::Component, public engine::ui::RecyclingList::Delegate {
public:
    static constexpr float CELL_HIGHT = 110;
    static constexpr float HEADER_HIGHT = 60;

    engine::Ref<DinoNestedDialog> dialog;
    engine::Ref<engine::ui::RecyclingList> scroller;
    /// Holds the two groups' backgrounds, and scrolls with the rows.
    engine::Ref<engine::ui::LayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::ui::Rect> bgSedentaryOrganisms;
    engine::Ref<engine::ui::Rect> bgSettledCreatures;
    engine::Ref<NestPresenter> nestPresenter;

    void UpdateScroller();
    float GetHeight() const;
    void OnSettleButtonClicked(const KRGame::DinoPtr& dino, const std::string& nestID);
    static void SortDinosByRarityAndLevel(KRGame::DinoList& dinos);

    int GetNumberOfCells() override { return unNestedDinoModelsCount + nestedDinoModelsCount; }
    float GetCellViewSize(int index) override;
    engine::Component& GetCellView(engine::ui::RecyclingList& list, int index) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetScrolling(bool scrolling);
    bool OffersMerging() const;

    /// The rows after these are free places.
    KRGame::DinoList dinoModels;
    int unNestedDinoModelsCount = 0;
    /// With the free places.
    int nestedDinoModelsCount = 0;
    bool isScrolling = false;
};
