/*
 * Turns the avatar's visits to the building into a billboard and a dialog. The info zone brings up
 * the board and the interaction zone the dialog, each only while the construction is displaying;
 * leaving the zone dismisses it.
 */
#include "park/management/ManagementCenterPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "economy/billboards/RevenueBillBord.h"
#include "park/management/ManagementCenterDialog.h"
#include "park/management/ManagementCenterManager.h"

void ManagementCenterPresenter::OnInfoTriggerEntered()
{
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!IsDisplaying() || !billboardPresenter)
        return;
    // Worked out on entry, from the diamonds held at that moment; a later change shows at the next
    // entry.
    billboardPresenter->upgradeable->SetActive(KRGame::Hub().ManagementCenterManager().HasUpdateEnableItem());
    billboardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->Catalogue().DisplayKey).Show();
}

void ManagementCenterPresenter::OnInfoTriggerExited()
{
    if (billboardPresenter && billboardPresenter->billBord)
        billboardPresenter->billBord->Dismiss();
}

void ManagementCenterPresenter::OnInteractionTriggerEntered()
{
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (IsDisplaying())
        Dialogs().GetManagementCenterDialog().Show();
}

bool ManagementCenterPresenter::ShowsRingDialog() const
{
    // The loaded test comes first, so a dialog that is not loaded counts as not showing and is not
    // asked for.
    return Dialogs().ManagementCenterDialogLoaded() && Dialogs().GetManagementCenterDialog().IsShowing();
}

void ManagementCenterPresenter::OnInteractionTriggerExited()
{
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (IsDisplaying())
        Dialogs().GetManagementCenterDialog().Dismiss();
}
