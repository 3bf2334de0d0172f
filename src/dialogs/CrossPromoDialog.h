#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Value.h"
#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class AvatarLoader;
class Event;
class HttpClient;
class LinkOpener;
struct HttpReply;
class UserCrossPromoData;

/// A banner for another game. It asks the game server for the banner of its slot, shows the picture, and a tap on
/// it opens a store link (the left half the Android one, the right half the iOS one, each falling back to the
/// common link) and closes it. The impression and the click go to analytics. Any failure of the request, or a reply
/// that says there is no banner, closes it quietly.
class CrossPromoDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^crossPromoWindow";
    static constexpr const char* PLACEHOLDER = "backgroundPlaceholder";
    /// A longer banner description is not read.
    static constexpr std::size_t MAX_REPLY_BYTES = 64u << 10;

    /// Where the banner is fetched and its links opened; set by the launcher. Neither is owned. Without a client
    /// the dialog closes at once; without an opener a tap opens nothing.
    static void setHttpClient(HttpClient* http);
    static void setLinkOpener(LinkOpener* opener);
    [[nodiscard]] static LinkOpener* linkOpener();

    explicit CrossPromoDialog(const DialogParams& params)
        : CrossPromoDialog(params.get<std::shared_ptr<UserCrossPromoData>>(0)) {}
    explicit CrossPromoDialog(std::shared_ptr<UserCrossPromoData> slot);

    /// Whether the banner has come and taps open links.
    [[nodiscard]] bool showing() const { return banner_.has_value(); }
    /// The link a tap on the left or right half opens, and its platform word for analytics ("android", "ios" or
    /// ""); an empty link when the reply gives none.
    struct Target {
        std::string link;
        std::string platform;
    };
    [[nodiscard]] static Target targetOf(const Value& banner, bool left);
    /// Opens a half's link as the target's platform asks.
    void tap(bool left);

    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    void sendRequest();
    void answered(const HttpReply& reply);
    void touched(Event& event);
    void track(const std::string& name) const;

    std::shared_ptr<UserCrossPromoData> slot_;
    std::optional<std::uint64_t> request_;
    std::optional<Value> banner_;
    std::shared_ptr<AvatarLoader> picture_;
};

} // namespace tovik
