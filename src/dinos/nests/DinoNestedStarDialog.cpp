/*
 * Shows a nest's title and stars on a panel that pops up, waits and fades out by itself. Show
 * fills the panel and starts the `show` sequence, whose end calls FadeAway, which starts the
 * `dismiss` tween. BuildDialog wires up the title and the rating bar that Show fills.
 */
#include "dinos/nests/DinoNestedStarDialog.h"

#include "dinos/nests/NestManager.h"
#include "dinos/nests/StarRow.h"

void DinoNestedStarDialog::Show(const std::string& nestID)
{
    constexpr float RISE = 200;
    const auto* nest = KRGame::Nests().NestModelForID(nestID);
    if (!nest)
        return;
    ratingBar->SetRating(KRGame::Nests().StarValueForNestID(nestID));
    SetTitle(KRGame::Nests().TitleOf(*nest));

    isShowing = true;
    // Both old tweens stop first, or a fade left from the last showing could hide the canvas in
    // mid-show.
    show.Kill();
    dismiss.Kill();
    canvasGroup->SetAlpha(1);
    canvas->SetActive(true);
    auto& panel = bgImageRect->Self().SetLocalScale(0).SetLocalPosition(engine::ZERO);
    show = engine::Sequence(*this)
               .Append(engine::ScaleTo(panel, 1, 0.2s).SetEase(engine::Ease::OutBack))
               .Join(engine::LocalMoveTo(panel, engine::Axis::Y, RISE, 0.2s))
               .AppendInterval(0.5s)
               .OnComplete([this] { FadeAway(); });
}

void DinoNestedStarDialog::FadeAway()
{
    // `isShowing` falls at the first call, so a second one starts no second fade.
    if (std::exchange(isShowing, false))
        dismiss = engine::FadeTo(*canvasGroup, 0, 0.5s).OnComplete([this] { canvas->SetActive(false); });
}

namespace {

void BuildDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<DinoNestedStarDialog>();
    auto& body = BareFrame(root, {}, engine::CLEAR).AttachTo(dialog);
    auto& plate = Panel(body, "Plate", Sized(480, 170), Surface::Dark);
    dialog.title = Label(plate, "NestName", TopBand(14, 54, 20), "", OUTLINED);
    dialog.ratingBar = AddStarRow(plate, BottomBand(20, 76), 76);
}

const engine::Template DIALOG("DinoNestedStarDialog", BuildDialog);

} // namespace
