#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class FriendList;
class TapGesture;
class UserData;

/// The picker of friends: a grid of up to 50 of the candidates the opener gives, all chosen at first, a search field
/// over first and last names, a check box that chooses all or none, and one button that hands the choice to the
/// opener's callback. Closing sends nothing.
class FriendSelectDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "askFriendsWindow";
    static constexpr std::size_t FRIENDS_MAX_COUNT = 50;
    static constexpr const char* COMPLETE_ACTION = "complete";
    using Completion = std::function<void(const std::vector<UserData*>& chosen)>;

    /// Header, button text, select-all text (all translated), the candidates' ids and the completion.
    explicit FriendSelectDialog(const DialogParams& params)
        : FriendSelectDialog(params.get<std::string>(0), params.get<std::string>(1), params.get<std::string>(2),
                             params.get<std::vector<std::string>>(3), params.get<Completion>(4)) {}
    FriendSelectDialog(std::string header, std::string button, std::string selectAll, std::vector<std::string> ids,
                       Completion onComplete = {});

    [[nodiscard]] bool selectAll() const { return selectAll_; }
    [[nodiscard]] FriendList* grid() const { return grid_; }
    /// Fills the grid anew with the candidates whose names hold `search` (lower case; empty for all).
    void fill(const std::string& search = {});
    void toggleSelectAll();
    /// Hands the choice to the callback, then closes.
    void complete();

    void destroy() override;

protected:
    void initLayoutContent() override;
    /// What a completion does when the opener gave none.
    virtual void completed(const std::vector<UserData*>& chosen);

private:
    void gridSelected();
    void refresh();

    std::string header_;
    std::string button_;
    std::string selectAllText_;
    std::vector<std::string> ids_;
    Completion onComplete_;
    bool selectAll_ = false;
    FriendList* grid_ = nullptr;
    std::shared_ptr<TapGesture> checkboxTap_;
};

} // namespace tovik
