#pragma once

#include "sdk/local/Journal.h"

#include <string>
#include <vector>

// What the running game has told the phone's services. `LogManager::Queue` has the values of events not yet uploaded.

/// The names of the events or calls that a service got, oldest first.
inline std::vector<std::string> SentTo(sdk::Service service)
{
    std::vector<std::string> names;
    for (const auto& call : sdk::Journal::Instance().CallsTo(service))
        names.push_back(call.name);
    return names;
}

/// Every `Tracker::Send` as "category_event/label", oldest first.
inline std::vector<std::string> SentEvents()
{
    std::vector<std::string> events;
    for (const auto& call : sdk::Journal::Instance().CallsTo(sdk::Service::SecondAnalytics)) {
        if (const auto* label = call.values.Find("label"))
            events.push_back(call.name + "/" + label->Text());
    }
    return events;
}
