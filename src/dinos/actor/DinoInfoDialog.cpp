/*
 * Shows one dinosaur or one fossil, with buttons for what the player can do about it. SetDinoModel
 * and SetFossilModel both begin by hiding the offers, then set the picture and title and switch on
 * the buttons that apply. Offer gives a button its action as it appears, and an action that leads
 * elsewhere also closes this dialog and the dinosaur map. BuildDialog creates the widgets and
 * fills in the fields that these methods use.
 */
#include "dinos/actor/DinoInfoDialog.h"

#include "core/Tags.h"
#include "core/catalogues/SpriteManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "dinos/actor/DinoLevelIconPresenter.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/riding/DinoMountManager.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "economy/shop/IAPDialog.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/navigation/ArrowNavigationPointPresenter.h"
#include "services/analytics/Tracker.h"

namespace {

using KRGame::Hub;
using KRGame::Nests;

constexpr engine::Color NOT_OWNED_TINT{0.5f, 0.5f, 0.5f, 1};

// Looks through the tagged objects for the point that belongs to this nest: the id "n7" would need
// a point named "anp_n7". A tagged object without the component is passed over.
bool HasGuidePoint(const std::string& nestID)
{
    return std::ranges::any_of(engine::FindAllWithTag(Tags::ArrowNavigationPoint), [&](const engine::Object* object) {
        const auto* point = object->Get<ArrowNavigationPointPresenter>();
        return point && point->navigationPointID == "anp_" + nestID;
    });
}

// Either an unlocked nest already goes with this type, or an unlocked empty one is not dedicated.
bool HasSharedNestFor(const KRGame::DinoMetadataModel& species)
{
    return Nests().UnlockedNestForDinoType(species.type) ||
           std::ranges::any_of(Nests().UnlockedEmptyNests(),
                               [](const auto* nest) { return !nest->metadataModel.dedicated; });
}

void ReportGuiding(std::string_view label)
{
    Tracker::Send(Tracker::Category::DIALOG, "backpack", label);
}

} // namespace

void DinoInfoDialog::OnCreate()
{
    BaseDialog::OnCreate();
    HideOffers();
}

void DinoInfoDialog::HideOffers()
{
    noSuitableNest->SetActive(false);
    for (const auto& button : {goHomeButton, settleButton, goToCloneButton, ridingButton})
        button->Self().SetActive(false);
}

// A dinosaur that is not owned gets unlockBg, no light behind it and a grey tint.
void DinoInfoDialog::ShowPicture(engine::SpritePtr picture, bool isOwned)
{
    bgImage->SetSprite(isOwned ? normalBg : unlockBg);
    bglight->SetActive(isOwned);
    dinoIcon->SetSprite(std::move(picture));
    dinoIcon->SetTint(isOwned ? engine::WHITE : NOT_OWNED_TINT);
}

void DinoInfoDialog::Offer(engine::ui::Button& button, engine::Action action)
{
    button.Self().SetActive(true);
    // Cleared first, so that a button offered again for another model does not keep its earlier
    // action.
    button.onClick.Clear();
    OnTap(button, std::move(action));
}

DinoInfoDialog& DinoInfoDialog::SetDinoModel(const KRGame::DinoPtr& dino)
{
    const auto& species = *dino->metadata;
    HideOffers();
    ShowPicture(SpriteManager::Instance().GetDinoHoleBodyIcon(species.path), dino->unlocked);
    // Switched on again here because SetFossilModel hides it.
    levelIcon->Self().SetActive(true);
    levelIcon->SetLevel(dino->Level);
    OfferTheWay(dino);
    SetTitle(species.DisplayName());
    // Riding is offered beside the way to a nest, not instead of it. The path is copied into the
    // lambda, which runs long after this call.
    if (dino->unlocked)
        Offer(*ridingButton, [this, path = species.path] { Ride(path); });
    return *this;
}

