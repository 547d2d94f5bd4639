/*
 * Builds the costume dialog's widget tree and hands the parts to CosplayDialog. AddOffer makes a
 * tile with what both costumes share, and BuildCosplayDialog adds what sets them apart. Texts that
 * are empty here are filled in by the dialog at run time.
 */
#include "core/kit/Kit.h"
#include "playscreen/costume/CosplayDialog.h"

using namespace kit;

namespace {

// References into the widget tree, used to wire up the dialog while it is being built.
struct CostumeOffer {
    ui::Image& tile;
    ui::Image& timeLeft;
    ui::Button& button;
};

CostumeOffer AddOffer(Parent row, const std::string& name, std::string_view titleKey, Surface surface)
{
    auto& tile = Panel(row, name + "Group", Sized(300, 250), surface);
    Label(tile, "Title", TopBand(10, 44, 12), Key(titleKey));
    auto& ring = Ring(tile, "TimeLeft", At(0, -16, 190, 190), Palette::CONFIRM);
    // A button of 150 centred in a ring of 190 leaves a rim 20 wide for the countdown. Its picture
    // is area 1's until ChangePart sets another.
    return {tile, ring, IconButton(tile, name + "Button", At(0, -16, 150, 150), "Costume1" + name)};
}

void BuildCosplayDialog(engine::Object& root)
{
    auto& dialog = root.Add<CosplayDialog>();
    auto& body = SheetFrame(root, Key("cosplay_title"), 360).AttachTo(dialog);
    auto& row = Row(body, "Offers", Fill(), 28);
    const Place cornerMark = BottomRight(10, 16, 84, 44);

    const CostumeOffer normal = AddOffer(row, "Normal", "cosplay_normal", Surface::Tile);
    dialog.normalGroup = normal.tile.Self();
    dialog.normalProgressBar = normal.timeLeft;
    dialog.normalButton = normal.button;
    // Fetched before the Disabled icon joins the button, so the search cannot return that icon.
    dialog.normalButtonImage = normal.button.Self().GetInChildren<ui::Image>();
    dialog.disableImage = Icon(normal.button, "Disabled", Fill());
    dialog.coolDownText = Label(normal.button, "CoolDown", At(0, 0, 180, 48), "", OUTLINED);
    dialog.timeLimitText = Label(normal.tile, "TimeLimit", cornerMark, "", OUTLINED.Sized(28));

    const CostumeOffer senior = AddOffer(row, "Senior", "cosplay_senior", Surface::Gold);
    dialog.seniorGroup = senior.tile.Self();
    dialog.seniorProgressBar = senior.timeLeft;
    dialog.SeniorButton = senior.button;
    dialog.seniorButtonImage = senior.button.Self().GetInChildren<ui::Image>();
    // Can share its corner with the ad icon, as the two are not shown together.
    dialog.freeCountText = Label(senior.tile, "FreeCount", cornerMark, "", OUTLINED.Sized(28));
    dialog.adIcon = Capsule(senior.tile, "AdIcon", BottomRight(14, 18, 76, 52), Palette::VIDEO).Self();
    Icon(dialog.adIcon, "Picture", Sized(42, 42), VIDEO_ICON);

    // Sits in the same row as the tiles, beside the one that Start leaves visible.
    dialog.finishButton = Button(row, "FinishButton", Sized(280, 100), Tone::Refusal, Key("cosplay_finish"));
}

const engine::Template COSPLAY_DIALOG("CosplayDialog", BuildCosplayDialog);

} // namespace
