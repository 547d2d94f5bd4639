/*
 * Links a costume house's two triggers to its billboard and dialog. The info trigger shows and
 * hides the billboard, while the interaction trigger opens and closes the shared CosplayDialog.
 * The handlers run the base class's version first. Since the dialog forgets its area when it is
 * dismissed, the house hands the area over again each time it opens it.
 */
#include "playscreen/costume/CosplayBuildingPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/billboards/RevenueBillBord.h"
#include "playscreen/costume/CosplayDialog.h"
#include "playscreen/player/CharacterManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

bool IsOutOfCostume()
{
    return Hub().CharacterManager().CurrentCharacterStatus() == CharacterManager::CharacterStatus::Normal;
}

const engine::Template COSPLAY_BILLBOARD(CosplayBillboardPresenter::ADDRESS, [](engine::Object& root) {
    auto& presenter = root.Add<CosplayBillboardPresenter>();
    presenter.billBord = RevenueBillBord::Build(root, false);
    // Hangs on the billboard's canvasGroup, so Build has to come first.
    presenter.cosplayAvailable =
        kit::Icon(presenter.billBord->canvasGroup, "Available", kit::Top(0, -92, 100, 100), "Costume").Self();
});

} // namespace

void CosplayBuildingPresenter::OnInfoTriggerEntered()
{
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!billboardPresenter)
        return;
    billboardPresenter->cosplayAvailable->SetActive(IsOutOfCostume());
    billboardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->Catalogue().DisplayKey).Show();
}

void CosplayBuildingPresenter::OnInfoTriggerExited()
{
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    if (billboardPresenter)
        billboardPresenter->billBord->Dismiss();
}

void CosplayBuildingPresenter::OnInteractionTriggerEntered()
{
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (!IsDisplaying() || !IsOutOfCostume())
        return;
    CosplayDialog& dialog = Dialogs().GetCosplayDialog();
    // Needed before Show, which picks sprites and counts by the area.
    dialog.SetGroundPartType(currentGroundPartType);
    dialog.Show();
}

bool CosplayBuildingPresenter::ShowsRingDialog() const
{
    // CosplayDialogLoaded is asked first, so that this query does not call GetCosplayDialog for a
    // dialog that is not loaded.
    return Dialogs().CosplayDialogLoaded() && Dialogs().GetCosplayDialog().IsShowing();
}

void CosplayBuildingPresenter::OnInteractionTriggerExited()
{
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    // While a costume has time left the dialog stays, which keeps its countdown and finish button
    // in reach.
    if (!IsDisplaying() || CosplayDialog::IsCosplay())
        return;
    Dialogs().GetCosplayDialog().Dismiss();
    Tracker::Send(Tracker::Category::MINI_GAME, "cosplay", "exit");
}
