#pragma once

#include "tables/Tables.h"

namespace content::tables {

/// Everything that is paid for by standing on it, and what the tables ask for first. An offer is named by the id of
/// its plot or construction, or by `UpgradeOf` a plot.
class Prerequisites {
public:
    struct Offer {
        std::string table;
        double price = 0;
        int playerLevel = 1;
        int plotCount = 0;
        std::vector<std::string> needs;
    };

    /// A player's purchases, and the level that they have brought.
    struct Progress {
        std::set<std::string> bought;
        int plots = 0;
        int level = 1;
        double exp = 0;
    };

    /// Throws if prerequisites go round in a circle.
    explicit Prerequisites(const Tables& tables);

    static std::string UpgradeOf(const std::string& plot) { return plot + " level 2"; }

    const std::map<std::string, Offer>& Offers() const { return offers; }
    /// The offer, and all that a player is sure to have bought before it.
    const std::set<std::string>& Implied(const std::string& offer) const { return implied.at(offer); }

    /// With all that is free.
    Progress NewGame() const;
    /// Cheapest first.
    std::vector<std::string> OnOffer(const Progress& progress) const;
    void Buy(Progress& progress, const std::string& offer) const;

private:
    std::string CompletionOf(const std::string& plot) const;
    void Resolve(const std::string& offer, std::set<std::string>& underWay);

    const Tables& tables;
    std::map<std::string, Offer> offers;
    std::map<std::string, std::set<std::string>> implied;
};

/// The id of the plot from which `ground` is bought; empty for none.
std::string SourcePlotOf(const Json& ground);

} // namespace content::tables
