#pragma once

#include "economy/effects/DinoPrizeDialog.h"

/// Presents a dinosaur from an egg or a research bench. It joins the roster when it is claimed; until then a save holds
/// it as promised.
class NewDinoDialog : public DinoPrizeDialog {
public:
    NewDinoDialog& SetInfo(const KRGame::DinoMetadataModel& species);
    /// `action` runs once, when it closes.
    NewDinoDialog& OnDismiss(engine::Action action);
    void Show() override;
    void Dismiss() override;

private:
    void OnPrizeReplaced(const KRGame::DinoMetadataModel& species) override;
    /// Null when it has been taken already.
    const KRGame::DinoMetadataModel* TakePrize();
    void Claim();

    const KRGame::DinoMetadataModel* unclaimed = nullptr;
    bool canMultiply = false;
    engine::Action onDismiss;
};
