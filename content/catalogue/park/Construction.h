#pragma once

#include <optional>
#include <set>
#include <vector>

#include "catalogue/park/Shapes.h"
#include "core/MarkSizes.h"

namespace content::park {

/// The values are those of the tables' "function_type".
enum class Function {
    Wharf = 0,
    Gate = 1,
    Shop = 2,
    /// A building whose zone opens a page of the shop; it has no function of its own.
    Store = 3,
    Costume = 4,
    Research = 5,
    Decoration = 6,
    Helipad = 7,
    Management = 8,
    Ride = 9,
    Bank = 10,
    Mail = 11,
    TaskBoard = 12,
};

/// The pages of the shop, in the game's order.
enum class ShopPage { Privilege, Diamond, Coin, DinoMount, Skin };

/// Where visitors are served, and where whoever serves them stands.
struct Counter {
    Stance attendant;
    /// Where the attendant waits while the avatar serves.
    Stance stepAside;
    Point checkInZone{};
};

/// A stop of the visitors' tour at a shop or a ride.
struct Line {
    Point checkPoint{};
    /// What the head of the line faces.
    Point wicket{};
    std::vector<Point> places;
    /// Rides only: the second line, from the wicket to the ride, and where riders come off.
    std::vector<Point> ridePlaces;
    std::optional<Point> exit;
};

/// Anything that is built on the plots. All places are in world space; a model's origin is `root`, it is never
/// turned, and its front faces -z.
struct Construction {
    static constexpr int STAGE_COUNT = 3;
    /// Of the marks of its zones, as the game paints them; an earning building's coin ring is gilded and wider.
    static constexpr float ZONE_RADIUS = MarkSizes::STANDARD / 2;
    /// A shop's counter fills the front of its footprint to this depth; the attendant stands behind it.
    static constexpr float COUNTER_DEPTH = 0.9f;

    std::string id;
    Function function = Function::Decoration;
    /// What it is or sells: "IceCream", "Bank", "FernBed". Constructions of one theme share their models.
    std::string theme;
    int area = 1;

    glm::vec3 root{};
    Rect footprint;
    /// What neither the avatar nor visitors can walk through.
    std::vector<Rect> solids;
    /// A ride's ticket booth, which is part of its model. It is open at the top, with its counter to the south.
    std::optional<Rect> booth;
    /// A gate's lanes: the world x of each wicket.
    std::vector<float> wickets;

    Point unlockZone{};
    std::optional<Point> interactionZone;
    /// A store building opens the shop on this page as the avatar steps into its interaction zone.
    std::optional<ShopPage> storePage;
    std::optional<Counter> counter;
    std::optional<Line> line;

    /// The number of the nest that it decorates, or 0.
    int nest = 0;
    std::set<Cell> neededPlots;
    std::vector<std::string> neededConstructions;

    bool IsStarterWharf() const;
    /// Wharves, gates, shops and rides earn money and have levels and abilities.
    bool Earns() const;
    bool HasStages() const { return counter.has_value(); }
    /// The game gilds the coin ring of a gate, a shop, a ride and the bank, and draws it wider.
    bool HasGildedRing() const;
    /// About how high its models rise at their tallest stage. Marks keep out of what it hides from the camera, which
    /// the tables' checks make sure of with the baked models themselves.
    float Height() const;
    /// Of the mark of its interaction zone.
    float InteractionRadius() const { return ZONE_RADIUS * (HasGildedRing() ? MarkSizes::GILDED : 1); }
    /// Below "Models/Constructions/": "IceCream2" for stage 2 of what has stages, else the theme. It also names the
    /// icon of what earns.
    std::string Model(int stage = 1) const;
    /// The text key of its name, "cons_IceCream". It also names the icon of what does not earn.
    std::string DisplayKey() const { return "cons_" + theme; }
};

/// "Constructions_" + `name`.
std::string ConstructionId(std::string_view name);

inline constexpr float DECORATION_SIZE = 3;

/// Small models that shops gain with an ability. Each fits a square of 1.2, with its origin on the ground.
inline constexpr std::string_view MENU_BOARD_PROP = "MenuBoard";
inline constexpr std::string_view COIN_CHEST_PROP = "CoinChest";

} // namespace content::park
