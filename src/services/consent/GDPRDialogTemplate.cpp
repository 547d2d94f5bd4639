/*
 * Builds the consent dialog's objects and fills the references that GDPRDialog works with, then
 * ties the builder to the address that GDPRHelper instantiates.
 */
#include "core/kit/Kit.h"
#include "services/consent/GDPRDialog.h"

namespace {

/// Above the splash, below a tip.
constexpr int SORTING_ORDER = 150;

// The topic names the group and picks its texts: "why" uses consent_why_heading and
// consent_why_text.
engine::Object& AddStep(kit::Parent card, std::string_view topic, std::string_view icon)
{
    auto& step = kit::Group(card, topic, kit::Fill({40, 76, 40, 280}));
    kit::Icon(step, "Icon", kit::Top(0, 0, 170, 170), icon);
    kit::Label(step, "Heading", kit::TopBand(176, 60), kit::Key(fmt::format("consent_{}_heading", topic)),
               kit::HEADING);
    kit::Label(step, "Text", kit::Fill({0, 244, 0, 0}), kit::Key(fmt::format("consent_{}_text", topic)),
               kit::BODY.Aligned(kit::ui::Align::TOP));
    // Each step starts hidden; GDPRDialog::OnCreate shows the first.
    return step.Self().SetActive(false);
}

void BuildGDPRDialog(engine::Object& root)
{
    auto& dialog = root.Add<GDPRDialog>();
    auto& screen = kit::Screen(root, SORTING_ORDER);
    kit::Backdrop(screen);

    auto& card = kit::Card(screen, "Panel", kit::Sized(660, 790));
    dialog.panelRectTransform = kit::ui::RectOf(card.Self());
    dialog.titleText = kit::Ribbon(card, "Title", kit::Top(0, -44, 480, 96));
    // The order is the order of explanation and must match CAPTIONS in GDPRDialog.cpp, which is
    // indexed by the same step number.
    dialog.UISteps = {AddStep(card, "why", "Dino"), AddStep(card, "data", "Info"), AddStep(card, "decline", "Gift")};
    dialog.agreeButton = kit::Button(card, "AgreeButton", kit::BottomBand(152, 104, 40), kit::Tone::Confirm);
    dialog.declineButton = kit::Button(card, "DeclineButton", kit::BottomBand(40, 96, 40), kit::Tone::Plain);
}

const engine::Template GDPR_DIALOG(GDPRDialog::ADDRESS, BuildGDPRDialog);

} // namespace
