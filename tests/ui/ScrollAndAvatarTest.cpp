/*
 * Tests a scrolling list driven by pointer events and a picture loader fed from a folder or a
 * local server. Scrolling uses two clocks: the fixture's, which times a drag, and the shared
 * animation clock, whose frames carry the coasting. Pictures arrive in steps: setting a source
 * starts a request, and the result shows only after the client is polled and frames advance, so
 * those tests call settle() before they look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <httplib.h>

#include <thread>

#include "UiFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/io/HttpClient.h"
#include "platform/render/PictureFile.h"
#include "ui/extension/AvatarLoader.h"
#include "ui/extension/ScrollContainer.h"

namespace tovik::testing {
namespace {

// The window is 332 high, so the scroll range is the content's height less 332: 68 for content of
// 400, 4668 for 5000. The tests pass fractions of that range to reach a wanted offset.
class Scrolling : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        list = make<extension::ScrollContainer>(true);
        stage->addChild(list);
        list->setWidth(330);
        list->setHeight(332);
    }
    void fill(float height) { list->addContent(make<Quad>(330, height)); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            AnimationClock::shared().advanceTime(1.0 / 60);
        }
    }
    std::shared_ptr<extension::ScrollContainer> list;
};

TEST_F(Scrolling, ContentStopsAtItsEndAndTheFractionFollowsTheOffset) {
    fill(400);
    EXPECT_EQ(list->scrollPercent(), 0);
    list->setScrollPercent(0.5);
    EXPECT_EQ(list->offset(), 34);
    EXPECT_DOUBLE_EQ(list->scrollPercent(), 0.5);
    list->setScrollPercent(1);
    EXPECT_EQ(list->offset(), 68);
    EXPECT_EQ(list->y(), -68) << "the container moves up as the window moves down";
    // Drag up by 20: the last part of the content rises above the window's bottom.
    input->pointer(PointerAction::Press, 1, {100, 200});
    // A step that starts within the range may carry past its end, here from 68 to 88; the next one
    // starts beyond the end and is refused.
    input->pointer(PointerAction::Move, 1, {100, 180});
    EXPECT_EQ(list->offset(), 88);
    input->pointer(PointerAction::Move, 1, {100, 160});
    EXPECT_EQ(list->offset(), 88) << "no step further towards the end";
    // Measured from the last pointer place, 160, although the step to it was refused: 30 units
    // down take 88 to 58.
    input->pointer(PointerAction::Move, 1, {100, 190});
    EXPECT_EQ(list->offset(), 58);
    input->pointer(PointerAction::Release, 1, {100, 190});
}

TEST_F(Scrolling, ALiftedFingerCoastsByItsLastStepUntilTheSpeedDecays) {
    fill(5000);
    list->setScrollPercent(1000.0 / (5000 - 332));
    ASSERT_EQ(list->offset(), 1000);
    input->pointer(PointerAction::Press, 1, {100, 100});
    // The fixture's clock gives the drag its duration: 15 units of way over 15 of time make the
    // speed of 1.0 expected below.
    clock->advance(15);
    input->pointer(PointerAction::Move, 1, {100, 115});
    input->pointer(PointerAction::Release, 1, {100, 115});
    EXPECT_DOUBLE_EQ(list->inertia(), 1.0);
    EXPECT_TRUE(list->isCoasting());
    int coasted = 0;
    while (list->isCoasting() && coasted < 100) {
        frames(1);
        ++coasted;
    }
    EXPECT_EQ(coasted, 19);
    // The drag takes 15 and each of the 19 frames another 15, which leaves 700. The step keeps its
    // size while the speed decays; it doesn't shrink with it.
    EXPECT_EQ(list->offset(), 1000 - 15 - 19 * 15);
}

TEST_F(Scrolling, NearTheTopAFastStepWaitsThenSnaps) {
    fill(5000);
    list->setScrollPercent(5.0 / (5000 - 332));
    ASSERT_EQ(list->offset(), 5);
    input->pointer(PointerAction::Press, 1, {100, 100});
    clock->advance(1);
    input->pointer(PointerAction::Move, 1, {100, 120});
    EXPECT_EQ(list->offset(), 5) << "a drag step past the top is refused";
    // Refused as well, since 5 - 12 is below 0, yet the way still counts towards the speed: 32
    // units in all over 1 of time.
    input->pointer(PointerAction::Move, 1, {100, 132});
    input->pointer(PointerAction::Release, 1, {100, 132});
    EXPECT_DOUBLE_EQ(list->inertia(), 32);
    frames(1);
    EXPECT_EQ(list->offset(), 5);
    while (list->isCoasting()) {
        frames(1);
    }
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(Scrolling, TheSliderShowsOnlyForContentTallerThanTheWindow) {
    fill(100);
    EXPECT_FALSE(list->slider()->visible());
    fill(400);
    EXPECT_TRUE(list->slider()->visible());
    // Scrolling changes the list's own y, so a slider inside the list would move with it; on the
    // stage it doesn't inherit that shift.
    EXPECT_EQ(list->slider()->parent(), stage.get());
    auto plain = make<extension::ScrollContainer>(false);
    stage->addChild(plain);
    plain->setHeight(100);
    plain->addContent(make<Quad>(10, 400));
    EXPECT_FALSE(plain->slider()->visible());
}

/// An application directory of pictures, and a client over it.
class Avatars : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        directory = std::filesystem::temp_directory_path() / ("avatars-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory / "img");
        std::filesystem::create_directories(directory / "friends");
        writePng(pixels(48, 48), (directory / "img/default_avatar.png").string());
        writePng(pixels(64, 32), (directory / "friends/ann.png").string());
        writePng(pixels(3000, 4), (directory / "friends/banner.png").string());
        std::ofstream(directory / "friends/broken.png") << "not a picture";
        std::ofstream(directory / "friends/empty.png").close();
        http = std::make_unique<HttpClient>(directory);
        AvatarLoader::setHttpClient(http.get());
    }
    void TearDown() override {
        // The loader was given a bare pointer to the client, so it is cleared before the client is
        // destroyed. The folder goes after the client that reads from it.
        AvatarLoader::setHttpClient(nullptr);
        http.reset();
        std::filesystem::remove_all(directory);
        UiTest::TearDown();
    }
    static PixelImage pixels(int width, int height) {
        return PixelImage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 180)};
    }
    /// Lets the requests end and the decodes run.
    void settle() {
        // One round isn't enough: a request has to end, be polled and then be decoded on a frame,
        // and falling back to the default avatar means loading a second picture within the same
        // call.
        for (int i = 0; i < 10; ++i) {
            http->wait(std::chrono::milliseconds(20));
            http->poll();
            AnimationClock::shared().advanceTime(1.0 / 60);
        }
    }
    std::filesystem::path directory;
    std::unique_ptr<HttpClient> http;
};

TEST_F(Avatars, APictureArrivesAtTheRequestedSizeAndAnnouncesItself) {
    auto avatar = make<AvatarLoader>();
    int completes = 0;
    avatar->addEventListener("complete", avatar.get(), [&](Event&) { ++completes; });
    avatar->setWidth(48);
    avatar->setSource("friends/ann.png");
    EXPECT_EQ(avatar->width(), 48);
    EXPECT_EQ(avatar->height(), 0);
    EXPECT_EQ(completes, 0) << "nothing arrives inside the call that asked";
    settle();
    EXPECT_EQ(completes, 1);
    ASSERT_TRUE(avatar->picture());
    EXPECT_EQ(avatar->picture()->width(), 48);
    // The height is the file's own 32. Only the width was asked for, and the picture isn't kept in
    // proportion, which would give 24.
    EXPECT_EQ(avatar->height(), 32);
    avatar->setSource("");
    EXPECT_TRUE(avatar->picture()) << "the empty address changes nothing";
    avatar->setSource("friends/ann.png");
    EXPECT_FALSE(avatar->picture()) << "a new address drops the picture at once";
}

TEST_F(Avatars, AddressesOutsideThePlatformsRulesAreNeverFetched) {
    auto avatar = make<AvatarLoader>();
    for (const char* address : {"file:///etc/passwd", "ftp://example.com/a.png", "../../etc/passwd",
                                "friends/../../outside.png", "javascript:alert(1)"}) {
        avatar->setSource(address);
        // Looked at straight after the call and before any poll, so an address that started a
        // request and failed later would be noticed.
        EXPECT_EQ(http->inFlight(), 0u) << address;
    }
    settle();
    EXPECT_FALSE(avatar->picture());
}

TEST_F(Avatars, BadPicturesLeaveTheLoaderEmptyOrFallBackToTheDefault) {
    auto avatar = make<AvatarLoader>();
    for (const char* address : {"friends/broken.png", "friends/empty.png", "friends/missing.png"}) {
        avatar->setSource(address);
        settle();
        EXPECT_FALSE(avatar->picture()) << address;
        // No attempt is counted for files that are missing or can't be decoded, so the default
        // avatar isn't tried. The banner below is a valid picture, 3000 pixels wide, and takes the
        // other path.
        EXPECT_EQ(avatar->attempts(), 0) << address;
    }
    avatar->setSource("friends/banner.png");
    settle();
    EXPECT_EQ(avatar->attempts(), 1) << "too wide to show: the default avatar instead";
    ASSERT_TRUE(avatar->picture());
    EXPECT_EQ(avatar->picture()->width(), 48);
}

TEST_F(Avatars, PicturesFromTheWebComeOverHttp) {
    // A server on this machine's loopback address only, answering one picture and nothing else.
    std::ifstream file(directory / "friends/ann.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    httplib::Server server;
    server.Get("/ann.png",
               [&](const httplib::Request&, httplib::Response& reply) { reply.set_content(png, "image/png"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // The port is bound before the thread starts, so its number is known; the wait keeps requests
    // and the later stop() from coming before the server runs.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    auto avatar = make<AvatarLoader>();
    avatar->setSource(host + "/missing.png");
    settle();
    EXPECT_FALSE(avatar->picture()) << "an error status leaves the loader empty";
    avatar->setSource(host + "/ann.png");
    // Real network time doesn't follow the test's clocks, so the picture gets up to 20 more rounds
    // to arrive.
    for (int i = 0; i < 20 && !avatar->picture(); ++i) {
        settle();
    }
    ASSERT_TRUE(avatar->picture());
    EXPECT_EQ(avatar->width(), 64);
    // The serving thread returns from listening only once the server is stopped, so a join before
    // stop() would wait for ever.
    server.stop();
    serving.join();
}

TEST_F(Avatars, DisposingEndsTheRunningFetch) {
    auto avatar = make<AvatarLoader>();
    int completes = 0;
    avatar->addEventListener("complete", avatar.get(), [&](Event&) { ++completes; });
    avatar->setSource("friends/ann.png");
    // Disposed of before the first poll, so a complete event could come only from an answer that
    // arrives afterwards.
    avatar->dispose();
    settle();
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(http->inFlight(), 0u);
}

} // namespace
} // namespace tovik::testing
