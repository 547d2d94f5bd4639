/*
 * Decides whether to ask for consent, and keeps the answer and the fact of asking in two prefs. A
 * separate flag, held for the run only, tells others when the consent step is over.
 */
#include "services/consent/GDPRHelper.h"

#include "core/helpers/BaseUtilities.h"
#include "services/consent/GDPRDialog.h"

namespace {

constexpr auto CONSENT_KEY = "GDPRHasUserConsent";
constexpr auto SHOWN_KEY = "IsGDPRDialogShown";

struct ConsentStep {
    bool isOver = false;
};

} // namespace

void GDPRHelper::TryShowGDPRDialog(engine::Seconds delaySeconds, std::function<void(bool)> dismissAction)
{
    // Reads the stored answer when it is called, so the consent has to be saved first.
    const auto tellAnswer = [dismissAction = std::move(dismissAction)] {
        if (dismissAction)
            dismissAction(HasUserConsent());
    };
    if (!ShouldShowGDPRDialog()) {
        // Where no dialog is due, consent is reset to false on each run and the caller is told so.
        SetHasUserConsent(false);
        engine::Single<ConsentStep>().isOver = true;
        tellAnswer();
    } else if (IsGDPRDialogShown()) {
        // The earlier answer stands, and `dismissAction` is not called.
        MarkAnswered();
    } else {
        GDPRDialog& dialog = CreateGDPRDialog();
        dialog.dismissAction = [tellAnswer] {
            // Written before the caller is told, so IsGDPRDialogShown already holds inside its
            // action.
            engine::Prefs().SetInt(SHOWN_KEY, 1);
            tellAnswer();
        };
        if (delaySeconds > 0s)
            dialog.ShowDelay(delaySeconds);
        else
            dialog.Show();
    }
}

bool GDPRHelper::ShouldShowGDPRDialog()
{
    return ZOKA::Utility::BaseUtilities::IsATTrackingAuthorized();
}

GDPRDialog& GDPRHelper::CreateGDPRDialog()
{
    return engine::Instantiate(GDPRDialog::ADDRESS).Require<GDPRDialog>();
}

bool GDPRHelper::IsDialogDismiss()
{
    return engine::Single<ConsentStep>().isOver;
}

bool GDPRHelper::IsGDPRDialogShown()
{
    return engine::Prefs().GetInt(SHOWN_KEY) != 0;
}

bool GDPRHelper::HasUserConsent()
{
    return engine::Prefs().GetInt(CONSENT_KEY) != 0;
}

void GDPRHelper::SetHasUserConsent(bool consent)
{
    engine::Prefs().SetInt(CONSENT_KEY, consent ? 1 : 0);
}

void GDPRHelper::MarkAnswered()
{
    engine::Prefs().SetInt(SHOWN_KEY, 1);
    engine::Single<ConsentStep>().isOver = true;
}
