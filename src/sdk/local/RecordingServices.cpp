/*
 * Stands in for the analytics, attribution, crash, notification and review services by turning
 * calls into `Journal` entries. An entry holds the service, a name and, where there are any, named
 * values; nothing is sent or scheduled from here. Methods that log events use the caller's event
 * name as the entry's name, while the others use a fixed name such as "set_user_id". Only the
 * social service keeps state, because its `Init` finishes a frame later.
 */
#include "sdk/local/RecordingServices.h"

#include "engine/time/Timer.h"
#include "sdk/local/Journal.h"

namespace sdk {
namespace {

std::string TextOf(const engine::DateTime& at)
{
    // Pads all but the year to two digits, so 7:08:09 on 5 March 2024 becomes "2024-03-05
    // 07:08:09" and entries of four-digit years sort by time as plain text.
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

} // namespace

void LocalEventAnalytics::LogEvent(std::string_view name, const Values& parameters)
{
    Journal::Instance().Record(Service::EventAnalytics, name, parameters);
}

void LocalAttribution::SetUserId(std::string_view id)
{
    Journal::Instance().Record(Service::Attribution, "set_user_id", {{"id", id}});
}

void LocalAttribution::SendEvent(std::string_view name, const Values& values)
{
    Journal::Instance().Record(Service::Attribution, name, values);
}

void LocalSocialEvents::Init(engine::Action onDone, std::function<void(bool)> /*onGameShown*/)
{
    // `Init` returns before `onDone` runs, so a caller can't rely on the service being ready
    // straight after the call.
    engine::AfterFrames(*this, 1, [this, onDone] {
        // Set first, so that `onDone` already sees `IsInitialized()` give true.
        initialized = true;
        onDone();
    });
}

void LocalSocialEvents::ActivateApp()
{
    Journal::Instance().Record(Service::Social, "activate_app");
}

void LocalSocialEvents::SetAdvertiserTracking(bool enabled)
{
    Journal::Instance().Record(Service::Social, "set_advertiser_tracking", {{"enabled", enabled}});
}

void LocalSocialEvents::LogEvent(std::string_view name, const Values& values)
{
    Journal::Instance().Record(Service::Social, name, values);
}

void LocalSecondAnalytics::Init(std::string_view /*appKey*/, std::string_view channel)
{
    // Only the channel is recorded; the app key stays out of the journal.
    Journal::Instance().Record(Service::SecondAnalytics, "init", {{"channel", channel}});
}

void LocalSecondAnalytics::SetLogEnabled(bool enabled)
{
    Journal::Instance().Record(Service::SecondAnalytics, "set_log", {{"enabled", enabled}});
}

void LocalSecondAnalytics::SetEncryptEnabled(bool enabled)
{
    Journal::Instance().Record(Service::SecondAnalytics, "set_encrypt", {{"enabled", enabled}});
}

void LocalSecondAnalytics::LogEvent(std::string_view name, std::string_view label)
{
    Journal::Instance().Record(Service::SecondAnalytics, name, {{"label", label}});
}

void LocalCrashReports::SetUserId(std::string_view id)
{
    Journal::Instance().Record(Service::Crashes, "set_user_id", {{"id", id}});
}

void LocalCrashReports::Log(std::string_view text)
{
    Journal::Instance().Record(Service::Crashes, "log", {{"text", text}});
}

void LocalCrashReports::RecordNonFatal(const std::exception_ptr& failure)
{
    // The journal holds plain values, so the exception is reduced to its message. `RecordUncaught`
    // does the same under another name, which is what tells the two apart.
    Journal::Instance().Record(Service::Crashes, "non_fatal", {{"message", engine::MessageOf(failure)}});
}

void LocalCrashReports::RecordUncaught(const std::exception_ptr& failure)
{
    Journal::Instance().Record(Service::Crashes, "uncaught", {{"message", engine::MessageOf(failure)}});
}

void LocalNotifications::RegisterChannel(std::string_view id, std::string_view name, std::string_view description,
                                         int importance)
{
    Journal::Instance().Record(Service::Notifications, "register_channel",
                               {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
}

void LocalNotifications::Schedule(const Notification& notification)
{
    // The fire time is written as text and no timer is started, so the entry is the only effect of
    // scheduling.
    Journal::Instance().Record(Service::Notifications, "schedule",
                               {{"channel", notification.channel},
                                {"title", notification.title},
                                {"text", notification.text},
                                {"icon", notification.smallIcon},
                                {"at", TextOf(notification.fireTime)},
                                {"data", notification.data}});
}

void LocalNotifications::CancelAll()
{
    // Adds an entry of its own and leaves the earlier "schedule" entries alone, so a reader of the
    // journal has to apply the order of the two.
    Journal::Instance().Record(Service::Notifications, "cancel_all");
}

void LocalStoreReview::RequestReview()
{
    Journal::Instance().Record(Service::StoreReview, "request_review");
}

} // namespace sdk
