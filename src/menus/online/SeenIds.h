#pragma once

#include <string>
#include <vector>

namespace PW {

/// The ids of the news or messages that have been shown, kept with commas between them in a file of the cache.
class SeenIds {
public:
    explicit SeenIds(std::string fileName) : m_fileName(std::move(fileName)) {}

    /// False when there is no file, which leaves the ids as they are.
    bool Load();
    /// A failure is logged, and the ids still count for this run. A damaged file that could not be set aside is never
    /// written over: the ids then count for this run alone.
    void Save() const;

    bool IsEmpty() const { return m_ids.empty(); }
    bool Contains(int id) const;
    void Add(int id);
    void Clear() { m_ids.clear(); }

private:
    std::string Path() const;

    std::string m_fileName;
    std::vector<std::string> m_ids;
    bool m_isKeptAsItIs = false;  ///< The file last read is damaged and could not be set aside.
};

}  // namespace PW
