/*
 * Turns a server mail entry into a gift with checked amounts, and answers who sent it and whether
 * it may be sent back. Reading fills the attachments, attachmentType() reduces them to a code, and
 * isResendable() combines that code with the sender that from() looks up at the time of the call.
 * The owning user leads to the sender and also goes into the catalogue check for boosters.
 */
#include "model/mail/UserGiftData.h"

#include "model/boosters/UserBoosterCollection.h"
#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {

// Splits at the first bar: "12|3" gives the ident "12" and the count 3. Text without a bar is all
// ident with count 0, and where no number follows the bar, NaN becomes 0.
BoosterReward parseBoosterReward(const Value& value) {
    const std::string text = field::textOf(value);
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) {
        return {text, 0};
    }
    return {text.substr(0, bar), loose::nanToZero(loose::leadingInteger(text.substr(bar + 1)))};
}

UserData* UserGiftData::from() const {
    if (senderId_.empty() || user_ == nullptr || user_->worldData() == nullptr) {
        return nullptr;
    }
    return user_->worldData()->getUserById(senderId_);
}

// Lives are tested first, so a mail with both lives and a toad counts as a life. The codes equal
// Gift::LIVE and Gift::TOAD.
std::optional<std::string> UserGiftData::attachmentType() const {
    if (attachedLives_ > 0) {
        return "1";
    }
    if (attachedBooster_ && attachedBooster_->ident() == UserBoosterData::ALWAYS_OPEN) {
        return "2";
    }
    return std::nullopt;
}

bool UserGiftData::isResendable() const {
    const UserData* sender = from();
    return sender != nullptr && !sender->isVirtual() && sendBack_ > 0 && attachmentType().has_value();
}

void UserGiftData::deserialize(const Value& input) {
    field::readText(input, "mid", id_);
    field::readText(input, "from", senderId_);
    field::readInt(input, "sendBack", sendBack_);
    field::readBool(input, "isRequest", isRequest_);
    // What a mail gives is checked here, where it enters: a negative gift or a booster the game does not know is
    // refused, and an amount beyond reason stops at the ceiling.
    const std::string owner = "UserGiftData " + id_.substr(0, 40);
    if (const Value* lives = field::find(input, "lives")) {
        // A refused number of lives becomes 0, so lives from an earlier read do not survive it.
        attachedLives_ = loose::checkedGift(*lives, owner + " 'lives'", UserData::MAXIMUM_LIVES).value_or(0);
    }
    if (const Value* cash = field::find(input, "cash")) {
        const auto amount = loose::checkedGift(*cash, owner + " 'cash'");
        attachedMoney_ = amount ? make<MoneyData>(MoneyData::TYPE_DIAMONDS, *amount) : nullptr;
    }
    if (const Value* boosters = field::find(input, "boosters")) {
        const BoosterReward reward = parseBoosterReward(*boosters);
        const auto count = loose::checkedGift(Value(reward.count), owner + " 'boosters'");
        // Dropped before the checks, so a refused ident or count leaves no booster from an earlier
        // read behind.
        attachedBooster_ = nullptr;
        if (!UserBoosterCollection::inCatalogue(reward.ident, user_)) {
            log::warn("{}: booster '{}' is not in the catalogue; refused", owner, reward.ident.substr(0, 40));
        } else if (count) {
            attachedBooster_ = make<UserBoosterData>();
            attachedBooster_->readExternal(Value::object({{"ident", Value(reward.ident)}, {"num", *count}}));
        }
    }
}

} // namespace tovik
