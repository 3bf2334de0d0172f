#pragma once

#include <array>
#include <functional>
#include <future>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/loading/Singleton.h"
#include "model/settings/Properties.h"
#include "platform/core/Object.h"
#include "platform/io/Bytes.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class AnimDecoder;
class AssetQueue;
class Texture;

/// An embedded animation archive and where the animation registry keeps it: under a key, as a bundle whose
/// animations go under their own ids, or not at all (its user decodes it).
struct EmbeddedAnimation {
    enum class Registration { Key, Bundle, None };
    std::string_view member;
    std::string_view key;
    Registration registration = Registration::Key;
};

/// The game's store of textures, atlases, bitmap fonts and embedded files. At start-up `init` loads the eleven
/// start-up files (the interface, play-field and level-button atlases, the level-number font, the map's limiter and
/// the particle pictures) and starts decoding the embedded animations into the animation registry; it calls its
/// callback when the files are in, without waiting for the animations: the screens that show them complete their
/// decoding when they are built (`finishDecoding` of `AnimManager`), and otherwise they complete a second after
/// they started. From then on the game takes its textures from here by name.
class Assets final : public Object, public Singleton<Assets> {
public:
    /// The start-up files, in queue order, relative to the application directory.
    static constexpr std::array<std::string_view, 11> STARTUP_FILES{
        "img/atlasses/prototype_atlas_ui.xml",
        "img/atlasses/prototype_atlas_ui.png",
        "img/atlasses/prototype_atlas.xml",
        "img/atlasses/prototype_atlas.ctex",
        "img/atlasses/map_level_button.ctex",
        "img/atlasses/map_level_button_atlas.xml",
        "img/atlasses/map_level_button_font.fnt",
        "img/map/limiter.png",
        "img/particle_1.ctex",
        "img/particle_2.ctex",
        "img/particle_bubble.png",
    };

    using EmbeddedAnimation = tovik::EmbeddedAnimation;
    static constexpr std::array<EmbeddedAnimation, 13> ANIMATIONS{{
        {"anim_bear", "zabble"},
        {"anim_rabbit", "tovik"},
        {"anim_firefly", "Fly"},
        {"friend_crab", "CrabBubble"},
        {"friend_frog", "RandomFrogBubble"},
        {"friend_penguin", "PenguinBubble"},
        {"anim_preloader_bubbles", "PreloaderBubblesAnimation"},
        {"anim_preloader_rabbit", "PreloaderDialog"},
        {"anim_bear_button", "MapLevelButton"},
        {"anim_diamonds", "BankEntryIcon"},
        {"anim_tutorial", "tutorial"},
        {"anim_bubbles", "", EmbeddedAnimation::Registration::Bundle},
        {"anim_fb_connect_wait", "", EmbeddedAnimation::Registration::None},
    }};

    /// The advances of the animation clock, a second of frames, after which the embedded animations complete
    /// unasked: on any machine their workers are done by then, so that the frame thread does not wait for them.
    static constexpr int ANIMATION_ADVANCES = 60;

    using Ready = std::function<void()>;
    /// Gets every fault, a line each naming its file.
    using Failed = std::function<void(const std::string& faults)>;

    /// Throws "Singleton cannot be instantiated again." while one exists.
    explicit Assets(float scaleFactor = 1, bool useMipmaps = true);
    ~Assets() override;
    [[nodiscard]] static Assets& instance() { return instanceOf(); }

    /// Loads the start-up files and starts decoding the embedded animations. When the files are in, `onReady` runs;
    /// when a file or an animation archive was missing or a file damaged, `onFailed` runs instead (or, without one,
    /// the faults are logged and `onReady` runs). Neither comes inside this call. An archive that turns out damaged
    /// later is logged when its decoding completes.
    void init(Ready onReady, Failed onFailed = {});
    /// Starts decoding the registered embedded animations; the decoders that it started.
    std::vector<std::shared_ptr<AnimDecoder>> initAnimations();

    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view name) const;
    [[nodiscard]] std::vector<std::shared_ptr<Texture>>
    getTextures(std::string_view prefix = {}, std::vector<std::shared_ptr<Texture>>* list = nullptr) const;
    /// "skin" always gives the skin properties; another name gives the parsed property file held under it, parsed on
    /// first use; none when there is none.
    [[nodiscard]] const Properties* getProperties(std::string_view name);
    /// The particle textures "bubble_1" and "bubble_2"; none before the start-up files are in.
    [[nodiscard]] std::shared_ptr<Texture> particlesTexturesHASH(std::string_view key) const;

    /// Reads the start-up files now and starts unpacking their pictures on the workers, for `init` to find under
    /// way: the launcher calls it while the window is being made. Needs the application directory.
    void prefetchStartupFiles();

    /// A texture of an embedded picture, made on first use; none, logged, when the file is missing or damaged.
    [[nodiscard]] std::shared_ptr<Texture> embeddedTexture(std::string_view member, bool repeat = false);
    /// Starts decoding several embedded pictures side by side on the workers, for the `embeddedTexture` calls that
    /// come later and take what they made: the start-up pictures, wanted before the first frame, are decoded while
    /// the window is being made. One that fails is left to that call to report.
    void decodeEmbeddedAhead(std::initializer_list<std::string_view> members);
    /// Lets go of the textures of these embedded pictures: they go once nothing shows them, and a later
    /// `embeddedTexture` makes them anew. For pictures that show for a while only, such as the start-up pictures.
    void releaseEmbeddedTextures(std::initializer_list<std::string_view> members);
    /// The store underneath.
    [[nodiscard]] AssetQueue& manager() { return *manager_; }

    void dispose() override;

protected:
    void created() override;

private:
    void onProgress(double fraction);
    void onAnimationDecoded();
    void finishWhenDone();

    float scaleFactor_;
    bool useMipmaps_;
    std::shared_ptr<AssetQueue> manager_;
    Ready onReady_;
    Failed onFailed_;
    bool filesIn_ = false;
    bool finished_ = true;
    /// The decoders still running, each with its archive's path.
    std::vector<std::pair<std::shared_ptr<AnimDecoder>, std::string>> decoding_;
    std::vector<std::string> faults_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> particles_;
    std::map<std::string, Properties, std::less<>> properties_;
    /// Between `init` and the moment the start-up files are all in, when the animations start decoding.
    bool animationsPending_ = false;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> embedded_;
    /// Embedded pictures on their way from the workers.
    struct Decoding {
        std::shared_ptr<const Bytes> bytes;
        std::future<std::optional<PixelImage>> pixels;
    };
    std::map<std::string, Decoding, std::less<>> decodingEmbedded_;
};

} // namespace tovik
