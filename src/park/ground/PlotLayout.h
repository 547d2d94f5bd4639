/*
 * Describes the layout of a plot as plain nested data, which PlotLayout::Of looks up by ground ID.
 * Each struct lists its members in a Describe method under the keys used in the data, so a new
 * member needs an entry there too. Optional members tell a part that is absent from one that
 * merely has default values.
 */
#pragma once

#include "engine/data/Record.h"
#include "park/ground/GroundSide.h"

/// Where things stand on one plot, from its pivot. docs/content.md explains the members.
struct PlotLayout {
    // A default box has no size and sits at the pivot.
    struct Box {
        engine::Vec3 center = engine::ZERO;
        engine::Vec3 size = engine::ZERO;
        engine::Vec3 rotation = engine::ZERO;

        void Describe(engine::Record& record) { record("center", center)("size", size)("rotation", rotation); }
    };

    struct Side {
        Box wall;
        int wallRule = 0;
        // Empty when the side has no board, since a zero vector would be a valid position.
        std::optional<engine::Vec3> priceBoard;

        void Describe(engine::Record& record) { record("wall", wall)("wallRule", wallRule)("priceBoard", priceBoard); }
    };

    struct WallSwitch {
        std::string side;
        std::string plot;

        void Describe(engine::Record& record) { record("side", side)("plot", plot); }
    };

    struct DigSite {
        std::string id;
        engine::Vec3 position = engine::ZERO;

        void Describe(engine::Record& record) { record("id", id)("position", position); }
    };

    struct Barrier {
        std::string node;
        std::string until;
        Box box;

        void Describe(engine::Record& record) { record("node", node)("until", until)("box", box); }
    };

    // `upgradeZone` is only a position, while `previewZone` is a box with a size and rotation of
    // its own. `nest` is a plain string here, unlike the Nest struct that the plot itself may hold
    // under the same key.
    struct Pen {
        std::string nest;
        engine::Vec3 upgradeZone = engine::ZERO;
        Box previewZone;
        std::vector<Box> solids;
        std::vector<Box> fences;
        std::vector<Barrier> barriers;
        std::vector<engine::Vec3> wanderPoints;

        void Describe(engine::Record& record);
    };

    // As in Pen, one zone is a bare point and the other a full box.
    struct Nest {
        std::string id;
        engine::Vec3 innerZone = engine::ZERO;
        Box outerZone;
        engine::Vec3 billboard = engine::ZERO;

        void Describe(engine::Record& record);
    };

    std::vector<Box> floors;
    std::vector<Box> solids;
    // Keyed by side, so a plot has at most one entry for each.
    engine::OrderedMap<KRGame::GroundSide, Side> sides;
    std::optional<WallSwitch> wallSwitch;
    std::vector<DigSite> digSites;
    std::optional<Pen> pen;
    /// Only on a nest's first plot.
    std::optional<Nest> nest;

    /// Null for an unknown plot.
    static const PlotLayout* Of(const std::string& groundID);
    void Describe(engine::Record& record);
};
