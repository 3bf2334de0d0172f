/*
 * Follows assets from the index file to finished textures. The Index tests write an index into the
 * application directory, let AssetManager load it and look at the table of keys it builds. The
 * Resources tests wrap an asset in a TextureResource, subscribe callbacks and run frames until the
 * resource is completed, then check the order of calls, the texture's scale and what dispose()
 * leaves behind. Waiting goes by frames because replies arrive only when the fixture polls.
 */
#include <gtest/gtest.h>

#include "AssetWorld.h"
#include "assets/index/IndexFileAsset.h"
#include "assets/kinds/CompressedTextureAsset.h"
#include "assets/kinds/JSONAsset.h"
#include "assets/kinds/PNGAsset.h"
#include "assets/resources/ResourceEvent.h"
#include "assets/resources/TextureResource.h"
#include "platform/io/Gzip.h"
#include "platform/io/LogCapture.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/Texture.h"
#include "support/Uncaught.h"

namespace tovik {
namespace {

using testing::AssetWorld;

class Index : public AssetWorld {
protected:
    void writeIndex(std::string_view json) { write("data/asset_index.json.gz", gzip::compress(bytesOf(json))); }
    // True means that loading is over, not that it succeeded: a failed index also leaves the
    // statuses beginning with status_l.
    bool initialise() {
        AssetManager::current().initialize("data/asset_index.json.gz", 1 / 1.14);
        return frameUntil([] { return !AssetManager::current().indexFile()->status().starts_with("status_l"); });
    }
};

TEST_F(Index, KeysAndSubTextureNamesLeadToOneAssetPerEntry) {
    writeIndex(R"({
        "atlas_maps": {"ui_map": [{"SubTexture": {"name": "gui/a"}}, {"SubTexture": {"name": "gui/b"}},
                                  {"SubTexture": {"name": "gui/c"}}, {"other": 1}]},
        "asset_list": [
            {"key": "ui", "type": "png_atlas", "size": 10, "assetPath": "img/ui.png", "atlas_map": "ui_map"},
            {"key": "cfg", "type": "json", "assetPath": "data/x.json"},
            {"key": "cfg", "type": "anim", "assetPath": "anim/x.zip"},
            {"key": "lost", "type": "anim_bundle", "assetPath": "anim/b.zip", "atlas_map": "nowhere"}
        ]})");
    testing::LogCapture log;
    ASSERT_TRUE(initialise());
    AssetManager& manager = AssetManager::current();
    EXPECT_DOUBLE_EQ(manager.assetScale(), 1 / 1.14);
    // Six keys: ui, its three aliases gui/a to gui/c, cfg once, and lost, which stays in the table
    // although its map is missing.
    EXPECT_EQ(manager.tableSize(), 6u);
    const auto ui = manager.assetByKey("ui");
    ASSERT_TRUE(ui);
    for (const char* alias : {"gui/a", "gui/b", "gui/c"}) {
        EXPECT_EQ(manager.assetByKey(alias), ui) << alias;
    }
    EXPECT_EQ(ui->status(), Asset::STATUS_IDLE);
    // Of two entries with the same key the later wins, so cfg is the anim one and four entries
    // give three assets.
    EXPECT_EQ(manager.assetByKey("cfg")->type(), "anim");
    EXPECT_EQ(manager.indexFile()->dataList().size(), 3u);
    EXPECT_TRUE(log.contains("AssetManager: WARNING! Can't find SubTexture info"));
    EXPECT_TRUE(log.contains("WARNING! Asset 'lost' has link to a map 'nowhere', but the map does not described!"));
    // The asset is known but still idle, so there is no texture to give; asking does not wait for
    // one.
    EXPECT_FALSE(manager.getTextureByKey("ui"));
}

TEST_F(Index, MissingMembersLeaveTheTableEmptyOrTheMapsUnresolved) {
    writeIndex(R"({"atlas_maps": {}})");
    ASSERT_TRUE(initialise());
    EXPECT_EQ(AssetManager::current().tableSize(), 0u);

    writeIndex(R"({"asset_list": [{"key": "ui", "type": "png_atlas", "assetPath": "u.png", "atlas_map": "m"}]})");
    testing::LogCapture log;
    ASSERT_TRUE(initialise());
    EXPECT_EQ(AssetManager::current().tableSize(), 1u);
    EXPECT_TRUE(log.contains("'m', but the map does not described!"));
}

TEST_F(Index, AnUnregisteredTypeStopsTheBuildWithTheFactorysError) {
    writeIndex(R"({"asset_list": [{"key": "a", "type": "json", "assetPath": "a.json"},
                                  {"key": "b", "type": "png", "assetPath": "b.png"},
                                  {"key": "c", "type": "json", "assetPath": "c.json"}]})");
    {
        // The factory's error is thrown inside a frame and ends up in the uncaught reports, not
        // here; expected must cover the frames in which that happens.
        testing::ExpectUncaught expected;
        ASSERT_TRUE(initialise());
    }
    ASSERT_EQ(testing::uncaughtReports().size(), 1u);
    EXPECT_NE(testing::uncaughtReports()[0].find("AssetFactory: ERROR! Asset type 'png' does not registered!"),
              std::string::npos);
    // Entries are built in order: a came before the failure and stays, c came after it and is
    // never reached.
    EXPECT_TRUE(AssetManager::current().assetByKey("a"));
    EXPECT_FALSE(AssetManager::current().assetByKey("c"));
    // A missing type is reported as 'null'.
    try {
        (void)AssetFactory::current().createAssetByData(AssetInfo(Value::object({{"key", "x"}})));
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "AssetFactory: ERROR! Asset type 'null' does not registered!");
    }
}

