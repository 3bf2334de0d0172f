#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loading/Singleton.h"
#include "platform/core/Object.h"
#include "platform/io/Bytes.h"

namespace tovik {

class AnimDecoder;
class Animation;
class Event;

/// The decoded animations of the game by key: a key chosen by the caller ("tovik"), the class name of the game
/// objects that show it ("Fly"), or a bundle animation's own id ("Bubbles_Cloud"). Entries appear when their
/// decoding completes and are never removed.
class AnimManager final : public Object, public Singleton<AnimManager> {
public:
    /// Throws "Use inst method!" while one exists.
    AnimManager() : Singleton("Use inst method!") {}
    [[nodiscard]] static AnimManager& inst() { return instanceOf(); }

    /// Decodes one archive with a new decoder kept under `key`; once it completes, its first animation (or none) is
    /// stored under `key`. `archiveName` names the archive in messages (the key when none is given); `advances` is
    /// the clock's advance on which the decoding completes (`decodeByteArray` of `AnimDecoder`).
    std::shared_ptr<AnimDecoder> add(Bytes animZip, const std::string& key, const std::string& archiveName = {},
                                     int advances = 1);
    /// Decodes a bundle; once it completes, each of its animations is stored under its own id (a later one of the
    /// same id replaces an earlier one). The decoder is not kept.
    std::shared_ptr<AnimDecoder> addBundle(Bytes bundle, const std::string& name = "an animation bundle",
                                           int advances = 1);
    /// Completes every decoding still running, waiting for the workers: for the screens that show the animations.
    void finishDecoding();

    /// The animation of a key or id; none until its decoding has completed.
    [[nodiscard]] std::shared_ptr<const Animation> getDataById(std::string_view id) const;
    /// The animation stored under exactly that class name; base classes are not searched.
    [[nodiscard]] std::shared_ptr<const Animation> getDataByClass(std::string_view className) const {
        return getDataById(className);
    }
    /// The animation of a game class, which names itself with `CLASS_NAME`.
    template <class T>
    [[nodiscard]] std::shared_ptr<const Animation> getDataByClass() const {
        return getDataById(T::CLASS_NAME);
    }
    /// The decoder that `add` started for a key, with all its results.
    [[nodiscard]] std::shared_ptr<AnimDecoder> getDecoder(std::string_view key) const;

    void dispose() override;

private:
    void onDecoded(Event& event);
    void onBundleDecoded(Event& event);

    std::map<std::string, std::shared_ptr<const Animation>, std::less<>> list_;
    std::map<std::string, std::shared_ptr<AnimDecoder>, std::less<>> decoders_;
    std::map<const AnimDecoder*, std::string> decodersKeys_;
    std::vector<std::shared_ptr<AnimDecoder>> bundles_;
};

} // namespace tovik
