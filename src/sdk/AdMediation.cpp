/*
 * Maps an ad error to its enumerator's name; a new member of `AdError` shows up as a bare number
 * until it gets a case here.
 */
#include "sdk/AdMediation.h"

namespace sdk {

std::string AdErrorName(AdError error)
{
    switch (error) {
    case AdError::Unspecified: return "Unspecified";
    case AdError::NoFill: return "NoFill";
    case AdError::AdLoadFailed: return "AdLoadFailed";
    case AdError::NetworkError: return "NetworkError";
    case AdError::NetworkTimeout: return "NetworkTimeout";
    case AdError::NoNetwork: return "NoNetwork";
    case AdError::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case AdError::FullscreenAdNotReady: return "FullscreenAdNotReady";
    case AdError::NoActivity: return "NoActivity";
    case AdError::DontKeepActivitiesEnabled: return "DontKeepActivitiesEnabled";
    }
    // Reached by a code outside the enumeration: 7, for example, comes back as "7".
    return std::to_string(static_cast<int>(error));
}

} // namespace sdk
