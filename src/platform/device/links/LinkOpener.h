#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// Opens a link outside the program: in the device's store application or in the web browser. Only web links
/// (http, https) and store links (market, itms-apps) are opened; anything else, a link with spaces, quotes or
/// control characters among them, is refused.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Whether a link may be handed to the device at all.
    [[nodiscard]] static bool isOpenable(std::string_view link);
    /// Whether it is a web link (http or https).
    [[nodiscard]] static bool isWebLink(std::string_view link);

    /// Opens the link in the store application; false when there is none or it was refused.
    virtual bool openInStore(const std::string& link) = 0;
    /// Opens the link in the browser; false when it was refused or nothing could open it.
    virtual bool openInBrowser(const std::string& link) = 0;
};

/// The desktop's opener: no store application, and web links go to the desktop's own opener program, started
/// directly with the link as its one argument (never through a shell), without waiting for it.
class DesktopLinkOpener final : public LinkOpener {
public:
    /// `program` is looked up on the PATH.
    explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    bool openInStore(const std::string& /*link*/) override { return false; }
    bool openInBrowser(const std::string& link) override;

private:
    std::string program_;
    std::vector<int> children_;
};

/// Opens nothing and remembers the last link it was asked to open, for tests and the driver.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool openInStore(const std::string& link) override;
    bool openInBrowser(const std::string& link) override;

    [[nodiscard]] const std::string& last() const { return last_; }
    /// "store" or "browser" for the last link, "" before any.
    [[nodiscard]] const std::string& lastWay() const { return lastWay_; }
    /// Whether the store answers: when false, store links fall through to the browser.
    void setHasStore(bool has) { hasStore_ = has; }

private:
    std::string last_;
    std::string lastWay_;
    bool hasStore_ = false;
};

} // namespace tovik
