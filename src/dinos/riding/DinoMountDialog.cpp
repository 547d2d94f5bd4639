/*
 * Builds and runs the shop's page of mounts. The gallery reports which mount is in its middle, and
 * ShowOffersFor then offers to ride or to buy it. The key of that mount is kept in centred, which
 * Buy and Ride act on. Before the cells are loaded, the same field holds the key to scroll to once
 * they are.
 */
#include "dinos/riding/DinoMountDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/riding/DinoMountManager.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/player/CharacterManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

// Returns the manager's own collection by reference, so unlocking a mount through it changes the
// manager's data.
auto& Mounts()
{
    return Hub().DinoMountManager().DinoMountModels();
}

DinoMountPresenter& Rider()
{
    return *Hub().CharacterManager().CurrentNormalCharacterController()->dinoMountPresenter;
}

void BuildDinoMountDialog(engine::Object& root)
{
    using namespace kit;
    auto& page = root.Add<DinoMountDialog>();
    // As on the skin page: the stage takes the height that the window gives, the hint and the buttons keep to its foot.
    auto& stage = Panel(Put(root, Fill()), "Stage", Fill({0, 48, 0, 208}), Surface::Green);
    LightBurst(stage, At(0, 10, 620, 620), engine::WHITE);
    page.galleryPresenter = Group(stage, "Gallery", Fill({6, 20})).Self().Add<DinoMountGalleryPresenter>();
    page.indexText = Badge(stage, "Index", Top(0, 22, 150, 48), "", Palette::SEA);
    page.hintText = Label(root, "Hint", Bottom(0, 156, 660, 44), Key("mount_hint"), NOTE);
    page.hintText->Self().SetActive(false);

    // Both buttons share one place, as a mount is offered either for riding or for sale. They stay
    // hidden until the gallery has reported a mount.
    const Place place = Bottom(0, 28, 330, 116);
    page.useButton = Button(root, "RideMountButton", place, Tone::Confirm, Key("mount_ride"));
    page.diamondButton = Button(root, "BuyMountButton", place, Tone::Diamond, "", "Diamond");
    page.diamondButtonText = LabelOf(page.diamondButton);
    page.useButton->Self().SetActive(false);
    page.diamondButton->Self().SetActive(false);
}

const engine::Template DINO_MOUNT_DIALOG("DinoMountDialog", BuildDinoMountDialog);

} // namespace

void DinoMountDialog::OnCreate()
{
    galleryPresenter->OnCellsLoaded.Add(*this, [this] {
        hintText->Self().SetActive(galleryPresenter->ListedCount() < static_cast<int>(Mounts().size()));
        // Carries out the scroll that OnShown may have asked for before there were cells.
        ScrollToCell(centred);
        galleryPresenter->RefreshScale();
    });
    galleryPresenter->onScrollToCell = [this](const std::string& key) { ShowOffersFor(key); };
    diamondButton->onClick.Add(*this, [this] { Buy(); });
    useButton->onClick.Add(*this, [this] {
        GameHelper::PlayClickSoundAndVibration();
        Ride();
    });
}

void DinoMountDialog::OnShown()
{
    // Starts at the mount being ridden, or else at the first key of the collection, which must not
    // be empty.
    ScrollToCell(Rider().IsRiding() ? Rider().CurrentDinoID() : Mounts().begin()->first);
    Tracker::Send(Tracker::Category::DIALOG, "store", "dino_mount_page_open");
}

void DinoMountDialog::ScrollToCell(const std::string& key)
{
    if (galleryPresenter->IsCellsLoaded())
        galleryPresenter->ScrollToCell(key);
    else
        centred = key;
}

void DinoMountDialog::ShowOffersFor(const std::string& key)
{
    centred = key;
    const auto& mount = Mounts().at(key);
    // PlaceOf counts from 0, so the third of five listed mounts reads 3/5.
    indexText->SetText(fmt::format("{}/{}", galleryPresenter->PlaceOf(key) + 1, galleryPresenter->ListedCount()));
    // An unlocked mount that is already being ridden gets neither button.
    useButton->Self().SetActive(mount.IsUnlocked && Rider().CurrentDinoID() != key);
    diamondButton->Self().SetActive(!mount.IsUnlocked);
    diamondButtonText->SetText(std::to_string(mount.UnlockPrice));
}

void DinoMountDialog::Buy()
{
    auto& mount = Mounts().at(centred);
    const auto price = static_cast<double>(mount.UnlockPrice);
    if (!Hub().diamondManager().CanAffordOrComplain(price))
        return;
    GameHelper::PlayClickSoundAndVibration();
    Hub().diamondManager().ConsumeDiamond(price, "unlock_single_dino_mount");
    // Unlocked only after the diamonds are taken. The gallery does not report the mount again
    // after a purchase, so the lock mark and the buttons are brought up to date by hand here and
    // in Ride.
    mount.IsUnlocked = true;
    galleryPresenter->HideLockMark(centred);
    diamondButton->Self().SetActive(false);
    Ride();
    Tracker::Send(Tracker::Category::DIALOG, "store", "dino_mount_unlock", {}, {}, {{"dino_id", mount.Path}});
}

void DinoMountDialog::Ride()
{
    Rider().RideMount(Mounts().at(centred));
    useButton->Self().SetActive(false);
    OnUseButtonClicked();
}
