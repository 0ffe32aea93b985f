#include "engine/core/Background.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

template <class T>
concept IsTakenFromAName = requires(Job<T>& job) {
    job.Take();
};
template <class T>
concept IsTakenByGivingItUp = requires(Job<T>& job) {
    std::move(job).Take();
};

// A job's result goes to one taker, who has to give up the job to take it.
static_assert(!std::is_copy_constructible_v<Job<int>> && !std::is_copy_assignable_v<Job<int>>);
static_assert(IsTakenByGivingItUp<int> && !IsTakenFromAName<int>);

using BackgroundTest = EngineFixture;

TEST_F(BackgroundTest, AJobGivesWhatItMadeToItsOneTakerWhole) {
    Job<std::unique_ptr<std::string>> job = Background::Run([] { return std::make_unique<std::string>("pixels"); });
    ASSERT_TRUE(RunUntil([&] { return job.IsDone(); }));
    const std::unique_ptr<std::string> taken = std::move(job).Take();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, "pixels");
    // NOLINTNEXTLINE(bugprone-use-after-move): what a second taker finds.
    EXPECT_THROW(std::move(job).Take(), std::logic_error);

    Job<int> failing = Background::Run([]() -> int { throw std::runtime_error("no room"); });
    EXPECT_THROW(std::move(failing).Take(), std::runtime_error);
}

}  // namespace
