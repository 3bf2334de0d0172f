/*
 * Keeps the mail box in step with the server's list and announces its changes. The mails are held
 * as children, whose order toArray() reverses, and in a map by message id for getById(), so code
 * that adds or removes a mail must alter both. Child events reach onChildrenChanged(), which
 * raises a "change" unless a Batch has muted the box. Rebuilds and group removals work inside a
 * Batch and raise a single "change" after it has ended.
 */
#include "model/mail/UserGiftsCollection.h"

#include <algorithm>

#include "model/tree/DataEvents.h"
#include "model/utils/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace tovik {

// Mutes the box for the length of a scope; the destructor lifts the mute on every way out,
// exceptions included. The mute is a plain flag and not a counter, so batches on one box must not
// nest: the end of the inner one would unmute the outer.
class UserGiftsCollection::Batch {
public:
    explicit Batch(UserGiftsCollection& box) : box_(box) { box_.muted_ = true; }
    ~Batch() { box_.muted_ = false; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    UserGiftsCollection& box_;
};

void UserGiftsCollection::created() {
    DataValueObjectContainer::created();
    addEventListener(DataBaseEvent::ADDED, this, &UserGiftsCollection::onChildrenChanged);
    addEventListener(DataBaseEvent::REMOVED, this, &UserGiftsCollection::onChildrenChanged);
}

void UserGiftsCollection::onChildrenChanged() {
    if (!muted_) {
        raiseChange();
    }
}

void UserGiftsCollection::raiseChange() {
    DataBaseEvent changed(DataBaseEvent::CHANGE, true);
    dispatchEvent(changed);
}

void UserGiftsCollection::deserialize(const Value& input) {
    const Value* gifts = field::find(input, "gifts");
    if (gifts == nullptr || gifts->isNull()) {
        return;
    }
    if (!gifts->isArray()) {
        log::warn("UserGiftsCollection: 'gifts' is no list; the box is kept as it was");
        return;
    }
    {
        Batch batch(*this);
        // The old map keeps its mails alive while the children are removed, so an id that comes
        // again gets its earlier object back and pointers to that mail stay valid.
        std::map<std::string, std::shared_ptr<UserGiftData>, std::less<>> previous = std::move(byId_);
        // A map that was moved from is in an unspecified state, so it is emptied explicitly.
        byId_.clear();
        removeChildren();
        const std::size_t count = std::min(gifts->size(), MAX_MAILS);
        if (count < gifts->size()) {
            log::warn("UserGiftsCollection: 'gifts' holds {} mails; the {} after the first {} wait for a later check",
                      gifts->size(), gifts->size() - count, count);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const Value& entry = gifts->items()[i];
            const Value& mid = entry["mid"];
            if (mid.isNullish() || field::textOf(mid).empty()) {
                log::warn("UserGiftsCollection: Gift must have MID field; skipped {}", json::stringify(entry));
                continue;
            }
            const std::string id = field::textOf(mid);
            // A new id gets an empty slot here. If the list names an id twice, the second entry
            // finds the slot filled and is read into the same mail, without adding another child.
            std::shared_ptr<UserGiftData>& gift = byId_[id];
            if (!gift) {
                const auto kept = previous.find(id);
                gift = kept != previous.end() ? kept->second : make<UserGiftData>();
                addChild(gift);
            }
            gift->readExternal(entry);
        }
    }
    // Raised after the batch has ended, so listeners see the finished box, and changes that they
    // make to it in turn are announced.
    raiseChange();
}

void UserGiftsCollection::removeGifts(const std::vector<UserGiftData*>& gifts) {
    {
        Batch batch(*this);
        for (UserGiftData* gift : gifts) {
            if (gift == nullptr || gift->parent() != this) {
                log::warn("UserGiftsCollection: a mail that is not in the box cannot be removed");
                continue;
            }
            // The entry goes only if it holds this very object, not merely the same id. The tree
            // still holds the mail after the map lets go, so the pointer remains usable for
            // removeChild().
            if (const auto found = byId_.find(gift->id()); found != byId_.end() && found->second.get() == gift) {
                byId_.erase(found);
            }
            removeChild(gift);
        }
    }
    raiseChange();
}

std::vector<UserGiftData*> UserGiftsCollection::toArray() const {
    std::vector<UserGiftData*> mails;
    mails.reserve(children().size());
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        if (auto* mail = dynamic_cast<UserGiftData*>(it->get())) {
            mails.push_back(mail);
        }
    }
    return mails;
}

UserGiftData* UserGiftsCollection::getById(std::string_view id) const {
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second.get() : nullptr;
}

void UserGiftsCollection::clear() {
    DataValueObjectContainer::clear();
    byId_.clear();
}

} // namespace tovik