TEST_F(Index, AnIndexWithoutGzipFailsEvenWhenItsJsonIsValid) {
    write("data/asset_index.json.gz", R"({"asset_list": []})");
    testing::LogCapture log;
    ASSERT_TRUE(initialise());
    // Plain JSON under the .gz name is refused, not read as it stands.
    EXPECT_EQ(AssetManager::current().indexFile()->status(), Asset::STATUS_READY_FAIL);
    EXPECT_TRUE(log.contains("data/asset_index.json.gz"));
}

struct Subscriber : Object {
    // Borrowed from the fixture, so several subscribers write into one list and show their order.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void done(Resource&) { calls->push_back(name); }
};

class Resources : public AssetWorld {
protected:
    std::vector<std::string> calls;
    Ref<Subscriber> subscriber(std::string name) {
        auto made = make<Subscriber>();
        made->calls = &calls;
        made->name = std::move(name);
        return made;
    }
    Ref<TextureResource> pictureResource(std::optional<double> scale = std::nullopt) {
        return make<TextureResource>(make<PNGAsset>(AssetInfo::forAddress("img/unlock.png")), scale);
    }
    void SetUp() override {
        write("img/unlock.png", encodePng(testing::solidPicture(8, 4)));
        write("img/map/bg/tile_0.ctex", compressed_texture::encode(testing::solidPicture(6, 6), {}));
    }
};

