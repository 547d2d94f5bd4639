#pragma once

namespace ZOKA::Ads {

/// Keeps one banner unit loaded, and shows it on request.
class BaseBannerLoader {
public:
    virtual ~BaseBannerLoader() = default;
    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
    /// False when it could not show.
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

} // namespace ZOKA::Ads
