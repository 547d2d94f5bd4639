/*
 * Shows the remaining price when coins can buy the construction now, and otherwise, or for a null
 * model, switches its own object off.
 */
#include "park/constructions/ConstructionPriceBoardPresenter.h"

#include "park/constructions/ConstructionManager.h"

void ZOKA::KRGame::PlayRoom::ConstructionPriceBoardPresenter::RefreshModel(ConstructionItemModel* model)
{
    // The status comes last because asking for it can unlock the construction.
    const bool forSale = model && model->Catalogue().UnlockType == ::KRGame::CurrencyType::Coin &&
                         Constructions().GetSingleConstructionStatus(*model) == ConstructionStatus::TriggerEnabled;
    if (forSale)
        board->ShowPrice(board->coinSprite, model->PriceLeft());
    else
        Self().SetActive(false);
}
