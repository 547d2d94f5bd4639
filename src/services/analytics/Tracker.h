#pragma once

#include "sdk/Value.h"

struct LogEvent;

/// The one door through which the game reports what the player does.
class Tracker {
public:
    using Value = sdk::Value;
    using Values = sdk::Values;
    using Refer = std::optional<std::string>;

    struct Category {
        static constexpr auto GROUND = "ground";
        static constexpr auto NEST = "nest";
        static constexpr auto RELIC = "relic";
        static constexpr auto MINI_GAME = "mini_game";
        static constexpr auto CONSTRUCTION = "construction";
        static constexpr auto ATTRIBUTE = "attribute";
        static constexpr auto RUBBISH = "rubbish";
        static constexpr auto DIALOG = "dialog";
        static constexpr auto SETTING = "setting";
        static constexpr auto GAME_AD = "game_ad";
        static constexpr auto GAME = "game";
        static constexpr auto PUSH = "push";
        static constexpr auto REBORN = "reborn";
        static constexpr auto NEW_NPC = "new_npc";
        static constexpr auto MAIN_MISSION = "main_mission";
        static constexpr auto PERFORMANCE = "performance";
    };

    /// The event-analytics service's standard events.
    struct StandardEvent {
        static constexpr auto EARN_CURRENCY = "earn_currency";
        static constexpr auto SPEND_CURRENCY = "spend_currency";
        static constexpr auto LEVEL_UP = "level_up";
        static constexpr auto ACHIEVEMENT = "achievement";
        static constexpr auto TUTORIAL_BEGIN = "tutorial_begin";
    };

    /// The parameters of the standard events.
    struct Parameter {
        static constexpr auto VALUE = "value";
        static constexpr auto CURRENCY_NAME = "currency_name";
        static constexpr auto ITEM_NAME = "item_name";
        static constexpr auto CHARACTER = "character";
        static constexpr auto LEVEL = "level";
        static constexpr auto ACHIEVEMENT_ID = "achievement_id";
    };

    /// Starts the analytics services and the server event log. Later calls do nothing.
    static void SetupLogger();
    static void InitSecondAnalytics();
    static void SetAttributionUserId(std::string_view id);
    static std::string AttributionId();

    /// Gives `category`_`eventName` to the server event log and the second analytics service, unless one of the three
    /// texts is empty:
    ///
    ///     Tracker::Send(Tracker::Category::GROUND, "lv1", "unlock", {}, {}, {{"ground_id", id}});
    static void Send(std::string_view category, std::string_view eventName, std::string_view label,
                     const Value& value = {}, const Refer& refer = {}, const Values& extra = {});
    static void ServerLog(LogEvent record);
    static void ServerLog(std::string_view eventName, std::string_view label, const Value& value, const Refer& refer,
                          const Values& extra);

    // "Once" is once per install.

    static void SendAttribution(std::string_view eventName, const Values& values = {});
    static void SendAttributionOnce(std::string_view eventName, const Values& values = {});
    static void SendSocial(std::string_view eventName, const Values& values = {});
    static void SendSocialOnce(std::string_view eventName, const Values& values = {});
    static void SendSecondAnalyticsOnce(std::string_view eventName, std::string_view label);

    // These wait for the cloud services, and only then call the functions.

    static void SendEventAnalytics(std::function<std::string()> eventStrDelegate,
                                   std::function<Values()> parametersDelegate = {});
    static void SendEventAnalytics(std::string eventName, Values parameters = {});
    static void SendEventAnalyticsOnce(std::function<std::string()> eventStrDelegate);
    static void SendEventAnalyticsOnce(std::string eventName);

private:
    static void InitAttribution();
    static void InitSocial();
    static std::string UUID();
    static void SendSecondAnalytics(std::string_view eventName, std::string_view label);
};
