/*
 * Fills the rows and headings of the dinosaur list. The templates build empty tiles and a title,
 * and the SetData methods put the content in later, passing it from a row to its tiles. A tile
 * keeps its entry, which decides both how it looks and what a tap opens: a dinosaur, a refusal for
 * a locked one, or a fossil.
 */
#include "dinos/collection/DinoMapCellView.h"

#include "core/catalogues/SpriteManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/localization/I18N.h"
#include "dinos/actor/DinoInfoDialog.h"
#include "dinos/actor/DinoLevelIconPresenter.h"
#include "dinos/research/BackpackManager.h"
#include "services/analytics/Tracker.h"

using namespace kit;
using KRGame::GameHelper;

namespace {

constexpr engine::Color SILHOUETTE = engine::BLACK.WithAlpha(100.0f / 255);

void ReportTap(std::string_view label)
{
    Tracker::Send(Tracker::Category::DIALOG, "backpack", label);
}

DinoMapRowCellView& AddTile(Parent row, std::size_t index)
{
    constexpr float PITCH = 232;
    // Tile 1 sits in the middle, with tile 0 at -232 and tile 2 at 232. At 220 wide, that leaves a
    // gap of 12 between neighbours.
    auto& face = Panel(row, fmt::format("Tile{}", index), At((static_cast<float>(index) - 1) * PITCH, 0, 220, 294));
    auto& tile = face.Self().Add<DinoMapRowCellView>();
    tile.bgImage = face;
    tile.cellButton = Tappable(face);
    tile.icon = Icon(face, "Icon", At(0, 14, 200, 200));
    tile.nameText = Label(face, "Name", BottomBand(16, 44, 10), "", BODY.Sized(24));
    tile.countText = Label(face, "Count", TopRight(14, 10, 110, 48), "", OUTLINED.Right());
    tile.levelIcon = AddLevelIcon(face, TopLeft(10, 10, 56, 56));
    return tile;
}

void BuildRow(engine::Object& root)
{
    auto& row = root.Add<DinoMapCellView>();
    for (std::size_t i = 0; i < DinoMapCellView::numberOfCellsPerRow; ++i)
        row.dinoMapRowCellViews[i] = AddTile(root, i);
}

void BuildHead(engine::Object& root)
{
    root.Add<DinoMapHeadCellView>().title = Label(root, "Title", Fill({14, 10, 14, 0}), "", HEADING.Sized(32).Left());
}

const engine::Template ROW(DinoMapCellView::ADDRESS, BuildRow);
const engine::Template HEAD(DinoMapHeadCellView::ADDRESS, BuildHead);

} // namespace

void DinoMapRowCellView::OnCreate()
{
    // The entry is read at the tap, so a tile that has been given new data opens what it shows
    // now. Without a dinosaur the fossil is dereferenced, so one of the two must be set by then.
    cellButton->onClick.Add(*this, [this] { entry.dinoModel ? OpenDino() : OpenFossil(); });
}

void DinoMapRowCellView::SetData(const DinoMapEntry& shown)
{
    entry = shown;
    // A count of 0 hides the whole tile, which is how a row shows fewer entries than it has tiles.
    // The "X" label appears from 2 upwards.
    Self().SetActive(entry.count > 0);
    countText->SetText(fmt::format("X{}", entry.count)).Self().SetActive(entry.count > 1);
    if (entry.dinoModel)
        ShowDino();
    else if (entry.fossilModel)
        ShowFossil();
}

void DinoMapRowCellView::ShowDino()
{
    const auto& dino = *entry.dinoModel;
    // Green marks a dinosaur with a nest and the plain tile one without. A locked one is muted
    // whatever its nest, and also gets a dark silhouette, a "?" for its name and no level.
    const Surface owned = dino.HaveNest() ? Surface::Green : Surface::Tile;
    bgImage->SetSprite(SpriteOf(dino.unlocked ? owned : Surface::Muted));
    icon->SetSprite(SpriteManager::Instance().GetDinoHoleBodyIcon(dino.metadata->path));
    icon->SetTint(dino.unlocked ? engine::WHITE : SILHOUETTE);
    nameText->SetText(dino.unlocked ? dino.metadata->DisplayName() : "?");
    levelIcon->Self().SetActive(dino.unlocked);
    levelIcon->SetLevel(dino.Level);
}

void DinoMapRowCellView::ShowFossil()
{
    bgImage->SetSprite(SpriteOf(Surface::Tile));
    icon->SetSprite(engine::LoadSprite("Icon_" + entry.fossilModel->Icon));
    // The tint has to be set back, because the same tile may have shown a locked dinosaur's
    // silhouette before.
    icon->SetTint(engine::WHITE);
    nameText->SetText(I18N::Text("fossil"));
    levelIcon->Self().SetActive(false);
}

void DinoMapRowCellView::OpenDino()
{
    // A locked dinosaur is reported and answered with the error sound, but no dialog opens.
    if (!entry.dinoModel->unlocked) {
        ReportTap("cick_unowned_dino");
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    ReportTap(entry.dinoModel->HaveNest() ? "click_settled_dino" : "click_unsettle_dino");
    GameHelper::PlayClickSoundAndVibration();
    Dialogs().GetDinoInfoDialog().SetDinoModel(entry.dinoModel).Show();
}

void DinoMapRowCellView::OpenFossil()
{
    GameHelper::PlayClickSoundAndVibration();
    Dialogs().GetDinoInfoDialog().SetFossilModel(*entry.fossilModel).Show();
    ReportTap("click_fossil");
}

DinoMapCellView& DinoMapCellView::SetData(const Entries& entries)
{
    // Blank entries are passed on too, so that their tiles hide instead of keeping earlier
    // content. There must be no more entries than tiles.
    for (std::size_t i = 0; i < entries.size(); ++i)
        dinoMapRowCellViews[i]->SetData(entries[i]);
    return *this;
}

DinoMapHeadCellView& DinoMapHeadCellView::SetData(Type type, int homelessCount)
{
    // The keys stand in the order of Type, whose number is the index: 1 gives "in_nest". A type
    // added without a key makes at() throw. The count is handed to whichever text is chosen.
    constexpr std::array KEYS{"no_home_dino_tip", "in_nest", "not_owned", "cloning_fossils_tip"};
    title->SetText(I18N::TextWithArgs(KEYS.at(static_cast<std::size_t>(type)), {std::to_string(homelessCount)}));
    return *this;
}
