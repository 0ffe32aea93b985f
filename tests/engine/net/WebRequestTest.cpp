/*
 * Sends web requests to a local test server and checks outcome, status, body and picture. A
 * request is started by Send and finishes only while frames run, so the tests step the engine
 * until IsDone. Destroying a request abandons its transfer, which must not disturb later ones.
 * File URLs go through the same path but need an option of their own.
 */
#include "engine/net/WebRequest.h"

#include "engine/content/Settings.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"
#include "support/EngineFixture.h"
#include "support/TestServer.h"

using namespace engine;
using enum WebRequest::Outcome;

class WebRequestTest : public EngineFixture {
protected:
    // Sends the request and runs frames until it is done. The next call replaces m_request, so the
    // returned reference is good only until then.
    const WebRequest& Fetch(const std::string& url, WebOptions options = {}) {
        m_request.emplace(url, options).Send();
        EXPECT_FALSE(m_request->IsDone());
        EXPECT_TRUE(RunUntil([this] { return m_request->IsDone(); }));
        return *m_request;
    }

    // Declared before the request and therefore destroyed after it, so the server outlives a
    // transfer still under way.
    TestServer server;

private:
    std::optional<WebRequest> m_request;
};

TEST_F(WebRequestTest, TellsItsOutcomesApart) {
    server.Serve("/a b", "hello");
    server.Redirect("/moved", "/a%20b");
    server.Redirect("/loop", "/loop");
    server.Serve("/broken", "sorry", 500);
    // One byte above the limit, which turns an answer with status 200 into BadData without a body.
    server.Serve("/huge", std::string(WebRequest::kMaxBodySize + 1, 'x'));

    const struct {
        std::string url;
        WebRequest::Outcome outcome;
        int status;
        std::string body;
    } cases[] = {
        {server.Url("/a b"), Success, 200, "hello"},
        {server.Url("/moved"), Success, 200, "hello"},
        {server.Url("/missing"), HttpError, 404, ""},
        {server.Url("/broken"), HttpError, 500, "sorry"},
        {server.Url("/huge"), BadData, 200, ""},
        {server.Url("/loop"), NoAnswer, 0, ""},
        {TestServer::RefusingUrl(), NoAnswer, 0, ""},
        {"ftp://127.0.0.1/", NoAnswer, 0, ""},
        {"", NoAnswer, 0, ""},
    };
    for (const auto& [url, outcome, status, body] : cases) {
        SCOPED_TRACE(url);
        const WebRequest& request = Fetch(url);
        EXPECT_EQ(request.Result(), outcome);
        EXPECT_EQ(request.Status(), status);
        EXPECT_EQ(request.Body(), body);
        // There is an error text for every outcome but Success.
        EXPECT_EQ(request.Error().empty(), outcome == Success);
    }
}

TEST_F(WebRequestTest, ASilentServerTimesOutWhileFramesGoOn) {
    server.Ignore("/silent");
    Settings::Set("web.timeout", "0.5");
    const int firstFrame = Time::Frame();
    EXPECT_EQ(Fetch(server.Url("/silent")).Result(), NoAnswer);
    // At least two frames have to pass during the wait, which shows that the request does not
    // block the loop.
    EXPECT_GT(Time::Frame(), firstFrame + 1);
}

TEST_F(WebRequestTest, AnAbandonedTransferHarmsNoOther) {
    server.Ignore("/silent");
    server.Serve("/text", "hello");
    // This temporary dies at the end of the statement, before a frame has run, so the server must
    // never hear of it.
    WebRequest(server.Url("/never")).Send();
    {
        WebRequest abandoned(server.Url("/silent"));
        abandoned.Send();
        // One frame gets the transfer under way before the end of the block abandons it.
        Step();
    }
    EXPECT_EQ(Fetch(server.Url("/text")).Body(), "hello");
    EXPECT_EQ(server.RequestCount("/never"), 0);
}

TEST_F(WebRequestTest, DecodesPictures) {
    server.Serve("/picture", Pixels(3, 2).EncodePng());
    server.Serve("/text", "no picture");
    EXPECT_EQ(Fetch(server.Url("/picture"), {.wantsPicture = true}).GetPicture()->Bitmap()->width, 3);
    // The transfer itself succeeds here; it is the failed decoding that makes the outcome BadData.
    EXPECT_EQ(Fetch(server.Url("/text"), {.wantsPicture = true}).Result(), BadData);
}

TEST_F(WebRequestTest, APictureIsDecodedBetweenFramesAndComesOnALaterOne) {
    const std::string png = Pixels(3, 2).EncodePng();
    Files::Write(DataFolder() / "picture.png", png);
    const std::string url = "file://" + (DataFolder() / "picture.png").string();
    constexpr WebOptions kPicture{.allowsFiles = true, .wantsPicture = true};

    WebRequest request(url, kPicture);
    request.Send();
    Step();
    EXPECT_FALSE(request.IsDone()) << "it is read and decoded while the frames go on";
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    EXPECT_EQ(request.GetPicture()->Bitmap()->width, 3);
    // The body keeps the encoded bytes beside the decoded picture, and a file that was read
    // reports status 200 like a web answer.
    EXPECT_EQ(request.Body(), png);
    EXPECT_EQ(request.Status(), 200);

    // Each round abandons one request before any frame and another after one or two frames, so
    // that they are dropped at different stages of the work.
    for (const int frames : {1, 2}) {
        WebRequest(url, kPicture).Send();
        WebRequest abandoned(url, kPicture);
        abandoned.Send();
        Step(frames);
    }
    // Gives whatever the abandoned requests left behind time to come in before the last fetch.
    Step(2);
    EXPECT_EQ(Fetch(url, kPicture).GetPicture()->Bitmap()->height, 2) << "after two that were abandoned";
}

TEST_F(WebRequestTest, AServerCannotReachLocalFiles) {
    const std::string folder = "file://" + DataFolder().string();
    Files::Write(DataFolder() / "secret", "private");
    Files::MakeFolder(DataFolder() / "public");
    // The redirect points at a file that exists and that the first fetch below can read, so a
    // refusal cannot come from a missing file.
    server.Redirect("/trap", folder + "/secret");

    EXPECT_EQ(Fetch(folder + "/secret", {.allowsFiles = true}).Body(), "private");
    EXPECT_EQ(Fetch(folder + "/secret").Result(), NoAnswer);
    // Even with files allowed, a redirect from the web to a file is refused, and so is a path that
    // climbs with two dots, written plainly or as %2e%2e.
    for (const std::string& url :
         {server.Url("/trap"), folder + "/public/../secret", folder + "/public/%2e%2e/secret"}) {
        EXPECT_EQ(Fetch(url, {.allowsFiles = true}).Result(), NoAnswer) << url;
    }
}
