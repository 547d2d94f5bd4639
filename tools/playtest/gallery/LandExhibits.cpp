/*
 * Photographs the land plots, first in a new game, then at level 5 with one plot opened.
 */
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

const Exhibit PLOTS("plots", [](Photographer& camera) {
    camera.Shoot("plots-first");
    SetLevel(camera.play, 5);
    OpenPlots(camera.play, {"Ground_2_0"});
    PutAvatar(4, 35.5f);
    camera.Shoot("plots-boards-and-preview");
});

} // namespace
} // namespace playtest