TEST_F(Resources, WaitingCallbacksRunOnceTheLastSubscribedFirst) {
    auto resource = pictureResource();
    auto first = subscriber("first");
    auto second = subscriber("second");
    int readyEvents = 0;
    resource->addEventListener(ResourceEvent::RESOURCE_READY, first.get(), [&readyEvents](Event&) { ++readyEvents; });
    resource->subscribe(first.get(), &Subscriber::done);
    // Same object and same callback again: the repeat is dropped, and first is called once.
    resource->subscribe(first.get(), &Subscriber::done);
    resource->subscribe(second.get(), &Subscriber::done);
    EXPECT_TRUE(resource->isProcessing());
    // A resource cannot be given back while its fetch is under way.
    EXPECT_THROW(resource->dispose(), RuntimeError);
    ASSERT_TRUE(frameUntil([&] { return resource->isCompleted(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    // The event is sent once for the resource, not once per subscriber.
    EXPECT_EQ(readyEvents, 1);
    ASSERT_TRUE(resource->isSuccess());
    EXPECT_FLOAT_EQ(resource->texture()->scale(), 1);

    // Completed: called at once, nothing is fetched.
    auto late = subscriber("late");
    resource->subscribe(late.get(), &Subscriber::done);
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(Resources, UnsubscribingMovesTheLastCallbackIntoTheGap) {
    auto resource = pictureResource();
    auto a = subscriber("a");
    auto b = subscriber("b");
    auto c = subscriber("c");
    for (const auto& s : {a, b, c}) {
        resource->subscribe(s.get(), &Subscriber::done);
    }
    // From a, b, c the removal of a moves c into its place, giving c, b; called from the back that
    // is b, then c.
    resource->unsubscribe(a.get(), &Subscriber::done);
    ASSERT_TRUE(frameUntil([&] { return resource->isCompleted(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

TEST_F(Resources, DisposingGivesTheTextureBackAndTheNextSubscriberFetchesAgain) {
    auto resource = pictureResource();
    // Disposing before anything was fetched is allowed and does not stop a later subscription.
    resource->dispose();
    auto s = subscriber("s");
    resource->subscribe(s.get(), &Subscriber::done);
    ASSERT_TRUE(frameUntil([&] { return resource->isCompleted(); }));
    // Held here so that the texture can still be asked after the resource has let go of it.
    const auto texture = resource->texture();
    resource->dispose();
    EXPECT_TRUE(texture->isDisposed());
    EXPECT_FALSE(resource->texture());
    EXPECT_EQ(resource->asset()->status(), Asset::STATUS_IDLE);
    resource->subscribe(s.get(), &Subscriber::done);
    // Subscribing starts the new fetch at once, before a frame has run.
    EXPECT_EQ(resource->asset()->status(), Asset::STATUS_LOADING);
    ASSERT_TRUE(frameUntil([&] { return resource->isCompleted(); }));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Resources, ScalesFollowTheFileKindAndTheAssetManager) {
    auto tile = [] { return make<CompressedTextureAsset>(AssetInfo::forAddress("img/map/bg/tile_0.ctex")); };
    // Before the manager is initialised a compressed texture falls back to scale 1; afterwards it
    // takes the manager's 1 / 1.14 unless a scale is passed in, as 1.0 is for one. A PNG's texture
    // stays at 1 even when 0.5 is given.
    auto before = make<TextureResource>(tile());
    EXPECT_DOUBLE_EQ(before->assetScale(), 1);
    write("data/asset_index.json.gz", gzip::compress(bytesOf("{}")));
    AssetManager::current().initialize("data/asset_index.json.gz", 1 / 1.14);
    auto after = make<TextureResource>(tile());
    auto one = make<TextureResource>(tile(), 1.0);
    auto picture = pictureResource(0.5);
    auto s = subscriber("s");
    for (const auto& r : {after, one, picture}) {
        r->subscribe(s.get(), &Subscriber::done);
    }
    ASSERT_TRUE(frameUntil([&] { return after->isCompleted() && one->isCompleted() && picture->isCompleted(); }));
    EXPECT_NEAR(after->texture()->scale(), 1 / 1.14, 1e-6);
    EXPECT_FLOAT_EQ(one->texture()->scale(), 1);
    EXPECT_FLOAT_EQ(picture->texture()->scale(), 1);
}

TEST_F(Resources, AFileThatCannotBeFetchedCompletesWithFailure) {
    auto resource = make<TextureResource>(make<PNGAsset>(AssetInfo::forAddress("img/missing.png")));
    auto s = subscriber("s");
    int readyEvents = 0;
    resource->addEventListener(ResourceEvent::RESOURCE_READY, s.get(), [&readyEvents](Event&) { ++readyEvents; });
    resource->subscribe(s.get(), &Subscriber::done);
    ASSERT_TRUE(frameUntil([&] { return resource->isCompleted(); }));
    EXPECT_FALSE(resource->isSuccess());
    EXPECT_FALSE(resource->texture());
    // Callbacks run on failure too, so a subscriber must check isSuccess(); RESOURCE_READY is not
    // sent for a failed fetch.
    EXPECT_EQ(calls, std::vector<std::string>{"s"});
    EXPECT_EQ(readyEvents, 0);
    // Disposing also clears a failed result, so the resource counts as not completed.
    resource->dispose();
    EXPECT_FALSE(resource->isCompleted());
}

} // namespace
} // namespace tovik
