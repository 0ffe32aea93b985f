#pragma once

#include <functional>

namespace engine {

/// While it lives, a connection to the display that breaks, as when the display's server ends at a logout or a remote
/// session is lost, has the run saved, a line say so, and the process end with status 1, where the display's library
/// would end it at once and lose what the quit saves. Once one has been made, such an end is said in a line all the
/// same, with nothing saved, when none lives.
class SaveOnDisplayLoss {
public:
    /// `save` uses neither the display nor GL: it runs inside the display library's call, on the thread that made it,
    /// and the process ends when it returns.
    explicit SaveOnDisplayLoss(std::function<void()> save);
    SaveOnDisplayLoss(const SaveOnDisplayLoss&) = delete;
    SaveOnDisplayLoss& operator=(const SaveOnDisplayLoss&) = delete;
    ~SaveOnDisplayLoss();
};

}  // namespace engine
