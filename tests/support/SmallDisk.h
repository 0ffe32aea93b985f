#pragma once

#include <filesystem>

/// A disk of a few megabytes of its own, which a test fills to show what the game does without room. It takes a
/// process of its own, whose temporary files, the fixture's data folder among them, are on that disk:
///
///     TEST_F(NewsFeed, ...) {
///         if (!SmallDisk::IsUnder()) return SmallDisk::RunUnder();
///         SmallDisk::Fill();
///         ...
///     }
namespace SmallDisk {

/// Whether this process has the small disk.
bool IsUnder();

/// Runs the test that calls it again in a process of its own, on a small disk mounted for it alone, and fails as that
/// run fails. Skips where no disk can be mounted: that takes the administrator, or a system that lets a user mount
/// one in a space of their own.
void RunUnder();

/// Fills the small disk until no file and no byte more fits.
void Fill();

}  // namespace SmallDisk
