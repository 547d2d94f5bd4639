#pragma once

#include "core/base/SingletonMono.h"
#include "services/backend/NetworkHelper.h"

namespace KRGame {

/// Asks the backend whether it has a message for the player, and remembers the last one.
class PromptManager : public ZOKA::Utility::SingletonMono<PromptManager> {
public:
    struct Keys {
        static constexpr std::string_view LATEST_ALERT_ID = "KR.StorageKeys.PromptManager.LATEST_ALERT_ID";
        static constexpr std::string_view LATEST_SERVER_ALERT_MODEL =
            "KR.StorageKeys.PromptManager.LATEST_SERVER_ALERT_MODEL";
    };

    struct AlertModel {
        /// `NeedRepeat` is shown again from storage when the backend has nothing to say.
        enum class AlertType { Normal = 0, NeedRepeat = 1 };
        enum class AlertButtonType { Normal = 0, OpenURL = 1, CloseApp = 2 };

        struct ButtonItem {
            AlertButtonType CurrentButtonType = AlertButtonType::Normal;
            std::string Name;
            std::string OpenUrlStr;

            void Describe(engine::Record& record)
            {
                record("type", CurrentButtonType)("name", Name)("open_url", OpenUrlStr);
            }
        };

        /// A record without one is no prompt.
        std::string AlertID;
        std::string Title;
        std::string Content;
        std::vector<ButtonItem> ButtonItems;
        /// Shown even when its id has been shown before.
        bool IsRepeat = false;
        bool Force = false;
        AlertType CurrentAlertType = AlertType::Normal;

        void Describe(engine::Record& record)
        {
            record("id", AlertID)("title", Title)("content", Content)("buttons", ButtonItems);
            record("is_repeat", IsRepeat)("force", Force)("type", CurrentAlertType);
        }
    };

    /// Returns at once; the prompt appears when the answer has come.
    void VerifyAppAvailable();

    static std::optional<AlertModel> LatestAlertModel();
    /// One without an id forgets the stored prompt.
    static void SaveAlertModel(const AlertModel& alertModel);
    static void DealLatestAlertModel();
    static void ShowPromptDialog(const AlertModel& alertModel);

private:
    void NetworkRequest(engine::HttpRequest webRequest, engine::Seconds timeout,
                        ZOKA::Global::NetworkHelper::Completion completionHandler);
    void AskFallbackHost();
    /// Stores and shows it if it is new or repeats, and tells whether it did.
    static bool TryPresent(const AlertModel& alertModel);
};

} // namespace KRGame
