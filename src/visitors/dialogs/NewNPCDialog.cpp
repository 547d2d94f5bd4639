/*
 * Lays out the dialog as a template and fills it for one kind of visitor at a time. The builder
 * stores the three widgets that SetInfo writes to, so SetInfo needs a dialog built by this
 * template. It returns the dialog, so that a caller can go straight on to Show, which also reports
 * the showing.
 */
#include "visitors/dialogs/NewNPCDialog.h"

#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "services/analytics/Tracker.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/dialogs/VisitorPurchase.h"

using namespace KRGame;

namespace {

constexpr auto EVENT_NAME = "dialog_single_npc";

void BuildNewNPCDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<NewNPCDialog>();
    auto& body = CardFrame(root, "", {620, 800}).AttachTo(dialog);
    Label(body, "Announcement", TopBand(0, 76), Key("new_visitor"), BODY.Sized(30));
    auto& well = Panel(body, "Showcase", TopBand(84, 400), Surface::Blue);
    LightBurst(well, Sized(390, 390), engine::WHITE);
    dialog.npcContainer = ModelStand(well, "Stand", Fill(30), 3.1f);
    dialog.bonusText = Label(body, "Bonus", TopBand(496, 70), "", HEADING.Colored(Palette::GAIN));
    dialog.unlockButton = Button(body, "UnlockButton", Bottom(0, 0, 400, 110), Tone::Confirm, "", "Coin");
}

const engine::Template NEW_NPC_DIALOG("NewNPCDialog", BuildNewNPCDialog);

} // namespace

NewNPCDialog& NewNPCDialog::SetInfo(const NPCMetaData& type)
{
    SetTitle(I18N::OptionalText(type.DesciptionKey).value_or(""));
    bonusText->SetText(BonusLineOf(type));
    // The callback runs only after a successful purchase, so a refused one leaves the dialog open.
    OfferVisitorKind(*unlockButton, type, EVENT_NAME, [this] { Dismiss(); });
    // The figure of an earlier SetInfo has to go first, or two would share the stand.
    engine::DestroyChildren(*npcContainer);
    NPCPresenter::AddFigure(*npcContainer, type);
    return *this;
}

void NewNPCDialog::Show()
{
    BaseDialog::Show();
    Tracker::Send(Tracker::Category::NEW_NPC, EVENT_NAME, "show");
}
