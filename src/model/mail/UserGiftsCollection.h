#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/mail/UserGiftData.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// The player's mail box, rebuilt from the game server's mail list under "gifts". A mail that stays in the box stays
/// the same object. Every mail added or removed raises a bubbling "change" of the box, except during a rebuild or a
/// removal of several mails, which raise one each.
class UserGiftsCollection final : public DataValueObjectContainer, public IUserDataAsset {
public:
    /// The most mails that the box holds at once, far above what friends send between two checks; the rest of a
    /// list are dropped with a warning and come again with a later check.
    static constexpr std::size_t MAX_MAILS = 1'000;

    /// Takes the mails out of the box, then raises one "change".
    void removeGifts(const std::vector<UserGiftData*>& gifts);
    /// The mails in reverse order, so that the last of the server's list comes first.
    [[nodiscard]] std::vector<UserGiftData*> toArray() const;
    [[nodiscard]] UserGiftData* getById(std::string_view id) const;
    void clear() override;

    [[nodiscard]] UserData* user() const override { return user_; }
    void setUser(UserData* user) override { user_ = user; }
    [[nodiscard]] std::string className() const override { return "UserGiftsCollection"; }

protected:
    void created() override;
    /// Without "gifts" (or with null there) nothing changes. A mail without a message id is skipped.
    void deserialize(const Value& input) override;

private:
    /// Holds back the box's own "change" while it rebuilds or removes, and raises one when done.
    class Batch;

    void onChildrenChanged();
    void raiseChange();

    std::map<std::string, std::shared_ptr<UserGiftData>, std::less<>> byId_;
    bool muted_ = false;
    UserData* user_ = nullptr;
};

} // namespace tovik
