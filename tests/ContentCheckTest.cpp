/*
 * Runs the content check under the engine fixture, asserting nothing itself.
 */
#include "engine/content/ContentCheck.h"

#include "support/EngineFixture.h"

using Content = EngineFixture;

TEST_F(Content, EverythingLoadsAndResolves) {
    engine::ContentCheck::Run();
}
