#pragma once

#include <span>
#include <string_view>

namespace content {

/// A kind of visitor: an animal in an outfit. The id names its model, its icon and the text of its name.
struct VisitorKind {
    enum class Animal { Cat, Dog, Chicken, Rabbit, Pig, Bear, Fox, Panda, Frog, Penguin, Mouse, Lion };
    enum class Outfit {
        Casual,
        Tourist,
        Sporty,
        Student,
        Farmer,
        Sailor,
        Chef,
        Artist,
        Explorer,
        Scientist,
        Suit,
        Royal
    };

    std::string_view id;
    Animal animal;
    Outfit outfit;
    /// The number of the nest whose dinosaurs attract it; 0 for the three starting kinds and the senior tourists.
    int nest = 0;
    /// 1 to 3 for the senior tourists, who come by helicopter and pay diamonds; else 0.
    int seniority = 0;
};

std::span<const VisitorKind> VisitorKinds();

} // namespace content
