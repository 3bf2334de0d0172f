#include "model/mail/UserGiftData.h"

#include "model/user/UserData.h"
#include "model/utils/Fields.h"
#include "model/world/WorldData.h"
#include "platform/core/Loose.h"

namespace tovik {

BoosterReward parseBoosterReward(const Value& value) {
    const std::string text = field::textOf(value);
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) {
        return {text, 0};
    }
    return {text.substr(0, bar), field::leadingIntOf(Value(text.substr(bar + 1)))};
}

UserData* UserGiftData::from() const {
    if (senderId_.empty() || user_ == nullptr || user_->worldData() == nullptr) {
        return nullptr;
    }
    return user_->worldData()->getUserById(senderId_);
}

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
    field::readInt(input, "lives", attachedLives_);
    field::readBool(input, "isRequest", isRequest_);
    if (const Value* cash = field::find(input, "cash")) {
        attachedMoney_ = make<MoneyData>(MoneyData::TYPE_DIAMONDS, loose::int32Of(*cash));
    }
    if (const Value* boosters = field::find(input, "boosters")) {
        const BoosterReward reward = parseBoosterReward(*boosters);
        attachedBooster_ = make<UserBoosterData>();
        attachedBooster_->readExternal(Value::object({{"ident", Value(reward.ident)}, {"num", reward.count}}));
    }
}

} // namespace tovik
