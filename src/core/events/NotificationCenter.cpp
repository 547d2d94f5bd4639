/*
 * Keeps a table of observers for each event name and calls their handlers, one after another,
 * inside the post. AddObserver fills a slot and Remove empties it and lists it as vacant, so the
 * remaining observers keep their places in the calling order. Observers that have died are dropped
 * when a post comes upon them.
 */
#include "core/events/NotificationCenter.h"

#include "engine/base/Single.h"

namespace KRGame {
namespace {

auto FindSlot(auto& slots, engine::Lifetime observer)
{
    return std::ranges::find_if(slots, [&](const auto& entry) { return entry && entry->observer == observer; });
}

} // namespace

NotificationCenter& NotificationCenter::DefaultCenter()
{
    return engine::Single<NotificationCenter>();
}

void NotificationCenter::AddObserver(const engine::Owner& observer, Name name, NotificationHandler0 handler)
{
    NotificatonHandlerN ignoringArgs;
    // An empty handler stays empty, so the post skips it. Wrapped in the lambda, it would throw
    // when called.
    if (handler)
        ignoringArgs = [handler = std::move(handler)](const Args&) { handler(); };
    AddObserver(observer, name, std::move(ignoringArgs));
}

void NotificationCenter::AddObserver(const engine::Owner& observer, Name name, NotificatonHandlerN handler)
{
    if (IsObserving(observer.Life(), name))
        return;
    auto entry = std::make_shared<const Entry>(Entry{observer.Life(), std::move(handler)});
    Table& table = notifications[name];
    // With A, B and C in the slots and B removed, vacant holds 1, so a newcomer D is called
    // between A and C.
    if (table.vacant.empty()) {
        table.slots.push_back(std::move(entry));
    } else {
        table.slots[table.vacant.back()] = std::move(entry);
        table.vacant.pop_back();
    }
}

void NotificationCenter::RemoveObserver(const engine::Owner& observer, Name name)
{
    Remove(observer.Life(), name);
}

void NotificationCenter::PostNotification(Name name, const Args& args)
{
    const auto table = notifications.find(name);
    if (table == notifications.end())
        return;
    std::vector<engine::Lifetime> observersToRemove;
    // The copy shares the entries, so a handler may add or remove observers, itself included,
    // without upsetting the loop or destroying the function that is running.
    for (const auto snapshot = table->second.slots; const auto& entry : snapshot) {
        if (!entry)
            continue;
        // IsObserving is asked again because an earlier handler in this post may have removed the
        // observer.
        if (!entry->observer.IsAlive())
            observersToRemove.push_back(entry->observer);
        else if (entry->handler && IsObserving(entry->observer, name))
            entry->handler(args);
    }
    for (const auto observer : observersToRemove)
        Remove(observer, name);
}

bool NotificationCenter::IsObserving(engine::Lifetime observer, Name name) const
{
    const auto table = notifications.find(name);
    return table != notifications.end() && FindSlot(table->second.slots, observer) != table->second.slots.end();
}

void NotificationCenter::Remove(engine::Lifetime observer, Name name)
{
    if (!IsObserving(observer, name))
        return;
    auto& [slots, vacant] = notifications[name];
    const auto slot = FindSlot(slots, observer);
    slot->reset();
    vacant.push_back(static_cast<std::size_t>(slot - slots.begin()));
    // Once all slots are vacant the table goes too, which ends the two references taken above.
    if (vacant.size() == slots.size())
        notifications.erase(name);
}

} // namespace KRGame
