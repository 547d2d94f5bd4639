#pragma once

#include "engine/base/Owner.h"

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KRGame {

/// The bus on which the game's subsystems tell each other what has changed. Handlers run inside the post, and what one
/// of them throws reaches the poster.
class NotificationCenter {
public:
    /// An event carries nothing unless it says so.
    enum class Name {
        GroundUnlocked = 0, ///< The plot's id.
        GroundUpgraded = 1, ///< The plot's id.
        NestCompleted = 2,  ///< The nest's id.
        ConstructionUnlockFinished = 3,
        GroundWillUpgraded = 4, ///< The plot's id.
        LevelUp = 5,
        ConsFunctionCoinChanged = 6,
        DinoUnlocked = 7,
        RemoveDino = 8,
        DinoSettledNest = 9,     ///< The dinosaur's model.
        DinoRemoveFromNest = 10, ///< The dinosaur's model.
        BuffStatusChanged = 11,
        DidEnterForeground = 12,
        WillEnterBackground = 13,
        GuideTipUpdated = 14, ///< Nothing, or a localized text.
        InitedGroundLoaded = 15,
        WithNestGroundLoaded = 16,
        GuideFinishForNestOrResearchCenter = 17,
        WharfUpgraded = 18,
        NewGenerateNPC = 19, ///< How many visitors were made, an `int`.
        NPCLeft = 20,
        FossilUnlocked = 21,
        CosplayFinish = 22,
        NestStarIncrease = 23, ///< The nest's id.
        NPCUnlocked = 24,
        RefreshGenNPCInfoChanged = 27,
        ParkSceneStartFinished = 28,
        EnteredPlayRoomScene = 29,
        DismissGuideSettings = 30,
        GroundShow = 31, ///< The name of the plot's object.
        NestShow = 32,   ///< The name of the plot's object.
        MainMissionsStatusChanged = 33,
        NeedSilence = 34, ///< "True" or "False".
        CoinChanged = 35,
    };

    /// A posted value of any type. Every kind of text is held as a `std::string`.
    class Argument {
    public:
        template <class T>
        Argument(T posted)
        {
            if constexpr (std::convertible_to<T, std::string_view>)
                value = std::string(posted);
            else
                value = std::move(posted);
        }

        /// Throws when it was posted as another type.
        template <class T>
        const T& As() const
        {
            return std::any_cast<const T&>(value);
        }
        const std::string& Text() const { return As<std::string>(); }

    private:
        std::any value;
    };

    using Args = std::vector<Argument>;
    using NotificationHandler0 = std::function<void()>;
    using NotificatonHandlerN = std::function<void(const Args&)>;

    static NotificationCenter& DefaultCenter();

    /// An observer has one handler for a name: a second is ignored. It stops observing when it is destroyed.
    void AddObserver(const engine::Owner& observer, Name name, NotificationHandler0 handler);
    void AddObserver(const engine::Owner& observer, Name name, NotificatonHandlerN handler);
    void RemoveObserver(const engine::Owner& observer, Name name);
    /// Reaches those who observed when it began and still do when their turn comes.
    void PostNotification(Name name, const Args& args = {});

private:
    struct Entry {
        engine::Lifetime observer;
        NotificatonHandlerN handler;
    };

    /// Observers in the order they are called. A newcomer takes the slot that was vacated last.
    struct Table {
        std::vector<std::shared_ptr<const Entry>> slots;
        std::vector<std::size_t> vacant;
    };

    bool IsObserving(engine::Lifetime observer, Name name) const;
    void Remove(engine::Lifetime observer, Name name);

    std::map<Name, Table> notifications;
};

using EventName = NotificationCenter::Name;
using EventArgs = NotificationCenter::Args;

/// Short for `NotificationCenter::DefaultCenter()`.
inline NotificationCenter& Bus()
{
    return NotificationCenter::DefaultCenter();
}

} // namespace KRGame
