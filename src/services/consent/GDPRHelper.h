#pragma once

#include "engine/time/Time.h"

#include <functional>

class GDPRDialog;

/// Asks for data-protection consent, once per install.
class GDPRHelper {
public:
    /// `dismissAction` gets the answer, but only in the run that asks.
    static void TryShowGDPRDialog(engine::Seconds delaySeconds, std::function<void(bool)> dismissAction);
    /// Only a platform with a tracking permission of its own would say no.
    static bool ShouldShowGDPRDialog();
    static GDPRDialog& CreateGDPRDialog();

    /// Whether this run's consent step is over.
    static bool IsDialogDismiss();
    static bool IsGDPRDialogShown();
    static bool HasUserConsent();
    static void SetHasUserConsent(bool consent);
    /// Ends the consent step, for this run and for good.
    static void MarkAnswered();
};
