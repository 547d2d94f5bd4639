#pragma once

/// A place on the round through the park.
struct TourStop {
    enum class Kind { Nest, Shop, Ride };

    std::string_view id;
    Kind kind;
    /// Where a visitor counts as arrived.
    engine::Vec3 checkPoint;
    /// What a visitor who is being served looks at: the wicket, or the middle of the nest.
    engine::Vec3 facingPoint;
    /// What one who waits to board a ride looks at.
    engine::Vec3 ridePoint = engine::ZERO;
};

/// In order. Visitors start anywhere, and go round in either direction.
std::span<const TourStop> TourStops();
