#pragma once

#include <map>

#include "support/TestServer.h"

/// The maker's content server, with the sample files, and a task board that starts empty.
class MakerServer : public TestServer {
public:
    static constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
    static constexpr char kToken[] = "feedfacefeedfacefeedfacefeedfacefeedfacefeedfacefeedfacefeedface";
    static constexpr char kLists[] = "/1/board/apps/lists/";

    /// By card name, the addresses attached to it, or for a "featured" card the entries of its checklist.
    using Cards = std::map<std::string, std::vector<std::string>>;

    MakerServer();

    /// What points the game at this server.
    std::map<std::string, std::string> Settings() const;

    /// The path of a file in the content folder.
    static std::string Path(const std::string& file) { return "/blorvikland-bundles-v2/" + file; }
    /// The bytes of one of the sample files.
    static std::string Sample(const std::string& file);

    /// Puts a complete app on the board, with `changes` in place of its usual cards.
    void AddApp(const std::string& name, Cards changes = {});

private:
    std::vector<std::string> m_apps;
};