void DinoInfoDialog::OfferTheWay(const KRGame::DinoPtr& dino)
{
    // The dinosaur is captured by value because the tap comes after this method has returned.
    // HaveNest is asked again at that moment, so the report follows the state at the tap.
    const auto guide = [this, dino] {
        DismissWithCollection();
        ArrowNavigationHelper::NavDino(*dino);
        ReportGuiding(dino->HaveNest() ? "nav_settled_dino" : "nav_unsettle_dino");
    };
    const auto& species = *dino->metadata;
    // The order decides. A dinosaur with a nest can be visited; a locked one without a nest gets
    // no offer. An unlocked one without a nest can settle if its species names no nest and a
    // shared one is free, or if the named nest has a guide point. Failing that, the note appears
    // only for a species that names no nest.
    if (dino->HaveNest())
        Offer(*goHomeButton, guide);
    else if (!dino->unlocked)
        return;
    else if (species.nestID.empty() ? HasSharedNestFor(species) : HasGuidePoint(species.nestID))
        Offer(*settleButton, guide);
    else
        noSuitableNest->SetActive(species.nestID.empty());
}

DinoInfoDialog& DinoInfoDialog::SetFossilModel(const KRGame::FossilMetaModel& fossil)
{
    HideOffers();
    // A fossil is shown as owned, with the bright background and no tint.
    ShowPicture(engine::FindAsset<engine::Sprite>("Icon_" + fossil.Icon), true);
    levelIcon->Self().SetActive(false);
    Offer(*goToCloneButton, [this] {
        DismissWithCollection();
        ArrowNavigationHelper::GuideToResearchCenter();
        ReportGuiding("nav_fossil");
    });
    SetTitle(I18N::Text("fossil"));
    return *this;
}

void DinoInfoDialog::Ride(const std::string& path)
{
    const auto* mount = Hub().DinoMountManager().DinoMountModels().Find(path);
    // With no mount for this path nothing happens, and the dialog stays open.
    if (!mount)
        return;
    if (mount->IsUnlocked) {
        DinoMountPresenter::OfAvatar().RideMount(*mount);
    } else {
        // A mount that is still locked leads to the shop instead, opened at the mounts and then
        // scrolled to this one.
        auto& shop = Dialogs().GetIAPDialog();
        shop.Show(IAPDialog::PageType::DinoMount);
        shop.ScrollToDinoCell(path);
    }
    DismissWithCollection();
}

void DinoInfoDialog::DismissWithCollection()
{
    Dismiss();
    // The map dialog is asked for only once it is loaded, so closing this one works without it.
    if (Dialogs().DinoMapDialogDoaded())
        Dialogs().GetDinoMapDialog().Dismiss();
}

namespace {

void BuildDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<DinoInfoDialog>();
    auto& body = CardFrame(root, {}, {620, 700}).AttachTo(dialog);

    dialog.bgImage = Panel(body, "Showcase", TopBand(0, 460), Surface::Green);
    dialog.normalBg = SpriteOf(Surface::Green);
    // Despite its name, this is the background ShowPicture uses for a dinosaur that is not owned.
    dialog.unlockBg = SpriteOf(Surface::Muted);
    dialog.bglight = LightBurst(dialog.bgImage, Sized(440, 440), engine::WHITE).Self();
    dialog.dinoIcon = Icon(dialog.bgImage, "DinoIcon", Sized(380, 380));
    dialog.levelIcon = AddLevelIcon(dialog.bgImage, TopLeft(16, 16, 88, 88));

    // The note and the four buttons share this row. At most two are active after a model is set:
    // riding, and either a way to a nest or the note.
    auto& offers = Row(body, "Offers", BottomBand(0, 104));
    dialog.noSuitableNest = Label(offers, "NoSuitableNest", Flexible(104), Key("dino_no_nest"), NOTE).Self();
    dialog.goHomeButton = Button(offers, "GoHomeButton", Flexible(104), Tone::Confirm, Key("dino_visit"), "Navigate");
    dialog.settleButton = Button(offers, "SettleButton", Flexible(104), Tone::Confirm, Key("dino_settle"), "Nest");
    dialog.goToCloneButton =
        Button(offers, "GoToCloneButton", Flexible(104), Tone::Confirm, Key("dino_to_research"), "Research");
    dialog.ridingButton = Button(offers, "RidingButton", Flexible(104), Tone::Diamond, Key("dino_ride"), "Ride");
}

const engine::Template DIALOG("DinoInfoDialog", BuildDialog);

} // namespace
