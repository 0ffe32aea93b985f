#include "engine/core/Background.h"

#include <thread>

#include "engine/core/Engine.h"

namespace engine {

/// Tests and scenarios step frames without a pause, so a frame gives the jobs under way the real time that it stands
/// for, and game time does not run away from them.
void Background::OnFrameBegin() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kPoll = std::chrono::microseconds(200);
    const auto frameEnd = Clock::now() + std::chrono::duration<float>(Time::kPhysicsStep);
    const bool keepsPace = !Engine::Current().Options().usesDevices;
    while (true) {
        std::erase_if(m_unfinished, detail::IsReady);
        if (m_unfinished.empty() || !keepsPace || Clock::now() >= frameEnd) return;
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace engine
