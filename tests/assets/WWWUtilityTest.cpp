/*
 * Checks downloads, the file cache and the online polls against a small server run by the test.
 * The routines run on the DataManager `host`, and their callbacks append to `notes`; Finish steps
 * the engine until a routine ends, then returns the notes and empties them. Text, Cached and Probe
 * each wrap one routine this way, so the string they return shows which callbacks came and how
 * often: two failures would read "failedfailed". Many tests first put files or folders into the
 * cache to set the scene. A second fixture adds a NetworkMonitor whose events are noted in the
 * same string.
 */
#include "assets/web/WWWUtility.h"

#include <unistd.h>

#include "assets/web/NetworkMonitor.h"
#include "assets/web/RetrieveTextureTest.h"
#include "engine/content/Settings.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureRenderer.h"
#include "framework/constants/Urls.h"
#include "framework/data/DataManager.h"
#include "framework/modular/GameEventListeners.h"
#include "support/EngineFixture.h"
#include "support/TestServer.h"

using namespace engine;
using namespace PW;
using namespace PW::Functions::WWWUtility;

class WWWUtilityTest : public EngineFixture {
protected:
    // The picture is 3 wide and 2 high, so a width of 3 identifies it later. The silent address
    // accepts a request and gives no answer, which leaves the timeout to end it.
    WWWUtilityTest() {
        server.Serve("/text", "hello");
        server.Serve("/picture", Pixels(3, 2).EncodePng());
        server.Ignore("/silent");
    }

    /// Runs the routine to its end, and returns what its callbacks noted.
    std::string Finish(Routine routine) {
        // The handle is what RunUntil watches. The exchange leaves `notes` empty, so that one test
        // can call this many times without mixing the results.
        const RoutineHandle running = host.Start(std::move(routine));
        EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        return std::exchange(notes, {});
    }
    Action Note(std::string note) {
        return {kNoOwner, [this, note] { notes += note; }};
    }

    std::string Text(const std::string& url) {
        return Finish(
            DownloadTextCR(url, {kNoOwner, [this](const std::string& text) { notes += text; }}, Note("failed")));
    }
    std::string Cached(const std::string& url, const std::string& name, const std::string& extension,
                       bool force = false, const std::string& folder = "News/") {
        // A picture is noted by a word and anything else by its body, so that the result tells
        // which kind of answer the cache handed over.
        const auto onFile = [this](const std::string&, const WebRequest& request) {
            notes += request.GetPicture() ? "picture" : request.Body();
        };
        return Finish(RequestFileAndDownloadIfNotInLocalCR(url, name, folder, extension, false, {kNoOwner, onFile}, {},
                                                           Note("failed"), force));
    }
    std::string Probe(const std::string& url) {
        Settings::Set("urls.onlineProbe", url);
        return Finish(GetIfIsOnline(false, Note("online"), Note("offline")));
    }

    TestServer server;
    DataManager& host = DataManager::Init();
    // The same folder that Cached uses by default, so files written here are found by it.
    const std::string cache = Constants::LocalUrls::PersistentDataPath() + "News/";
    std::string notes;
};

TEST_F(WWWUtilityTest, ATextComesOrFailsOnce) {
    EXPECT_EQ(Text(server.Url("/text")), "hello");
    // A local file's address goes through the same routine as a web address.
    Files::Write(cache + "seen.data", "3,7");
    EXPECT_EQ(Text(GetLocalPersistentFilePath("News/seen.data")), "3,7");

    Settings::Set("web.timeout", "0.5");
    // Four ways to fail: an error status, no answer until the timeout, a refused connection and a
    // local file that does not exist. Each must call the failure callback exactly once.
    for (const std::string& url : {server.Url("/missing"), server.Url("/silent"), TestServer::RefusingUrl(),
                                   GetLocalPersistentFilePath("missing")}) {
        EXPECT_EQ(Text(url), "failed") << url;
        EXPECT_TRUE(log.Contains("Error while downloading from " + url + " - Message  "));
    }
}

TEST_F(WWWUtilityTest, ATextureMustDecode) {
    const TextureAction onTexture(
        kNoOwner, [this](const AssetRef<Picture>& texture) { notes += std::to_string(texture->Bitmap()->width); });
    EXPECT_EQ(Finish(DownloadTextureCR(server.Url("/picture"), onTexture, Note("failed"))), "3");
    // The download itself succeeds here; it is the decoding that fails, and that has to count as a
    // failure too.
    EXPECT_EQ(Finish(DownloadTextureCR(server.Url("/text"), onTexture, Note("failed"))), "failed");
    EXPECT_TRUE(log.TakeError("not a picture"));
}

