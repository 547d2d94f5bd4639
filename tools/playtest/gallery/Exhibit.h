#pragma once

#include "playtest/Hands.h"
#include "sdk/local/VideoScreen.h"

namespace playtest {

/// How long a rewarded video that a button plays runs, and a moment longer.
inline constexpr engine::Seconds AFTER_VIDEO = sdk::VideoScreen::LENGTH + 1s;

/// Takes the pictures of one exhibit, and checks the labels in them.
class Photographer {
public:
    Photographer(Playthrough& play, std::filesystem::path folder) : play(play), hands(play), folder(std::move(folder))
    {}

    /// Lets a dialog's opening finish, and saves `name`.png.
    void Shoot(std::string_view name, engine::Seconds settle = 0.6s);
    /// Saves a picture that was drawn otherwise as `name`.png.
    void Keep(std::string_view name, const std::string& png) const;
    /// Labels that did not fit, lacked a glyph or had no translation.
    const std::set<std::string>& Complaints() const { return complaints; }

    Playthrough& play;
    Hands hands;

private:
    void CheckLabels(std::string_view picture);

    std::filesystem::path folder;
    std::set<std::string> complaints;
};

/// Something worth looking at. It begins in a newly started game, sets up what it needs with the shortcuts, and shoots
/// one or more pictures. Declare one at namespace scope.
struct Exhibit {
    using Show = std::function<void(Photographer&)>;

    Exhibit(std::string name, Show show);
};

/// Photographs every exhibit whose name contains `only`. Prints what is wrong with them, and then throws `Broken`.
/// With a data folder, every exhibit starts from its save, which stays as it was.
void ShootGallery(const PlayOptions& options, const std::filesystem::path& folder, std::string_view only);

} // namespace playtest
