/*
 * Builds the object tree of the scene registered as "archives" and hands the widgets to the viewer
 * and its rows through their public references. The viewer comes first because the page frame is
 * built on its object; the rows and the hidden alert follow. Texts that depend on an archive start
 * empty, and the two components fill them in later.
 */
#include "core/kit/Kit.h"
#include "devtools/archive/ArchiveViewPresenter.h"
#include "engine/scene/Scene.h"

using namespace kit;

namespace {

// Also the most archives that can be seen, since the viewer cuts its sorted list to the number of
// rows.
constexpr int ROW_COUNT = 20;

SingleArchiveCell& AddRow(Parent list, int index)
{
    auto& row = Panel(list, fmt::format("Archive{}", index), Tall(160));
    auto& cell = row.Self().Add<SingleArchiveCell>();
    cell.levelText = Amount(row, "Level", TopLeft(16, 16, 120, 64), "Level", "", HEADING).label;
    cell.nameField = TextField(row, "Name", TopLeft(146, 16, 340, 64));
    cell.timeText = Label(row, "Time", BottomLeft(24, 22, 460, 44), "", NOTE.Left());
    cell.replaceButton = Button(row, "ReplaceButton", TopRight(16, 10, 180, 66), Tone::Diamond, "Replace");
    cell.deleteButton = Button(row, "DeleteButton", BottomRight(16, 14, 180, 66), Tone::Refusal, "Delete");
    return cell;
}

void AddAlert(ArchiveViewPresenter& viewer, engine::Object& canvas)
{
    // Starts hidden; the viewer's Ask fills in both texts before it shows this.
    viewer.alertView = Backdrop(canvas).Self().SetName("Alert").SetActive(false);
    auto& card = Card(viewer.alertView, "Card", Sized(600, 400));
    viewer.alertTitleText = Label(card, "Title", TopBand(36, 60, 30), "", HEADING);
    viewer.alertContentText = Label(card, "Content", TopBand(110, 120, 30));
    auto& buttons = Row(card, "Buttons", BottomBand(36, 96, 32));
    viewer.alertCancelButton = Button(buttons, "CancelButton", Flexible(96), Tone::Plain, "Cancel");
    viewer.alertConfirmButton = Button(buttons, "ConfirmButton", Flexible(96), Tone::Confirm, "OK");
}

void BuildArchiveScene(engine::Object& scene)
{
    auto& viewer = scene.AddChild("ArchiveView").Add<ArchiveViewPresenter>();
    const Frame frame = PageFrame(viewer.Self(), "Archives");
    viewer.closeButton = frame.closeButton;
    auto& list = ScrollList(frame.body, "List", Fill());
    for (int index = 0; index < ROW_COUNT; ++index)
        viewer.singleArchiveCells.emplace_back(AddRow(list.Content(), index));
    // The argument is evaluated before the call, so the canvas is already active while the alert
    // is built.
    AddAlert(viewer, frame.canvas.SetActive(true));
}

const engine::SceneTemplate ARCHIVE_SCENE("archives", BuildArchiveScene);

} // namespace