TEST_F(WWWUtilityTest, ADownloadEndsSilentlyWithItsHost) {
    Settings::Set("web.timeout", "0.5");
    auto& other = Spawn<Component>();
    DownloadTextAsync(server.Url("/silent"), {}, Note("failed"), &other);
    Step();
    other.GetObject().Destroy();
    // Twice the timeout, so a failure callback that had outlived its host would have been noted by
    // now.
    Run(1.0f);
    EXPECT_EQ(notes, "");
}

TEST_F(WWWUtilityTest, TheCacheSparesTheServerUnlessForced) {
    // With nothing cached this address fails; further down the same address succeeds, because by
    // then the file is there.
    EXPECT_EQ(Cached("false", "a b", "txt"), "failed");
    EXPECT_EQ(Cached(server.Url("/text"), "a b", "txt"), "hello");
    // The space in the name becomes an underscore in the file's name.
    EXPECT_EQ(Files::Read(cache + "a_b.txt"), "hello");

    server.Serve("/text", "newer");
    EXPECT_EQ(Cached(server.Url("/text"), "a b", "txt"), "hello");
    EXPECT_EQ(Cached("false", "a b", "txt"), "hello");
    // The text served has changed, yet the cached one came back and the server saw one request.
    // Forcing the download is what replaces both the answer and the file.
    EXPECT_EQ(server.RequestCount("/text"), 1);
    EXPECT_EQ(Cached(server.Url("/text"), "a b", "txt", /*force=*/true), "newer");
    EXPECT_EQ(Files::Read(cache + "a_b.txt"), "newer");
}

TEST_F(WWWUtilityTest, PicturesAreStoredInTheFormatOfTheirExtension) {
    EXPECT_EQ(Cached(server.Url("/picture"), "icon", "jpg"), "picture");
    // The server sent a PNG. FF D8 are the bytes that open a JPEG, so the picture was encoded
    // again to match its extension.
    EXPECT_THAT(Files::Read(cache + "icon.jpg").value_or(""), testing::StartsWith("\xFF\xD8"));
    EXPECT_EQ(Cached("", "icon", "jpg"), "picture");
}

TEST_F(WWWUtilityTest, AFailedDownloadLeavesNothingInTheCacheAndAWholeOneIsUsedUncached) {
    // The text arrives whole but is no picture, so it must leave no file behind, just like the two
    // downloads that fail.
    for (const std::string& url : {server.Url("/missing"), server.Url("/text"), TestServer::RefusingUrl()}) {
        EXPECT_EQ(Cached(url, "icon", "png"), "failed") << url;
        EXPECT_TRUE(log.TakeError("Error downloading file") && log.TakeError("some error"));
        EXPECT_FALSE(Files::Exists(cache + "icon.png"));
    }

    // What stands in the way cannot be read, and every name to set it aside under is taken.
    constexpr int kMostAsides = 100;
    // A folder that is not empty stands where the file would go, so it can be neither read as a
    // picture nor simply written over.
    Files::MakeFolder(cache + "taken.png/inside");
    for (int number = 1; number <= kMostAsides; ++number) {
        // The first name has no number, the next ones end in 2, 3 and so on up to 100. With all of
        // them taken, the folder cannot be moved and the picture cannot be stored.
        Files::MakeFolder(fmt::format("{}taken.png.unreadable{}", cache, number == 1 ? "" : std::to_string(number)));
    }
    EXPECT_EQ(Cached(server.Url("/picture"), "taken", "png"), "picture") << "it came whole, so it is shown";
    EXPECT_TRUE(log.TakeError("Error writing file to disk") && log.TakeError("taken.png: "));
}

TEST_F(WWWUtilityTest, APictureCutBeforeItsEndIsRefusedAndNotCached) {
    const std::string jpg = Pixels(32, 32, {200, 100, 50, 255}).EncodeJpg();
    const std::string png = Pixels(32, 32, {200, 100, 50, 255}).EncodePng();
    // The last 2 bytes of a JPEG are its end marker, and the last 12 of a PNG its closing IEND
    // chunk: 4 bytes of length, 4 of type and 4 of checksum. The image data is still complete, so
    // a lenient decoder could show either picture.
    server.Serve("/cut.jpg", jpg.substr(0, jpg.size() - 2));
    server.Serve("/cut.png", png.substr(0, png.size() - 12));
    for (const char* path : {"/cut.jpg", "/cut.png"}) {
        // Each cut picture is asked for under its own format and under the other, as the refusal
        // must not depend on the extension.
        for (const char* extension : {"jpg", "png"}) {
            SCOPED_TRACE(fmt::format("{} as {}", path, extension));
            EXPECT_EQ(Cached(server.Url(path), "cut", extension), "failed");
            EXPECT_TRUE(log.TakeError("Error downloading file from url: " + server.Url(path)));
            EXPECT_TRUE(log.TakeError("some error while getting file: The answer is not a picture"));
            EXPECT_FALSE(Files::Exists(cache + "cut." + extension));
        }
    }
}

