/*
 * Slides the panel up from below the screen and leads the player through the steps until an answer
 * is given. The answer is stored through GDPRHelper, then the dismiss action runs, and the dialog
 * destroys itself.
 */
#include "services/consent/GDPRDialog.h"

#include "core/helpers/BaseUtilities.h"
#include "services/consent/GDPRHelper.h"

namespace {

constexpr float HIDDEN_Y = -2080;
/// The share of the remaining way that the slide covers in a second.
constexpr float SLIDE_RATE = 13;
/// The slide only ever nears its end, so this close counts as there.
constexpr float SNAP_DISTANCE = 0.5f;

struct Captions {
    const char* decline;
    const char* agree;
};

// One pair per step, in the order of `UISteps`. On the last step the buttons trade roles, as
// OnAgree and OnDecline do.
constexpr std::array<Captions, 3> CAPTIONS{{
    {"Manage Data Settings", "Awesome!I Support that :)"},
    {"Next", "Awesome!I Support that :)"},
    {"I understand", "Let me fix my settings"},
}};

void SetCaption(engine::ui::Button& button, std::string_view caption)
{
    button.Self().GetInChildren<engine::ui::Text>()->SetText(caption);
}

} // namespace

void GDPRDialog::OnCreate()
{
    titleText->SetText(ZOKA::Utility::BaseUtilities::AppName());
    agreeButton->onClick.Add(*this, [this] { OnAgree(); });
    declineButton->onClick.Add(*this, [this] { OnDecline(); });
    UpdateStep(0);
}

void GDPRDialog::Show()
{
    panelRectTransform->SetAnchoredY(HIDDEN_Y);
    StartShow();
}

void GDPRDialog::ShowDelay(engine::Seconds seconds)
{
    // Moved away at once, so that the panel is not seen during the wait.
    panelRectTransform->SetAnchoredY(HIDDEN_Y);
    engine::After(*this, seconds, [this] { StartShow(); });
}

void GDPRDialog::OnUpdate()
{
    if (!showing)
        return;
    // At 60 frames a second a frame covers 13/60 of the way: from -2080 to about -1629, then on in
    // ever smaller moves.
    const float y = engine::Lerp(panelRectTransform->AnchoredPosition().y, 0, SLIDE_RATE * engine::DeltaTime());
    showing = y < -SNAP_DISTANCE;
    panelRectTransform->SetAnchoredY(showing ? y : 0);
}

void GDPRDialog::UpdateStep(int nextStep)
{
    if (nextStep < 0 || nextStep > LastStep())
        return;
    UISteps[step]->SetActive(false);
    step = nextStep;
    UISteps[step]->SetActive(true);
    // Steps beyond the third reuse the last captions.
    const Captions& captions = CAPTIONS[std::min<std::size_t>(step, CAPTIONS.size() - 1)];
    SetCaption(*declineButton, captions.decline);
    SetCaption(*agreeButton, captions.agree);
}

void GDPRDialog::OnAgree()
{
    // On the last step this button goes back one step instead of agreeing.
    if (step == LastStep())
        UpdateStep(step - 1);
    else
        Answer(true);
}

void GDPRDialog::OnDecline()
{
    if (step == LastStep())
        Answer(false);
    else
        UpdateStep(step + 1);
}

void GDPRDialog::Answer(bool consent)
{
    // Stored before Dismiss, whose action reads the answer back.
    GDPRHelper::SetHasUserConsent(consent);
    Dismiss();
}

void GDPRDialog::Dismiss()
{
    // Runs before MarkAnswered, so IsDialogDismiss turns true only after the caller has been told.
    if (dismissAction)
        dismissAction();
    GDPRHelper::MarkAnswered();
    Self().SetActive(false);
    engine::Destroy(&Self());
}
