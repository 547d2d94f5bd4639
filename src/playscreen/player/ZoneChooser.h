#pragma once

#include "park/ground/ZoneMark.h"

namespace engine {
class Collider;
}

namespace KRGame {

/// On the player root: the keeper is in a marked zone wherever his figure, as it is drawn now, lies over its mark, on
/// foot, mounted or in costume. Where he is seen on several marks, the one nearest his feet takes him, and one that
/// has nothing to do gives way to one that has, unless he stands well inside it, or stands still on it with what it
/// opened up. A mark that only notes his coming, such as an escort's goal, takes him beside them wherever he is seen on
/// it. Every other trigger takes him where his capsule meets it.
///
/// While a ride is set aside, as when he digs, he is seen as when he last rode; and a mark that he is on holds him
/// while he stands still, and until his figure is clear of it by a little, so that his idling never takes him off and
/// on again; a neighbour that he is seen on takes him from it at once.
class ZoneChooser : public engine::Component {
public:
    /// The figure as it stands now, as if the keeper stood `offset` away.
    std::vector<SeenFigure::Part> FigureAt(engine::Vec3 offset) const;
    /// Of the camera that follows him, as if he stood `offset` away.
    engine::Vec3 EyeAt(engine::Vec3 offset) const;

private:
    void OnCreate() override;
    void Choose(engine::Vec3 position, std::vector<engine::Collider*>& within) const;

    /// The figure when he last rode, about his feet.
    mutable std::vector<SeenFigure::Part> ridden;
};

} // namespace KRGame
