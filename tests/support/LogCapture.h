#pragma once

#include <map>
#include <vector>

#include "engine/core/Log.h"

/// Collects the log while it lives. With STONELAY_LOG set in the environment it prints it too.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Whether any line, of any level, contains the text.
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    /// Marks the errors that contain the text as expected, and tells whether there was one.
    bool TakeError(std::string_view text);
    /// The errors that nobody took.
    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<std::string>& Warnings() const { return m_warnings; }

private:
    engine::Log::Sink m_previous;
    /// How often each line came, so that a long run does not grow by its log.
    std::map<std::string, int> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
};
