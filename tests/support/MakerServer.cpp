/*
 * Serves the sample files and a made-up task board. The board is a chain of answers: the lists
 * name the apps, an app's list names its cards, and a card's id leads to its attachments and
 * checklists. AddApp writes that whole chain for one app, and Settings holds the addresses and
 * keys with which the game follows it.
 */
#include "support/MakerServer.h"

#include <filesystem>
#include <stdexcept>

#include "engine/net/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

using engine::Json;
namespace fs = std::filesystem;

namespace {

fs::path SampleFolder() {
    return engine::Device::DefaultContentFolder("stonelay").parent_path() / "server/blorvikland-bundles-v2";
}

Json ListOf(const std::string& key, const std::vector<std::string>& values) {
    // Starts as an array, so that no values still make a list. The key "url" with the values "a"
    // and "b" gives [{"url": "a"}, {"url": "b"}].
    Json list(Json::Array{});
    for (const std::string& value : values) list.Add(Json().Set(key, value));
    return list;
}

}  // namespace

MakerServer::MakerServer() {
    for (const auto& entry : fs::recursive_directory_iterator(SampleFolder())) {
        const std::string file = entry.path().lexically_relative(SampleFolder()).generic_string();
        if (entry.is_regular_file()) Serve(Path(file), Sample(file));
    }
    Serve(kLists, "[]");
}

std::map<std::string, std::string> MakerServer::Settings() const {
    return {{"urls.contentServer", Url("/")},
            {"taskBoard.baseUrl", Url("/1/")},
            {"taskBoard.boardId", "apps"},
            {"taskBoard.key", kKey},
            {"taskBoard.token", kToken}};
}

std::string MakerServer::Sample(const std::string& file) {
    std::optional<std::string> sample = engine::Files::Read(SampleFolder() / file);
    if (!sample) throw std::runtime_error("there is no sample file " + file);
    return std::move(*sample);
}

void MakerServer::AddApp(const std::string& name, Cards changes) {
    // The pictures go round with the number of apps so far, so the fifth app has the first picture
    // again.
    constexpr const char* kPictures[] = {"news_machines.png", "news_welcome.png", "news_touch.png", "news_city.png"};
    // An insert leaves labels that are already there alone, so the caller's cards win over the
    // usual ones.
    changes.insert({
        {"name", {"http://android.store/market://details?id=example.pellwick." + name}},
        {"package", {"http://package.store/example.pellwick." + name}},
        {"thumbnail", {Url(Path("News-Thumbnails/") + kPictures[m_apps.size() % std::size(kPictures)])}},
    });

    Json cards;
    for (const auto& [label, values] : changes) {
        const std::string id = name + "-" + label;
        cards.Add(Json().Set("id", id).Set("name", label));
        Serve("/1/cards/" + id + "/attachments/", ListOf("url", values).Write());
        Serve("/1/cards/" + id + "/checklists/", Json().Add(Json().Set("checkItems", ListOf("name", values))).Write());
    }
    Serve("/1/list/" + name + "/cards/", cards.Write());
    m_apps.push_back(name);
    // The lists are served last, so an app is named only once its cards can be fetched.
    Serve(kLists, ListOf("id", m_apps).Write());
}