TEST_F(WWWUtilityTest, WhatCannotBeReadInTheCacheIsSetAsideForTheDownload) {
    // The folder is renamed, with what it holds, and not deleted. The download can then use the
    // name within the same request.
    Files::MakeFolder(cache + "taken.txt/inside");
    EXPECT_EQ(Cached(server.Url("/text"), "taken", "txt"), "hello");
    EXPECT_TRUE(std::filesystem::is_directory(cache + "taken.txt.unreadable/inside"));

    if (geteuid() == 0) return;  // The administrator reads any file, whatever its permissions.
    Files::Write(cache + "icon.png", "mine");
    std::filesystem::permissions(cache + "icon.png", std::filesystem::perms::none);
    // A file without read permission costs one failed request, unlike the folder above. The next
    // request downloads the picture.
    EXPECT_EQ(Cached(server.Url("/picture"), "icon", "png"), "failed");
    EXPECT_TRUE(log.TakeError("icon.png: "));
    EXPECT_EQ(Cached(server.Url("/picture"), "icon", "png"), "picture");
    // The permission is given back on the file set aside, so that the test can read it and show
    // that the old contents were kept.
    std::filesystem::permissions(cache + "icon.png.unreadable", std::filesystem::perms::owner_read);
    EXPECT_EQ(Files::Read(cache + "icon.png.unreadable"), "mine");
}

TEST_F(WWWUtilityTest, ADamagedCacheFileFailsOnceAndIsFetchedAnew) {
    Files::Write(cache + "icon.png", "damaged");
    // The damaged file is what gets read, not the server, so this request fails although a good
    // picture is available. It also clears the way for the next one to download.
    EXPECT_EQ(Cached(server.Url("/picture"), "icon", "png"), "failed");
    EXPECT_TRUE(log.TakeError("ERROL: "));
    EXPECT_EQ(Cached(server.Url("/picture"), "icon", "png"), "picture");
}

TEST_F(WWWUtilityTest, ALocalFileThatCannotBeReadIsAFailure) {
    const auto read = [&](const std::string& path) {
        const auto onFile = [this](const std::string&, const WebRequest& request) { notes += request.Body(); };
        return Finish(RequestLocalFile(path, true, {kNoOwner, onFile}, Note("failed")));
    };
    Files::Write(cache + "seen.data", "3,7");
    EXPECT_EQ(read("/Data/News/seen.data"), "3,7");
    EXPECT_EQ(read("/Data/News/none.data"), "failed");
    // Once resolved, this is the file read two lines above; the ".." alone makes it fail.
    EXPECT_EQ(read("/Data/News/../News/seen.data"), "failed") << "it exists, but the request refuses such a path";
    EXPECT_TRUE(log.TakeError("ERROL"));
}

TEST_F(WWWUtilityTest, APictureIsDecodedFromAPlainDownloadOrElseReplaced) {
    // One pixel wide against the served picture's three, so the width tells which of the two was
    // returned.
    const AssetRef<Picture> fallback = Picture::FromBytes(Pixels(1, 1).EncodePng());
    for (const auto& [path, width] : {std::pair("/picture", 3.0f), {"/text", 1.0f}}) {
        WebRequest request(server.Url(path));
        request.Send();
        ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
        EXPECT_EQ(CreateTextureFromRequest(request, fallback, path)->PixelSize().x, width) << path;
    }
}

TEST_F(WWWUtilityTest, TheTestPictureIsShownOnlyWhenItComes) {
    auto& viewer = Spawn<SL::RetrieveTextureTest>("components: [SpriteRenderer, SL.RetrieveTextureTest]");
    viewer.AssignTexture(server.Url("/missing"));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("404"); }));
    // The error must leave the viewer without a picture, or the wait for the second one would end
    // at once.
    EXPECT_FALSE(viewer.texture);
    viewer.AssignTexture(server.Url("/picture"));
    ASSERT_TRUE(RunUntil([&] { return viewer.texture != nullptr; }));
    EXPECT_EQ(viewer.Get<PictureRenderer>()->GetPicture(), viewer.texture);
}

