/*
 * Builds a full park in a temporary save, shoots two exhibits from it, and checks that their
 * pictures exist and that the save's preferences are byte for byte unchanged.
 */
#include "engine/storage/Files.h"
#include "playtest/Shortcuts.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/gallery/Exhibit.h"

#include <gmock/gmock.h>

namespace {

TEST(Gallery, EveryExhibitStartsFromTheGivenParkAndLeavesIt)
{
    const TemporaryFolder save;
    const TemporaryFolder pictures;
    playtest::PlayOptions options;
    options.dataFolder = save.path;
    {
        // The scope ends this playthrough before the file is read, so the copy to compare with is
        // taken from a finished save.
        playtest::Playthrough play(options);
        play.Start();
        playtest::FullPark(play);
        play.Quit();
    }
    const auto before = engine::ReadFile(save.path / "preferences.db");
    // The consent exhibit asks the next start for consent, which must not hold up the one after it.
    for (const auto* only : {"economy-flights", "services"})
        EXPECT_NO_THROW(playtest::ShootGallery(options, pictures.path, only)) << only;
    EXPECT_TRUE(std::filesystem::exists(pictures.path / "diamonds-arriving.png"));
    EXPECT_TRUE(std::filesystem::exists(pictures.path / "rating.png"));
    EXPECT_EQ(engine::ReadFile(save.path / "preferences.db"), before) << "the given save was changed";
}

} // namespace
