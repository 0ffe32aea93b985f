#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

/// Collects the log while it lives, from any thread. With STONELAY_LOG set in the environment it prints it too.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether any line, of any level, contains the text.
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    /// Marks the errors that contain the text as expected, and tells whether there was one.
    bool TakeError(std::string_view text);
    /// The errors that nobody took.
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;

private:
    void Take(const engine::Log::Line& line);

    engine::Log::Sink m_previous;
    /// The log's thread adds while a test reads.
    mutable std::mutex m_mutex;
    /// How often each line came, so that a long run does not grow by its log.
    std::map<std::string, int> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
};