TEST_F(WWWUtilityTest, NoNameLeadsOutOfTheCache) {
    Files::Write(DataFolder() / "secret.txt", "private");
    for (const bool force : {false, true}) {
        // The way out is tried through the name and then through the folder, both with and without
        // forcing, since a forced download would write to the path as well as read it.
        EXPECT_EQ(Cached(server.Url("/text"), "../../secret", "txt", force), "failed");
        EXPECT_EQ(Cached(server.Url("/text"), "secret", "txt", force, "News/../.."), "failed");
        EXPECT_TRUE(log.TakeError("would leave the cache"));
    }
    EXPECT_EQ(Files::Read(DataFolder() / "secret.txt"), "private");
    // The path is refused before a request goes out, so the server has seen none.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WWWUtilityTest, AnyAnswerCountsAsOnline) {
    // Even a 404 proves that something answered. Only a connection that cannot be made reads as
    // offline.
    EXPECT_EQ(Probe(server.Url("/missing")), "online");
    EXPECT_TRUE(DataManager::IsOnline());
    EXPECT_EQ(Probe(TestServer::RefusingUrl()), "offline");
    EXPECT_FALSE(DataManager::IsOnline());

    host.OfflineMode = true;
    // The same refusing address as before: with OfflineMode set, the probe reports online all the
    // same.
    EXPECT_EQ(Probe(TestServer::RefusingUrl()), "online");
}

TEST_F(WWWUtilityTest, OnePollRunsAtATimeAndAnAbandonedOneMakesRoom) {
    Settings::Set("urls.onlineProbe", TestServer::RefusingUrl());
    // Stopped right after its start, this poll must give up its place, or the first one below
    // could not run.
    host.Start(CheckInternetConnectivity(Note("abandoned"))).Stop();
    Step();
    host.Start(CheckInternetConnectivity(Note("first")));
    host.Start(CheckInternetConnectivity(Note("second")));
    // The address refuses, so the first poll keeps trying without a callback, and the second has
    // given way to it.
    Run(5.0f);
    EXPECT_EQ(notes, "");

    Settings::Set("urls.onlineProbe", server.Url("/text"));
    // Long enough for the first poll to try again. One note and one request show that it ends on
    // success and that the second did not poll beside it.
    Run(8.0f);
    EXPECT_EQ(notes, "first");
    EXPECT_EQ(server.RequestCount("/text"), 1);
}

class NetworkMonitorTest : public WWWUtilityTest {
protected:
    NetworkMonitor& Monitor(const std::string& speedTestUrl) {
        // The fields are filled in by the function given to Add. The variables are made anew for
        // each monitor, so a test reads its own values.
        return SceneObject::Create("Monitor").Add<NetworkMonitor>([&](NetworkMonitor& monitor) {
            monitor.url = speedTestUrl;
            monitor.onBandwidthComputed = Heard("measured ");
            monitor.onInternetDetectionSuccess = Heard("up ");
            monitor.onInternetDetectionError = Heard("down ");
            monitor.isInternetConnectionAvailable = std::make_shared<Modular::BoolVariable>();
            monitor.bandwidthCapacity = std::make_shared<Modular::FloatVariable>();
            monitor.downloadTimeTest = std::make_shared<Modular::FloatVariable>();
        });
    }

private:
    // Pairs a new event with a listener that adds the note, so `notes` ends up as the order in
    // which the monitor raised its events.
    AssetRef<Modular::GameEvent> Heard(const std::string& note) {
        const auto event = std::make_shared<Modular::GameEvent>();
        SceneObject::Create("Listener").Add<Modular::GameEventListener>([&](auto& listener) {
            listener.Event = event;
            listener.Response.Add(Note(note));
        });
        return event;
    }
};

TEST_F(NetworkMonitorTest, AnnouncesOnlyChangesOfTheConnection) {
    Settings::Set("urls.onlineProbe", TestServer::RefusingUrl());
    const NetworkMonitor& monitor = Monitor(server.Url("/missing"));
    // Traced through: the first refusal announces nothing, the text brings "up", the 404 and the
    // second text still count as online and stay silent, and the last refusal brings "down".
    for (const std::string& url : {TestServer::RefusingUrl(), server.Url("/text"), server.Url("/missing"),
                                   server.Url("/text"), TestServer::RefusingUrl()}) {
        Settings::Set("urls.onlineProbe", url);
        Run(3.0f);
    }
    EXPECT_EQ(notes, "measured up down ");
    // The speed test's address answers 404, yet the measurement is announced and both values read
    // 1.
    EXPECT_EQ(monitor.bandwidthCapacity->RuntimeValue(), 1.0f);
    EXPECT_EQ(monitor.downloadTimeTest->RuntimeValue(), 1.0f);
}

TEST_F(NetworkMonitorTest, TheSpeedIsFiniteEvenWhenNoTimePasses) {
    server.Serve("/file", std::string(2048, 'x'));
    Time::SetScale(0.0f);
    const NetworkMonitor& monitor = Monitor(server.Url("/file"));
    ASSERT_TRUE(RunUntil([this] { return !notes.empty(); }));
    // Engine time stands still, so a plain division by the time passed would be infinite. The 2048
    // bytes are 2 KB, and speed times duration must give that 2 back, which neither a zero nor an
    // infinite value could do.
    EXPECT_FLOAT_EQ(monitor.bandwidthCapacity->RuntimeValue() * monitor.downloadTimeTest->RuntimeValue(), 2.0f);
}
