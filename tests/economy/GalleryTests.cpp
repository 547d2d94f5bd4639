#include "playtest/Shortcuts.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/gallery/Exhibit.h"

#include <gmock/gmock.h>

namespace {

TEST(Gallery, TheMoneyFliesAlsoInAParkWhereEverythingIsBought)
{
    const TemporaryFolder save;
    const TemporaryFolder pictures;
    playtest::PlayOptions options;
    options.dataFolder = save.path;
    {
        playtest::Playthrough play(options);
        play.Start();
        playtest::FullPark(play);
        play.Quit();
    }
    EXPECT_NO_THROW(playtest::ShootGallery(options, pictures.path, "economy-flights"));
    EXPECT_TRUE(std::filesystem::exists(pictures.path / "diamonds-arriving.png"));
}

} // namespace
