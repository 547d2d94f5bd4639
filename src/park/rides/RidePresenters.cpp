/*
 * Recognises a ride by its root object's name and connects its presenter to a model's animation
 * and sound. LinkRidePresenter gets the kind from RideKindOf, lets AddPresenter create a presenter
 * only if the root has none, and then points it at the given model.
 */
#include "park/rides/RidePresenters.h"

using ZOKA::Game::PlayRoom::BaseEntertainmentPresenter;

namespace PlayRoom::Constructions {
namespace {

BaseEntertainmentPresenter& AddPresenter(engine::Object& root, RideKind kind)
{
    if (kind == RideKind::PirateShip)
        return root.Add<PirateShipPresenter>();
    if (kind == RideKind::FerrisWheel)
        return root.Add<FerrisWheelPresenter>();
    // Whatever is not one of the two kinds above ends here, so a new kind needs its own test.
    return root.Add<WaterSlidesPresenter>();
}

} // namespace

std::optional<RideKind> RideKindOf(std::string_view constructionID)
{
    constexpr std::array<std::pair<std::string_view, RideKind>, 3> NAMES{{{"haidaochuan", RideKind::PirateShip},
                                                                          {"motianlun", RideKind::FerrisWheel},
                                                                          {"shuihuati", RideKind::WaterSlides}}};
    for (const auto& [name, kind] : NAMES) {
        // The name may stand anywhere: "Constructions_5_haidaochuan2" is a pirate ship, whatever
        // its numbers.
        if (constructionID.find(name) != std::string_view::npos)
            return kind;
    }
    return std::nullopt;
}

BaseEntertainmentPresenter* LinkRidePresenter(engine::Object& root, const EntertainmentObjPresenter& model)
{
    const auto kind = RideKindOf(root.Name());
    if (!kind)
        return nullptr;
    // Looked up by the base class, so linking again after a change of model keeps the presenter
    // and its state.
    auto* presenter = root.Get<BaseEntertainmentPresenter>();
    if (!presenter)
        presenter = &AddPresenter(root, *kind);
    presenter->entertainmentAnimation = model.entertainmentAnimation;
    presenter->entertainmentAudioSource = model.entertainmentAudioSource;
    return presenter;
}

} // namespace PlayRoom::Constructions
