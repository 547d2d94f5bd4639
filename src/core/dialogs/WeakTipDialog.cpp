#include "core/dialogs/WeakTipDialog.h"

#include "core/localization/I18N.h"

namespace {

constexpr auto STAY_TIME = 2.5s;

} // namespace

WeakTipDialog& WeakTipDialog::SetDescribe(std::string_view key)
{
    return SetDescribeText(I18N::Text(key));
}

WeakTipDialog& WeakTipDialog::SetDescribeText(std::string_view text)
{
    describeText->SetText(text);
    return *this;
}

void WeakTipDialog::Show()
{
    BaseDialog::Show();
    // A toast shown again stays its full time from the latest showing.
    hideTimer.Stop();
    hideTimer = engine::After(*this, STAY_TIME, [this] { Dismiss(); });
}
