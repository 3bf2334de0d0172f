/*
 * Starts asset loads over files that each test writes and checks which event a load ends with, and
 * the status, path and content it leaves. A load is begun, shown to have ended nothing yet, and
 * then frames are run until the ready or failed event has been recorded. Path folders and the
 * remote base are state shared through AssetList and LoaderManager, so a test that depends on them
 * initializes them before it calls load. Refused names and damaged files are expected to travel
 * the same event route as good ones.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AssetWorld.h"
#include "assets/content/GameSceneBackgroundAsset.h"
#include "assets/content/LevelDataAsset.h"
#include "assets/kinds/AnimBundleAsset.h"
#include "assets/kinds/JSONAsset.h"
#include "assets/kinds/PNGAsset.h"
#include "assets/kinds/PNGAtlasAsset.h"
#include "assets/kinds/XMLAsset.h"
#include "assets/loading/AssetEvent.h"
#include "platform/animation/PngEncoder.h"
#include "platform/core/Json.h"
#include "platform/io/Gzip.h"
#include "platform/io/LogCapture.h"
#include "platform/render/CompressedTexture.h"

namespace tovik {
namespace {

using testing::AssetWorld;

/// What one asset said, in order.
struct Heard {
    // Compared as a whole list, so a second event or one of the wrong kind that came before the
    // check fails the test too.
    std::vector<std::string> events;
    std::string message;
    // The handlers capture this, so the Heard must outlive the listening. Assigning {} to it
    // empties the fields but keeps the object in place, and listeners added earlier go on writing
    // to it.
    void listen(Asset& asset, const Object* owner) {
        asset.addEventListener(AssetEvent::ASSET_PREPARED, owner, [this](Event&) { events.push_back("ready"); });
        asset.addEventListener(AssetEvent::ASSET_FAILED, owner, [this](Event& e) {
            // Written by the failure handler alone; after a ready event it keeps what it held
            // before.
            events.push_back("failed");
            message = static_cast<AssetEvent&>(e).message();
        });
    }
};

// A bare Object to hand over as listener owner, kept by the fixture for the whole test.
struct Owner : Object {};

class Loading : public AssetWorld {
protected:
    Ref<Owner> owner = make<Owner>();
    Heard heard;

    // Listens before it calls load, then runs frames until some event comes. The asset is returned
    // after a failure as well, so the caller has to check events or status. Reset heard before a
    // second call, because the check right after load expects an empty list.
    template <class Kind>
    Ref<Kind> loaded(const std::string& address, std::optional<AssetInfo> info = std::nullopt) {
        auto asset = make<Kind>(std::move(info));
        heard.listen(*asset, owner.get());
        asset->load(address);
        // No frame has run at this point, so an event here could only have been sent from inside
        // load.
        EXPECT_TRUE(heard.events.empty()) << "an asset must not end inside load";
        EXPECT_EQ(asset->status(), Asset::STATUS_LOADING);
        EXPECT_TRUE(frameUntil([&] { return !heard.events.empty(); })) << address;
        return asset;
    }
};

TEST_F(Loading, GzipIsTakenFromTheFirstByteAloneWhateverTheName) {
    const std::string json = R"({"game_config": "data/main_config.json"})";
    // The names are swapped on purpose of the check: the .gz file starts with a brace, 0x7B, and
    // the .txt file with the gzip mark 0x1F. Both must give the same JSON.
    write("plain.json.gz", json);
    write("packed.txt", gzip::compress(bytesOf(json)));
    for (const char* name : {"plain.json.gz", "packed.txt"}) {
        heard = {};
        const auto asset = loaded<JSONAsset>(name);
        EXPECT_EQ(heard.events, std::vector<std::string>{"ready"}) << name;
        EXPECT_EQ(asset->status(), Asset::STATUS_READY_SUCCESS);
        EXPECT_EQ(asset->content()["game_config"].textOr(""), "data/main_config.json") << name;
        EXPECT_EQ(asset->safeData().readString("game_config"), "data/main_config.json");
        // Tells what the bytes turned out to be: false for plain.json.gz and true for packed.txt.
        EXPECT_EQ(asset->isGzipped(), std::string(name) == "packed.txt");
    }
}

TEST_F(Loading, EveryDamagedOrMissingFileEndsInAFailureThatNamesIt) {
    // The right gzip mark and the deflate method, but seven bytes in all, while a gzip header
    // alone takes ten. It is recognized as gzip and then cannot be unpacked.
    const Bytes brokenGzip = {0x1F, 0x8B, 8, 0, 1, 2, 3};
    write("broken.json", brokenGzip);
    write("not.json", "{\"a\": ");
    write("empty.json", "");
    // The row element is still open when level closes, so the parser meets a mismatched end tag.
    write("bad.xml", "<level><row></level>");
    // Opens with the first four bytes of the PNG signature, followed by plain text.
    write("bad.png", "\x89PNG but no picture");
    write("plain.json", "{}");
    struct Case {
        const char* file;
        // A factory, because each case needs a fresh asset of its own kind behind the common Asset
        // type.
        std::function<Ref<Asset>()> make;
        // Text that the failure message must contain in addition to the file name.
        const char* why;
    };
    const std::vector<Case> cases = {
        {"missing.json", [] { return make<JSONAsset>(); }, ""},
        {"broken.json", [] { return make<JSONAsset>(); }, "gzip"},
        {"not.json", [] { return make<JSONAsset>(); }, "not JSON"},
        {"empty.json", [] { return make<JSONAsset>(); }, "not JSON"},
        {"bad.xml", [] { return make<XMLAsset>(); }, "XML"},
        {"bad.png", [] { return make<PNGAsset>(); }, ""},
        // Gunzip forced on plain data.
        {"plain.json", [] { return make<JSONAsset>(); }, "gzip"},
    };
    for (const Case& c : cases) {
        heard = {};
        // Made anew for each case, before the load starts, so a log line from an earlier case
        // cannot satisfy the check at the end.
        testing::LogCapture log;
        auto asset = c.make();
        // The flag goes in before load. The content is valid JSON, so the failure comes from the
        // forced unpacking and not from the parser.
        if (std::string(c.file) == "plain.json") {
            asset->gzipped();
        }
        heard.listen(*asset, owner.get());
        asset->load(c.file);
        EXPECT_TRUE(heard.events.empty());
        ASSERT_TRUE(frameUntil([&] { return !heard.events.empty(); })) << c.file;
        EXPECT_EQ(heard.events, std::vector<std::string>{"failed"}) << c.file;
        EXPECT_EQ(asset->status(), Asset::STATUS_READY_FAIL) << c.file;
        EXPECT_NE(heard.message.find(c.file), std::string::npos) << heard.message;
        EXPECT_NE(heard.message.find(c.why), std::string::npos) << heard.message;
        EXPECT_TRUE(log.contains(c.file));
    }
}

TEST_F(Loading, TheCacheBreakerAppendsTheTimeOfEachRequest) {
    write("data/main_config.json", "{}");
    auto plain = loaded<JSONAsset>("data/main_config.json");
    EXPECT_EQ(plain->path(), "data/main_config.json");

    auto breaking = make<JSONAsset>();
    // The switch is set before load, since the path with its time is already complete when load
    // returns.
    breaking->useCb().load("data/main_config.json");
    // The clock is read again after load with no frame in between, so both readings must give the
    // same millisecond.
    EXPECT_EQ(breaking->path(), "data/main_config.json?" + std::to_string(clock().unixMs()));
    EXPECT_TRUE(frameUntil([&] { return breaking->isReady(); }));
}

TEST_F(Loading, AnUnloadedRequestIsNeverHeardAndAStartedLoadNeedsNoHolder) {
    write("a.json", "[1, 2]");
    auto asset = make<JSONAsset>();
    heard.listen(*asset, owner.get());
    asset->load("a.json");
    // Comes before the first frame, while the request is still open. The five frames that follow
    // give a late event the chance to show itself.
    asset->unload();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(asset->status(), Asset::STATUS_IDLE);
    // Unloading returns the status to idle but leaves the last path readable.
    EXPECT_EQ(asset->path(), "a.json");

    // Made, heard and started in one expression, with nobody keeping it.
    Value got;
    // The temporary Ref is gone at the end of this statement, so the pending request has to keep
    // the asset alive until its event. The handler writes to got by reference, which is why got is
    // declared outside and outlives the wait.
    make<JSONAsset>()
        ->addEventListenerChain(
            AssetEvent::ASSET_PREPARED, owner.get(),
            [&got](Event& e) { got = static_cast<JSONAsset*>(static_cast<AssetEvent&>(e).asset())->content(); })
        .load("a.json");
    EXPECT_EQ(LoaderManager::current().pendingCount(), 1u);
    EXPECT_TRUE(frameUntil([&] { return got.isArray(); }));
    // The request is taken off the list once it has ended.
    EXPECT_EQ(LoaderManager::current().pendingCount(), 0u);
}

TEST_F(Loading, DescriptionsKindsAndDisposal) {
    auto bare = make<JSONAsset>();
    EXPECT_EQ(bare->key(), "");
    EXPECT_EQ(bare->type(), "");

    write("img/ui.png", encodePng(testing::solidPicture(4, 2)));
    auto atlas = loaded<PNGAtlasAsset>(
        "img/ui.png", AssetInfo(Value::object({{"key", "ui"}, {"type", "png_atlas"}, {"assetPath", "img/ui.png"}})));
    EXPECT_TRUE(atlas->isReady());
    EXPECT_FALSE(atlas->rawBytes().empty());
    EXPECT_EQ(atlas->key(), "ui");
    // Drops the description along with the bytes, so key and type have to be read before this
    // call.
    atlas->dispose();
    EXPECT_EQ(atlas->key(), "");
    EXPECT_EQ(atlas->type(), "");
    EXPECT_TRUE(atlas->rawBytes().empty());
    // This kind cannot be made without a description; the refusal comes while the object is being
    // constructed.
    EXPECT_THROW((void)make<PNGAtlasAsset>(std::nullopt), ArgumentError);

    heard = {};
    auto picture = loaded<PNGAsset>("img/ui.png");
    // Stops the test here on a null picture, since the next line dereferences it.
    ASSERT_TRUE(picture->content());
    EXPECT_EQ(picture->content()->width, 4);
    // A plain load fills content() with the decoded picture and leaves bitmap() null.
    EXPECT_FALSE(picture->bitmap());
}

TEST_F(Loading, ABundleIsReadyOnceDecodedAlsoWhenItHoldsNothing) {
    write("anim/bubbles.zip", testing::archiveBytes("bubbles.json"));
    write("anim/junk.zip", "no archive at all");
    auto bundle = loaded<AnimBundleAsset>("anim/bubbles.zip");
    EXPECT_TRUE(bundle->isSuccess());
    // Ends the test unless there are two results, because the next line reads index 1.
    ASSERT_EQ(bundle->results().size(), 2u);
    EXPECT_EQ(bundle->results()[1]->id(), "Bubbles_Cloud");

    heard = {};
    testing::LogCapture log;
    // Damaged archives still end with "ready", unlike damaged JSON or PNG files. Whoever listens
    // has to ask isSuccess() before using result(), which is null here.
    auto junk = loaded<AnimBundleAsset>("anim/junk.zip");
    EXPECT_EQ(heard.events, std::vector<std::string>{"ready"});
    EXPECT_FALSE(junk->isSuccess());
    EXPECT_FALSE(junk->result());
    EXPECT_TRUE(log.contains("anim/junk.zip"));
}

TEST_F(Loading, ContentPathsComeFromTheRootFilesPathObjectOnly) {
    struct Case {
        const char* root;
        const char* levels;
        const char* locale;
    };
    // The cases run one after another on the same static paths, so an override must not outlast
    // the next initialize: "/lv/" from the second case has to be gone in the third. A flat
    // "path/levels" key and a path that is no object are ignored, and the number 7 is taken as the
    // text "7".
    for (const Case& c : {
             Case{R"({})", "/data/levels/", "/data/locale/"},
             Case{R"({"path": {"levels": "/lv/"}})", "/lv/", "/data/locale/"},
             Case{R"({"path/levels": "/lv/"})", "/data/levels/", "/data/locale/"},
             Case{R"({"path": "levels"})", "/data/levels/", "/data/locale/"},
             Case{R"({"path": {"locale": 7}})", "/data/levels/", "7"},
         }) {
        AssetList::initialize(*json::parse(c.root));
        EXPECT_EQ(AssetList::PATH_LEVEL_INFO(), c.levels) << c.root;
        EXPECT_EQ(AssetList::PATH_LOCALE(), c.locale) << c.root;
        // No case overrides these two, so they keep their defaults throughout.
        EXPECT_EQ(AssetList::PATH_BG(), "/img/backgrounds/") << c.root;
        EXPECT_EQ(AssetList::PATH_SOUNDS(), "/sounds/") << c.root;
    }
}

TEST_F(Loading, LevelFilesLoadFromTheirFolderWithTheTimeOfEachRequest) {
    AssetList::initialize(*json::parse(R"({"path": {"levels": "/lv/"}})"));
    LoaderManager::current().initialize("");
    // Answers the request for /lv/007.xml?time: the leading slash and the query do not keep the
    // file from being found.
    write("lv/007.xml", "<level ident=\"7\"/>");
    auto first = make<LevelDataAsset>();
    first->load("007.xml");
    EXPECT_EQ(first->path(), "/lv/007.xml?" + std::to_string(clock().unixMs()));
    // Moves the clock between the two loads, so the second path must carry a later time than the
    // first.
    clock().advance(5);
    auto second = make<LevelDataAsset>();
    second->load("007.xml");
    EXPECT_EQ(second->path(), "/lv/007.xml?" + std::to_string(clock().unixMs()));
    ASSERT_TRUE(frameUntil([&] { return first->isReady() && second->isReady(); }));
    EXPECT_STREQ(first->content()->child("level").attribute("ident").value(), "7");

    // The folder and the path are joined as plain text.
    LoaderManager::current().initialize("http://127.0.0.1:1/game/");
    // The base ends in a slash and the level folder begins with one, which gives the double slash
    // expected below.
    auto remote = make<LevelDataAsset>();
    remote->load("001.xml");
    EXPECT_TRUE(remote->path().starts_with("http://127.0.0.1:1/game//lv/001.xml?")) << remote->path();
    // Gives the request up before a frame has run, as the path is all that is checked.
    remote->unload();
}

TEST_F(Loading, NamesFromLevelFilesMustNotLeaveTheirFolder) {
    const Bytes texture = compressed_texture::encode(testing::solidPicture(2, 2), {});
    write("img/backgrounds/01_houses.ctex", texture);
    // Lies two folders above img/backgrounds, exactly where "../../secret" would lead. Since a
    // valid texture waits there, a failure means that the name was refused and not that the file
    // was missing.
    write("secret.ctex", texture);
    LoaderManager::current().initialize("");
    auto background = make<GameSceneBackgroundAsset>();
    heard.listen(*background, owner.get());
    background->load("01_houses");
    EXPECT_EQ(background->path(), "/img/backgrounds/01_houses.ctex");
    ASSERT_TRUE(frameUntil([&] { return !heard.events.empty(); }));
    // The asset hands out the encoded bytes as they are in the file, not a decoded picture.
    EXPECT_EQ(background->content(), texture);

    // Parent steps, a folder separator, a query mark and a leading dot are among the names that
    // must fail. The refusal arrives through a later frame like any other failure, not from inside
    // load.
    for (const char* ident : {"../../secret", "a/b", "", "x?y", ".hidden"}) {
        heard = {};
        auto refused = make<GameSceneBackgroundAsset>();
        heard.listen(*refused, owner.get());
        refused->load(ident);
        EXPECT_TRUE(heard.events.empty()) << ident;
        ASSERT_TRUE(frameUntil([&] { return !heard.events.empty(); })) << ident;
        EXPECT_EQ(heard.events, std::vector<std::string>{"failed"}) << ident;
        EXPECT_TRUE(refused->content().empty());
    }
    heard = {};
    auto level = make<LevelDataAsset>();
    heard.listen(*level, owner.get());
    level->load("../root.json");
    ASSERT_TRUE(frameUntil([&] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed"});

    // A remote folder of another scheme is refused by the address rules.
    LoaderManager::current().initialize("ftp://example.org");
    heard = {};
    auto ftp = make<GameSceneBackgroundAsset>();
    heard.listen(*ftp, owner.get());
    // The same name loaded well above, so the folder must be what fails here.
    ftp->load("01_houses");
    ASSERT_TRUE(frameUntil([&] { return !heard.events.empty(); }));
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed"});
    EXPECT_NE(heard.message.find("ftp://example.org"), std::string::npos) << heard.message;
}

TEST_F(Loading, TheLoaderManagerIsOne) {
    (void)LoaderManager::current();
    // Earlier tests set a folder, so this also expects each test to begin without one.
    EXPECT_FALSE(LoaderManager::remoteAssetFolder());
    try {
        // The call to current() above has made the one instance, so this constructor must throw.
        // Without that call this object could be the first.
        LoaderManager second;
        FAIL() << "a second loader manager was made";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Use static getter!");
    }
}

} // namespace
} // namespace tovik
